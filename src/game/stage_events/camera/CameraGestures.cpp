/*
 * Turns touches into a new pan target and a new zoom. A drag only shifts m_FocusTargetPosition,
 * which Move eases towards and ClampPan limits, while a pinch changes the zoom at once. Both are
 * ignored while the tutorial, a focus or a commanded move has the camera.
 */
#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/tutorial/TutorialManager.h"

namespace {
constexpr float k_NeutralSensitivity = 50;
}

void CameraManager::ListenToGestures() {
    Input::On().onTouchStart.Add(this, &CameraManager::OnTouchStart);
    Input::On().onTouchDown.Add(this, &CameraManager::OnTouchDown);
    Input::On().onTouchUp.Add(this, &CameraManager::OnTouchUp);
    Input::On().onPinch.Add(this, &CameraManager::OnPinch);
}

void CameraManager::IgnoreGestures() {
    Input::On().onTouchStart.RemoveAllOf(this);
    Input::On().onTouchDown.RemoveAllOf(this);
    Input::On().onTouchUp.RemoveAllOf(this);
    Input::On().onPinch.RemoveAllOf(this);
}

bool CameraManager::IsTaken() const {
    const bool isInTutorial = TutorialManager::hasInstance() && TutorialManager::Instance().isRunning();
    return isInTutorial || m_FocusCount > 0 || movingToTarget;
}

void CameraManager::OnTouchStart(const Gesture& gesture) {
    if (IsTaken() || !useTouchMove || gesture.isOverUi) return;
    if (gesture.touchCount < 2) {
        // Zero marks a drag that has not passed the thresholds yet. With limits of 10 and 100, a
        // first step of 4 is ignored and one of 15 starts the drag; after that a step of 2 pans
        // too.
        m_PrevDeltaMove = 0;
        m_CameraMoving = true;
    } else {
        m_PrevDeltaPinch = 0;
    }
}

void CameraManager::OnTouchDown(const Gesture& gesture) {
    if (IsTaken() || !useTouchMove || gesture.isOverUi || gesture.touchCount > 1) return;
    const float step = glm::length(gesture.delta);
    if (step == 0) return;
    // Neither the wobble of a tap nor the jump between two tapping fingers is a drag.
    if (m_PrevDeltaMove == 0 && (step < deltaMoveThresholdMin || step > deltaMoveThresholdMax)) return;
    m_PrevDeltaMove = step;
    // Taking the difference of two converted points cancels the camera's own position. The target
    // moves against the finger, so the picture follows it.
    m_FocusTargetPosition += m_Camera->ScreenToWorld(Vec2(0)) - m_Camera->ScreenToWorld(gesture.delta);
}

void CameraManager::OnTouchUp(const Gesture& /*gesture*/) {
    // Does not ask IsTaken: a focus that began during the drag must not leave these flags set.
    if (useTouchMove) m_CameraZooming = m_CameraMoving = false;
}

void CameraManager::OnPinch(const Gesture& gesture) {
    if (IsTaken() || !usePinchZoom) return;
    if (m_PrevDeltaPinch == 0 && std::abs(gesture.pinch) > deltaPinchThreshold) return;
    // The wheel pinches too, and no lifted finger follows it.
    m_CameraZooming = Input::TouchCount() > 0;
    m_PrevDeltaPinch = gesture.pinch;
    // A pinch of 100 with a width of 800 on a view 1600 wide gives 25, which at neutral
    // sensitivity adds 25 percentage points.
    const float step = gesture.pinch * static_cast<float>(m_CurrentWidth) / View::width() * 0.5f;
    m_ZoomRate = std::clamp(m_ZoomRate + zoomSensitivity / k_NeutralSensitivity * step, minZoomPercent, maxZoomPercent);
    // Target and rate must stay equal, or Move would take the difference for a commanded zoom and
    // SettleZoom would not act.
    m_TargetZoom = m_ZoomRate;
    SetCameraSize();
}
