#pragma once

#include "engine/scene/Component.h"

class AlwaysOnEarth;
class Image;
struct Gesture;

/// Turns a globe with one finger, zooms it with two, spins it slowly after a rest, and turns and zooms towards a
/// target until the target is cleared, when it glides back. Its own object is scaled to zoom; the spheres on and below
/// `rotateYTransform` get its spin about the poles, and those on and below `rotateXTransform` its tilt.
/// Angles read back in 0..360; steps are in degrees a frame, as the HQ runs at a steady rate. A tiled sky behind the
/// globe, when there is one, scrolls the other way as it turns, as though the view went round the globe.
class PlanetMovement : public Component {
public:
    static constexpr float k_TargetClearZoomScale = 1.0f;
    static constexpr float k_LookAtRotateSpeed = 100.0f;

    Ref<SceneObject> rotateXTransform;
    Ref<SceneObject> rotateYTransform;
    /// A marker on the globe (an `AlwaysOnEarth`).
    Ref<SceneObject> lookAtTargetTransform;
    float lookAtLerpSpeed = 1;
    float lookAtZoomScale = 2;
    Event<> clearTargetCallbacks;
    bool isLookingAtTarget = false;
    float rotateSensitivity = 0.3f;
    float rotateStopLerpSpeed = 1;
    float limitAngleX = 50;
    float minZoomScale = 0.7f;
    float maxZoomScale = 3;
    float zoomSensitivity = 0.005f;
    bool isAutoRotating = false;
    float autoRotateSpeed = 0.1f;
    float autoRotateDelay = 5;
    float autoRotateSmoothing = 1;
    /// Degrees, within the limit either way.
    float tilt = 0;
    /// Degrees in 0..360.
    float spin = 0;
    /// The node's scale, as the zoom and the look-at left it.
    float zoom = 1;
    /// A tiled picture behind the globe, or none.
    Ref<Image> backgroundImage;
    /// How far the picture's offset moves for each degree of turning, in fractions of the picture.
    float backgroundMoveSpeed = 0;

    void ClearTarget();
    void StartLookAtTarget() { isLookingAtTarget = true; }
    void FinishLookAtTarget();
    void StartAutoRotate();
    void StopAutoRotate();
    void InvokeStartAutoRotate();
    void Zoom(float delta);
    /// Whether a tilt step of `x` degrees may be taken: always, unless the tilt is at its limit and `x` leads on.
    bool CanRotateX(float x) const;
    /// Slides the background: its offset falls by `backgroundMoveSpeed` x `x` across and rises by that x `y` upwards.
    /// The globe passes its spin and tilt with their signs flipped, so that the sky slides against its face.
    void MoveBackground(float x, float y);
    void SetTarget(Ref<SceneObject> target) { lookAtTargetTransform = std::move(target); }
    /// Turns the globe at once so that `place` looks straight out, or as near as the tilt's limit allows.
    void Face(const AlwaysOnEarth& place);

    /// The tilt of the inner node and the spin of the outer one, each in 0..360.
    float AngleX() const;
    float AngleY() const { return spin; }
    float scale() const;
    bool isGlidingBack() const { return !m_TargetCleaned; }
    bool isTouchMoveEnabled() const { return m_EnableTouchMove; }
    /// The globe's middle and radius on the screen, where it takes touches.
    bool IsOnGlobe(Vec2 screenPoint) const;

    COMPONENT(PlanetMovement, Component,
              FIELDS(rotateXTransform, rotateYTransform, lookAtLerpSpeed, lookAtZoomScale, clearTargetCallbacks,
                     isLookingAtTarget, rotateSensitivity, rotateStopLerpSpeed, limitAngleX, minZoomScale, maxZoomScale,
                     zoomSensitivity, isAutoRotating, autoRotateSpeed, autoRotateDelay, autoRotateSmoothing, tilt, spin,
                     zoom, backgroundMoveSpeed),
              OPTIONAL(lookAtTargetTransform, backgroundImage),
              ACTIONS(ClearTarget, StartLookAtTarget, FinishLookAtTarget, StartAutoRotate, StopAutoRotate, Zoom))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void LookAt(float deltaTime);
    void Turn(float deltaTime);
    void AutoRotate(float deltaTime);
    void TiltBy(float degrees);
    void SpinBy(float degrees);
    void SetScale(float value);
    void Apply() const;
    bool TakesTouch(const Gesture& gesture) const;
    void OnTouchDown(const Gesture& gesture);
    void OnTouchUp(const Gesture& gesture);
    void OnPinch(const Gesture& gesture);

    bool m_TargetCleaned = true;
    bool m_EnableTouchMove = true;
    float m_RotateXDirection = 0;
    float m_RotateYDirection = 0;
    float m_InitScaleX = 1;
    float m_AutoRotateVelocity = 0;
    bool m_IsFingerDown = false;
};
