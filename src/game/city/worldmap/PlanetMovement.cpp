/*
 * Keeps a globe's tilt, spin and zoom and writes them to the scene. Each frame LookAt steers to a
 * target or glides back, Turn applies the drag and its fading momentum, AutoRotate adds the idle
 * spin, and Apply copies the angles to the spheres last. One-finger touches set steps and flags
 * for the next frame, while a pinch changes the scale at once. ClearTarget starts the glide back
 * by clearing m_TargetCleaned, and also clears m_EnableTouchMove, which comes back when a touch
 * ends.
 */
#include "game/city/worldmap/PlanetMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sphere.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/city/worldmap/AlwaysOnEarth.h"
#include "game/core/SmoothDamp.h"
#include "game/tutorial/TutorialManager.h"

DEFINE_COMPONENT(PlanetMovement)

namespace {
constexpr float k_LookAtSpinRate = 2 * PlanetMovement::k_LookAtRotateSpeed;
// Compared with the squared gap, so the glide ends within 0.001 of the starting scale on either
// side.
constexpr float k_GlideEndSquared = 0.000001f;

// fmod keeps the sign, so a negative remainder needs a full turn added: -30 gives 330, and 370
// gives 10.
float Wrapped(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

bool IsAnyTabOn() {
    return HQManager::hasInstance() && HQManager::Instance().toggleGroup->AnyOn();
}

bool IsAnyPopupShown() {
    return HQPopupManager::hasInstance() && HQPopupManager::Instance().IsAnyShown();
}
}  // namespace

void PlanetMovement::OnCreated() {
    m_InitScaleX = Object().LocalScale().x;
    zoom = m_InitScaleX;
}

void PlanetMovement::OnEnabled() {
    Input::On().onTouchDown.Add(this, &PlanetMovement::OnTouchDown);
    Input::On().onTouchUp.Add(this, &PlanetMovement::OnTouchUp);
    Input::On().onPinch.Add(this, &PlanetMovement::OnPinch);
    Apply();
    InvokeStartAutoRotate();
}

void PlanetMovement::OnDisabled() {
    Input::On().onTouchDown.Remove(this, &PlanetMovement::OnTouchDown);
    Input::On().onTouchUp.Remove(this, &PlanetMovement::OnTouchUp);
    Input::On().onPinch.Remove(this, &PlanetMovement::OnPinch);
    // A release that comes while the handlers are off goes unheard, and a flag left set would hold
    // back the idle spin and the fading of a drag.
    m_IsFingerDown = false;
}

float PlanetMovement::AngleX() const {
    return Wrapped(tilt);
}

float PlanetMovement::scale() const {
    return Object().LocalScale().x;
}

void PlanetMovement::OnFrame() {
    const float deltaTime = Time::Delta();
    LookAt(deltaTime);
    if (!isLookingAtTarget) Turn(deltaTime);
    AutoRotate(deltaTime);
    Apply();
}

void PlanetMovement::LookAt(float deltaTime) {
    const float step = lookAtLerpSpeed * deltaTime;
    if (isLookingAtTarget) {
        const Ref<AlwaysOnEarth> target = lookAtTargetTransform ? lookAtTargetTransform->Get<AlwaysOnEarth>() : nullptr;
        if (!target) {
            isLookingAtTarget = false;
            return;
        }
        // Towards the middle: a place above it leans the pole forward, one to its right spins the face leftwards.
        const Vec3 lean = glm::normalize(target->LocalPoint());
        // This local hides the member of the same name; CanRotateX still compares the member. With
        // a step of 0.01 and a lean.y of 0.5, the tilt moves 0.5 degrees.
        const float tilt = step * lean.y * k_LookAtRotateSpeed;
        if (CanRotateX(tilt)) TiltBy(tilt);
        SpinBy(-k_LookAtSpinRate * lean.x * step);
        SetScale(std::lerp(scale(), lookAtZoomScale * m_InitScaleX, step));
    } else if (lookAtTargetTransform) {
        // Steering begins on the next frame; Turn is already skipped in this one.
        isLookingAtTarget = true;
    } else if (!m_TargetCleaned) {
        SetScale(std::lerp(scale(), m_InitScaleX, step));
        // Takes off a share of the tilt: at 20 degrees and a step of 0.1, 2 come off and 18 stay.
        TiltBy(-std::lerp(0.0f, tilt, step));
        const float gap = zoom - m_InitScaleX;
        if (gap * gap < k_GlideEndSquared) {
            m_TargetCleaned = true;
            InvokeStartAutoRotate();
        }
    }
}

void PlanetMovement::Turn(float deltaTime) {
    if (CanRotateX(m_RotateXDirection)) TiltBy(m_RotateXDirection);
    SpinBy(m_RotateYDirection);
    if (m_IsFingerDown) return;
    // Held to 1, since a long frame would otherwise overshoot zero and turn the globe back. At a
    // speed of 1, a frame of 0.1 s leaves 90% of the step.
    const float decay = std::clamp(rotateStopLerpSpeed * deltaTime, 0.0f, 1.0f);
    m_RotateXDirection -= m_RotateXDirection * decay;
    m_RotateYDirection -= m_RotateYDirection * decay;
}

void PlanetMovement::AutoRotate(float deltaTime) {
    if (!isAutoRotating || m_IsFingerDown) return;
    if (isLookingAtTarget) {
        m_AutoRotateVelocity = 0;
        return;
    }
    // The rate stands in for the spring's own velocity.
    float velocity = m_AutoRotateVelocity;
    const float rate =
        SmoothDamp(m_AutoRotateVelocity, autoRotateSpeed, velocity, autoRotateSmoothing * deltaTime, deltaTime);
    m_AutoRotateVelocity = rate;
    SpinBy(rate);
}

bool PlanetMovement::CanRotateX(float x) const {
    return !((tilt >= limitAngleX && x > 0) || (tilt <= -limitAngleX && x < 0));
}

void PlanetMovement::TiltBy(float degrees) {
    // Clamped, so that one fast flick cannot carry the tilt past the limit and lock it there. The sky moves by the
    // step taken, so that it stops with the globe.
    const float before = tilt;
    tilt = std::clamp(tilt + degrees, -limitAngleX, limitAngleX);
    MoveBackground(0, before - tilt);
}

void PlanetMovement::SpinBy(float degrees) {
    spin = Wrapped(spin + degrees);
    MoveBackground(-degrees, 0);
}

void PlanetMovement::MoveBackground(float x, float y) {
    if (!backgroundImage) return;
    // Kept within one tile, which looks the same, so that days of idle spin lose no precision.
    const Vec2 moved = backgroundImage->tileOffset + Vec2(-x, y) * backgroundMoveSpeed;
    backgroundImage->tileOffset = moved - glm::floor(moved);
}

void PlanetMovement::SetScale(float value) {
    zoom = value;
    Object().SetLocalScale(value);
}

void PlanetMovement::Apply() const {
    if (rotateYTransform) {
        for (const Ref<Sphere>& sphere : rotateYTransform->GetAllInChildren<Sphere>(Search::All)) sphere->spin = spin;
    }
    if (rotateXTransform) {
        for (const Ref<Sphere>& sphere : rotateXTransform->GetAllInChildren<Sphere>(Search::All)) sphere->lean = tilt;
    }
}

// Touch turning stays off until a touch ends, so a drag still under way cannot cut the glide
// short. The callbacks come last and find the state already cleared.
void PlanetMovement::ClearTarget() {
    lookAtTargetTransform = nullptr;
    isLookingAtTarget = false;
    m_TargetCleaned = false;
    m_EnableTouchMove = false;
    clearTargetCallbacks.Raise();
}

void PlanetMovement::FinishLookAtTarget() {
    m_TargetCleaned = true;
    InvokeStartAutoRotate();
}

void PlanetMovement::StartAutoRotate() {
    isAutoRotating = true;
    m_AutoRotateVelocity = 0;
}

void PlanetMovement::StopAutoRotate() {
    isAutoRotating = false;
    m_AutoRotateVelocity = 0;
}

void PlanetMovement::InvokeStartAutoRotate() {
    if (isAutoRotating) return;
    // Drops a pending call first, so the delay counts from the latest request.
    CancelCalls("StartAutoRotate");
    CallAfter(autoRotateDelay, {this, &PlanetMovement::StartAutoRotate}, "StartAutoRotate");
}

void PlanetMovement::Face(const AlwaysOnEarth& place) {
    // A place at longitude L comes to the front at spin -L, and at latitude B to the middle at tilt B.
    spin = Wrapped(-place.longitude);
    tilt = std::clamp(place.latitude, -limitAngleX, limitAngleX);
    Apply();
}

void PlanetMovement::Zoom(float delta) {
    if (isLookingAtTarget) return;
    // The limits are multiples of the starting scale: with a start of 2, factors of 0.7 and 3
    // allow 1.4 to 6.
    SetScale(std::clamp(scale() + delta, minZoomScale * m_InitScaleX, maxZoomScale * m_InitScaleX));
}

bool PlanetMovement::IsOnGlobe(Vec2 screenPoint) const {
    const Ref<Sphere> sphere = Object().GetInChildren<Sphere>();
    if (!sphere) return false;
    const Affine toScreen = Camera::CurrentToScreen();
    const Vec2 middle = toScreen.Point(sphere->Object().Position());
    // A point on the rim goes through the sphere's own transform, so the touch circle grows and
    // shrinks with the zoom.
    const Vec2 edge = toScreen.Point(sphere->Object().WorldTransform().Point(Vec2(sphere->radius, 0)));
    return glm::distance(screenPoint, middle) <= glm::distance(edge, middle);
}

bool PlanetMovement::TakesTouch(const Gesture& gesture) const {
    // Tests where the touch began, so a drag that leaves the globe's outline still counts.
    return !TutorialManager::Instance().isRunning() && gesture.touchCount <= 2 && IsOnGlobe(gesture.startPosition) &&
           !IsAnyTabOn() && !IsAnyPopupShown();
}

void PlanetMovement::OnTouchDown(const Gesture& gesture) {
    if (!TakesTouch(gesture)) return;
    m_IsFingerDown = true;
    if (gesture.touchCount == 1 && m_EnableTouchMove) {
        const float worldScale = glm::length(Object().WorldTransform().xAxis);
        // A larger globe turns less for the same drag: at world scale 2 and sensitivity 0.3, a
        // delta of 10 gives 1.5 degrees a frame. A zero scale falls back to 1 to avoid dividing by
        // zero.
        const float perScale = worldScale == 0 ? 1 : 1 / worldScale;
        m_RotateXDirection = perScale * rotateSensitivity * -gesture.delta.y;
        m_RotateYDirection = perScale * rotateSensitivity * gesture.delta.x;
        m_TargetCleaned = true;
    }
    isAutoRotating = false;
    m_AutoRotateVelocity = 0;
}

void PlanetMovement::OnTouchUp(const Gesture&) {
    m_IsFingerDown = false;
    InvokeStartAutoRotate();
    m_EnableTouchMove = true;
}

void PlanetMovement::OnPinch(const Gesture& gesture) {
    if (!m_EnableTouchMove || IsAnyTabOn()) return;
    // Multiplied by the current scale, so the same pinch changes the zoom by the same ratio
    // whether the globe is large or small.
    Zoom(scale() * zoomSensitivity * gesture.pinch * Time::Delta());
}
