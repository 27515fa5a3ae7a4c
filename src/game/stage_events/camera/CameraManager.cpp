/*
 * Eases the camera towards a target position, zoom and width, and keeps its view inside the outer
 * boundary. Presets, focuses and gestures set the targets, and OnFrame carries them out. While
 * movingToTarget is set, the move has the camera to itself; on arrival the flag falls and the
 * waiting callbacks run. The rig's own position is eased, shakeTransform adds the shake, and
 * PlaceCamera clamps the result last.
 */
#include "game/stage_events/camera/CameraManager.h"

#include "engine/render/View.h"
#include "engine/render/effects/ScreenEffect.h"
#include "game/battle/hero/CityManager.h"
#include "game/core/EventManager.h"
#include "game/core/SmoothDamp.h"
#include "game/stage_events/camera/CameraPresetConfig.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(CameraManager)

namespace {
constexpr float k_HomeZoom = 100;
constexpr float k_CenterFocusDamping = 10;
constexpr float k_ArrivalDistance = 0.01f;
constexpr float k_ArrivalZoomGap = 0.01f;
/// How far a dragging finger may pull past the edge.
constexpr float k_DragSlack = 0.2f;
}  // namespace

void CameraManager::OnCreated() {
    m_Camera = Object().GetInChildren<Camera>();
    m_FocusTargetPosition = m_OriginalPosition = Position();
    m_TargetWidth = m_CurrentWidth = defaultWidth;
    SetCameraSize();
    // Needs the size set just above, at the home zoom of 100. If the view fills 0.8 of the
    // boundary there, zooming out below 80 would show more than the boundary holds, so 80 becomes
    // the least.
    const Vec2 share = m_Camera->visibleRect().Size() / outerBoundary.Size();
    minZoomPercent = std::max({minZoomPercent, share.x * k_HomeZoom, share.y * k_HomeZoom});
}

void CameraManager::OnEnabled() {
    ListenToGestures();
}

void CameraManager::OnStarted() {
    Events().onBuildingBuild.Add(this, &CameraManager::SetTargetWidth);
}

void CameraManager::OnDisabled() {
    IgnoreGestures();
}

// Jumps to the preset that SetTargetWidth has just chosen instead of easing there. The size comes
// before PlaceCamera, which clamps by the visible area.
void CameraManager::Init() {
    SetTargetWidth();
    SetPosition(m_FocusTargetPosition);
    m_CurrentWidth = m_TargetWidth;
    SetCameraSize();
    PlaceCamera();
    if (dungeonEffect) dungeonEffect->SetEnabled(Dungeon::isDungeon);
}

const CameraPreset* CameraManager::CurrentPreset() const {
    if (!CityManager::hasInstance()) return nullptr;
    return CityManager::Instance().cameraPresetConfig->Find(cameraPresetIndex);
}

void CameraManager::SetTargetWidth() {
    if (SaveData::hasInstance() && Save().currentCity()) cameraPresetIndex = Save().currentCity()->buildingCount();
    const CameraPreset* preset = CurrentPreset();
    if (!preset) return;
    // Keeps gestures away until the camera has reached the new view. m_OriginalPosition changes
    // with it, so a later ClearFocus returns to this preset and not to the previous one.
    movingToTarget = true;
    m_FocusTargetPosition = m_OriginalPosition = preset->position;
    m_TargetWidth = preset->width;
}

void CameraManager::SetCameraSize() {
    // A screen wider than 9:16 shows more at the sides instead of less of the monster.
    const float height = std::round(static_cast<float>(m_CurrentWidth) / View::k_MinWidth * View::height());
    const Vec2 room = outerBoundary.Size() * 0.5f;
    // A height of 1400 gives a half height of 7 at zoom 100 and 3.5 at zoom 200. The other two
    // limits keep the view no taller and no wider than the boundary.
    m_Camera->halfHeight = std::min({height / m_ZoomRate * 0.5f, room.y, room.x / m_Camera->aspect()});
}

void CameraManager::SetFocus(Vec2 position, float zoomRate, float damping, Callback callback) {
    // Only the first of several nested focuses saves the zoom; a later one would save the zoom of
    // the focus before it.
    if (m_FocusCount++ == 0) m_OriginalZoom = m_ZoomRate;
    // With 5 per building and preset index 4, a focus asked for at 140 goes to 160.
    const float cityZoom = focusZoomAdjustPerBuilding * static_cast<float>(cameraPresetIndex);
    MoveAndZoom(position, zoomRate + cityZoom, damping, std::move(callback));
}

void CameraManager::SetCenterFocus() {
    SetFocus(centerFocusPosition, centerFocusZoomRate, k_CenterFocusDamping);
}

void CameraManager::ClearFocus() {
    if (m_FocusCount <= 0) return;
    // A surplus call on the way back must not eat into the next focus.
    MoveAndZoom(m_OriginalPosition, m_OriginalZoom, focusClearSmooth,
                {this, [this] { m_FocusCount = std::max(m_FocusCount - 1, 0); }});
}

void CameraManager::MoveAndZoom(Vec2 position, float zoomRate, float damping, Callback onComplete) {
    movingToTarget = true;
    m_FocusTargetPosition = position;
    Zoom(zoomRate, damping);
    if (onComplete) m_OnCompleteMoveAndZoom.push_back(std::move(onComplete));
}

