#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/PrefabSingleton.h"

class BlurEffect;
class GlitchEffect;
class ScreenEffect;
class ShakeConfig;
struct CameraPreset;
struct Gesture;
struct ShakeInfo;

/// The battle's camera rig. It draws back as the city grows, lets the player pan and pinch, and lends itself to
/// whoever asks for a focus; every `SetFocus` needs its `ClearFocus`. Whatever it is asked, it never shows anything
/// outside `outerBoundary`.
///
/// Zooms are percentages of the preset's view. A damping is a number of frames: larger is slower.
class CameraManager : public PrefabSingleton<CameraManager> {
public:
    bool useTouchMove = true;
    /// World units by which the player may pan beyond the preset's view.
    float moveLimitFromPresetPosition = 1;
    float smoothTime = 4;
    /// Where there is scenery.
    Rect outerBoundary;
    // A touch pans only once it has made a step between these two lengths.
    float deltaMoveThresholdMin = 10;
    float deltaMoveThresholdMax = 100;

    Vec2 centerFocusPosition{0};
    float centerFocusZoomRate = 100;
    float focusZoomAdjustPerBuilding = 5;
    float focusBuildingZoomRate = 140;
    float focusBuildingDamping = 20;
    float focusClearSmooth = 20;

    bool usePinchZoom = true;
    float minZoomPercent = 100;
    float maxZoomPercent = 200;
    /// After a pinch the zoom settles this far below its maximum.
    float maxZoomDampingPercent = 0;
    float maxZoomDampingSpeed = 10;
    float zoomSensitivity = 50;
    float deltaPinchThreshold = 100;

    int defaultWidth = 800;
    float widthAdjustSpeed = 0.15f;
    int cameraPresetIndex = 0;
    bool movingToTarget = false;

    bool useBlur = true;
    Ref<BlurEffect> gaussianBlur;
    Ref<GlitchEffect> glitchEffect;
    /// The look of old film, for the movie dungeon.
    Ref<ScreenEffect> dungeonEffect;

    bool useShake = true;
    Ref<SceneObject> shakeTransform;
    Ref<ShakeConfig> shakeConfig;

    void Init();
    Camera& GetCamera() const { return *m_Camera; }
    float zoomRate() const { return m_ZoomRate; }
    int focusCount() const { return m_FocusCount; }

    void SetFocus(Vec2 position, float zoomRate, float damping, Callback callback = {});
    void SetFocusBuilding(Vec2 position) { SetFocus(position, focusBuildingZoomRate, focusBuildingDamping); }
    void SetCenterFocus();
    /// The focus counts as cleared when the camera is back.
    void ClearFocus();
    /// A callback that is still pending from an earlier move runs at this one's arrival.
    void MoveAndZoom(Vec2 position, float zoomRate, float damping, Callback onComplete = {});
    void Zoom(float zoomRate, float damping);
    void ResetPositionAndZoom();

    // Shakes and screen effects (CameraEffects.cpp)

    void ShakeByName(std::string_view key);
    void ShakeByBuilding(std::string_view buildingID);
    /// A weaker shake never cuts into a stronger one.
    void Shake(float time, float intensity, float interval, bool isShrink);
    void StopShake();

    void StartBlur();
    void StopBlur();
    void SetBlur(float value);
    /// Switches the glitch.
    void SetEffect(bool on);

    COMPONENT(CameraManager, Component,
              FIELDS(useTouchMove, moveLimitFromPresetPosition, smoothTime, outerBoundary, deltaMoveThresholdMin,
                     deltaMoveThresholdMax, centerFocusPosition, centerFocusZoomRate, focusZoomAdjustPerBuilding,
                     focusBuildingZoomRate, focusBuildingDamping, focusClearSmooth, usePinchZoom, minZoomPercent,
                     maxZoomPercent, maxZoomDampingPercent, maxZoomDampingSpeed, zoomSensitivity, deltaPinchThreshold,
                     defaultWidth, widthAdjustSpeed, cameraPresetIndex, movingToTarget, useBlur, gaussianBlur,
                     glitchEffect, useShake, shakeTransform, shakeConfig),
              OPTIONAL(dungeonEffect), ACTIONS(ShakeByName, StartBlur, StopBlur, SetEffect, ResetPositionAndZoom))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    struct PendingShake {
        const ShakeInfo* info;
        double startTime;
    };

    /// Null without a city.
    const CameraPreset* CurrentPreset() const;
    void SetTargetWidth();
    void SetCameraSize();
    void SettleZoom(float deltaTime);
    void Move(float deltaTime);
    void EasePosition(float smoothFrames, float deltaTime);
    void EaseZoom(float smoothFrames, float deltaTime);
    void ClampPan();
    void PlaceCamera();

    // Gestures (CameraGestures.cpp)
    void ListenToGestures();
    void IgnoreGestures();
    bool IsTaken() const;
    void OnTouchStart(const Gesture& gesture);
    void OnTouchDown(const Gesture& gesture);
    void OnTouchUp(const Gesture& gesture);
    void OnPinch(const Gesture& gesture);

    void QueueShake(const ShakeInfo* info);
    void StartDueShakes();
    void UpdateShake(float deltaTime);
    void UpdateBlur(float deltaTime);

    Ref<Camera> m_Camera;
    Vec2 m_OriginalPosition{0};
    Vec2 m_FocusTargetPosition{0};
    Vec2 m_ZoomVelocity{0};
    int m_FocusCount = 0;
    float m_FocusDamping = 20;
    std::vector<Callback> m_OnCompleteMoveAndZoom;

    float m_ZoomRate = 100;
    float m_TargetZoom = 100;
    float m_OriginalZoom = 0;
    float m_ZoomDampingVelocity = 0;
    int m_TargetWidth = 0;
    int m_CurrentWidth = 0;

    bool m_CameraZooming = false;
    bool m_CameraMoving = false;
    float m_PrevDeltaMove = 0;
    float m_PrevDeltaPinch = 0;

    float m_BlurCurrentValue = 0;
    float m_BlurTargetValue = 0;
    bool m_IsBlurChanging = false;

    std::vector<PendingShake> m_PendingShakes;
    float m_ShakeIntensity = 0;
    float m_ShakeCurrentIntensity = 0;
    float m_ShakeTimer = 0;
    float m_ShakeTime = 0;
    float m_ShakeInterval = 0;
    float m_ShakeIntervalTimer = 0;
    bool m_IsShakeShrink = false;
};