void CameraManager::Zoom(float zoomRate, float damping) {
    m_TargetZoom = zoomRate;
    m_FocusDamping = damping;
}

void CameraManager::ResetPositionAndZoom() {
    MoveAndZoom(m_OriginalPosition, k_HomeZoom, m_FocusDamping);
}

void CameraManager::OnFrame() {
    const float deltaTime = Time::Delta();
    const auto widthGap = static_cast<float>(m_TargetWidth - m_CurrentWidth);
    // Covers a fixed share of the gap per frame: from 800 to 900 at 0.15, the first step leads to
    // 815.
    m_CurrentWidth = static_cast<int>(static_cast<float>(m_CurrentWidth) + widthGap * widthAdjustSpeed);
    // Both steps scale their smoothing time by deltaTime, so a frame of no length, as in a pause,
    // is left out.
    if (deltaTime > 0) {
        SettleZoom(deltaTime);
        Move(deltaTime);
    }
    SetCameraSize();
    StartDueShakes();
    if (useShake) UpdateShake(deltaTime);
    if (useBlur) UpdateBlur(deltaTime);
    PlaceCamera();
}

void CameraManager::SettleZoom(float deltaTime) {
    // Runs only when nothing else has a claim on the zoom: no pinch, no focus, no move and no zoom
    // under way.
    if (m_CameraZooming || m_FocusCount > 0 || movingToTarget || m_TargetZoom != m_ZoomRate) return;
    // With a maximum of 200 and a damping of 20, a pinch to 195 drifts back to 180.
    const float limit = maxZoomPercent - maxZoomDampingPercent;
    if (m_ZoomRate <= limit) return;
    m_ZoomRate = SmoothDamp(m_ZoomRate, limit, m_ZoomDampingVelocity, maxZoomDampingSpeed * deltaTime, deltaTime);
    m_TargetZoom = m_ZoomRate;
}

void CameraManager::Move(float deltaTime) {
    const float zoomGap = m_ZoomRate - m_TargetZoom;
    // Without a commanded move, a zoom gap of up to about 0.3 counts as none. Only the position is
    // eased then, and it is clamped only if no focus holds it.
    if (!movingToTarget && zoomGap * zoomGap <= 0.1f) {
        if (m_FocusCount <= 0) ClampPan();
        return EasePosition(m_CameraMoving ? smoothTime : smoothTime * 2, deltaTime);
    }
    EasePosition(m_FocusDamping, deltaTime);
    EaseZoom(m_FocusDamping, deltaTime);

    const bool hasArrived = glm::distance(Position(), m_FocusTargetPosition) <= k_ArrivalDistance &&
                            std::abs(m_ZoomRate - m_TargetZoom) <= k_ArrivalZoomGap;
    if (!movingToTarget || !hasArrived) return;
    movingToTarget = false;
    // The flag falls and the list is emptied before the first call, so a callback may order the
    // next move without having it cancelled or disturbing this loop.
    for (const Callback& callback : std::exchange(m_OnCompleteMoveAndZoom, {})) callback();
}

void CameraManager::EasePosition(float smoothFrames, float deltaTime) {
    // A smoothing of 20 frames is a third of a second at 60 frames per second. Despite its name,
    // m_ZoomVelocity carries the speed of the position; the zoom's is in m_ZoomDampingVelocity,
    // which EaseZoom and SettleZoom share.
    SetPosition(SmoothDamp(Position(), m_FocusTargetPosition, m_ZoomVelocity, smoothFrames * deltaTime, deltaTime));
}

void CameraManager::EaseZoom(float smoothFrames, float deltaTime) {
    m_ZoomRate = SmoothDamp(m_ZoomRate, m_TargetZoom, m_ZoomDampingVelocity, smoothFrames * deltaTime, deltaTime);
}

void CameraManager::ClampPan() {
    const CameraPreset* preset = CurrentPreset();
    if (!preset) return;
    const Vec2 halfView = m_Camera->visibleRect().Size() * 0.5f;
    const Vec2 halfHomeView = halfView * (m_ZoomRate / k_HomeZoom);
    // Zooming in frees room to pan: with a half view of 2 at zoom 200, the home half view is 4, so
    // the reach is 2 plus the move limit. The slack ends with the drag, and the target is then
    // pulled back to the edge.
    const Vec2 reach = halfHomeView - halfView + moveLimitFromPresetPosition + (m_CameraMoving ? k_DragSlack : 0);
    // The origin is always within reach, so the range is never empty.
    m_FocusTargetPosition = glm::clamp(m_FocusTargetPosition, glm::min(preset->position - reach, Vec2(0)),
                                       glm::max(preset->position + reach, Vec2(0)));
}

void CameraManager::PlaceCamera() {
    // A boundary 20 wide and a view 12 wide leave 4 to either side of the center. When nothing is
    // left, the camera stays centered.
    const Vec2 room = glm::max((outerBoundary.Size() - m_Camera->visibleRect().Size()) * 0.5f, Vec2(0));
    const Vec2 center = outerBoundary.Center();
    m_Camera->SetPosition(glm::clamp(shakeTransform->Position(), center - room, center + room));
}
