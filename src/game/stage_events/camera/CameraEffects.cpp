/*
 * Shakes and blurs the camera over time. A shake asked for by name or by building is looked up,
 * waits out its delay in a queue, and starts unless a stronger one is running. Shaking moves only
 * shakeTransform, from whose position PlaceCamera then places the camera. The blur eases from its
 * current value, so it can turn round halfway.
 */
#include <limits>

#include "engine/os/Random.h"
#include "engine/render/effects/BlurEffect.h"
#include "engine/render/effects/GlitchEffect.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/camera/ShakeConfig.h"

namespace {
constexpr float k_BlurSpeed = 5;
}

void CameraManager::ShakeByName(std::string_view key) {
    QueueShake(shakeConfig->GetShakeInfo(key));
}

void CameraManager::ShakeByBuilding(std::string_view buildingID) {
    QueueShake(shakeConfig->GetBuildingShakeInfo(buildingID));
}

void CameraManager::QueueShake(const ShakeInfo* info) {
    // An unknown key or a building that is not enabled gives null and is dropped here. The queue
    // holds a bare pointer into the config's lists, so these must not change while a shake waits.
    if (info && IsRunning()) m_PendingShakes.push_back({info, Time::Now() + info->delay});
}

void CameraManager::StartDueShakes() {
    const auto isDue = [](const PendingShake& shake) { return shake.startTime < Time::Now(); };
    for (const PendingShake& shake : m_PendingShakes) {
        if (isDue(shake)) Shake(shake.info->time, shake.info->intensity, shake.info->interval, shake.info->isShrink);
    }
    // Shakes that Shake turned down leave the queue as well; they are not tried again.
    std::erase_if(m_PendingShakes, isDue);
}

void CameraManager::Shake(float time, float intensity, float interval, bool isShrink) {
    // One of no length would never run out, and keep every weaker one away.
    if (time <= 0 || intensity < m_ShakeCurrentIntensity) return;
    m_ShakeIntensity = m_ShakeCurrentIntensity = intensity;
    m_ShakeTime = m_ShakeTimer = time;
    m_ShakeInterval = interval;
    m_ShakeIntervalTimer = 0;
    m_IsShakeShrink = isShrink;
}

void CameraManager::StopShake() {
    m_ShakeTimer = m_ShakeTime = m_ShakeIntervalTimer = 0;
    m_ShakeIntensity = m_ShakeCurrentIntensity = 0;
    shakeTransform->SetLocalPosition(Vec2(0));
}

void CameraManager::UpdateShake(float deltaTime) {
    if (m_ShakeTimer <= 0) return;
    const bool isEndless = m_ShakeTimer >= std::numeric_limits<float>::max();
    if (m_ShakeIntervalTimer <= 0) {
        m_ShakeIntervalTimer = m_ShakeInterval;
        // Follows the time left: 0.4 over 2 seconds is down to 0.1 when 0.5 seconds remain.
        if (m_IsShakeShrink && !isEndless) m_ShakeCurrentIntensity = m_ShakeIntensity * m_ShakeTimer / m_ShakeTime;
        shakeTransform->SetLocalPosition(Random::Decoration().InsideUnitCircle() * m_ShakeCurrentIntensity);
    } else {
        m_ShakeIntervalTimer -= deltaTime;
    }
    if (!isEndless) m_ShakeTimer -= deltaTime;
    if (m_ShakeTimer <= 0) StopShake();
}

void CameraManager::StartBlur() {
    if (useBlur) SetBlur(1);
}

void CameraManager::StopBlur() {
    if (useBlur) SetBlur(0);
}

void CameraManager::SetBlur(float value) {
    gaussianBlur->amount = m_BlurCurrentValue;
    gaussianBlur->SetEnabled(true);
    m_BlurTargetValue = value;
    m_IsBlurChanging = true;
}

void CameraManager::UpdateBlur(float deltaTime) {
    if (!m_IsBlurChanging) return;
    // At speed 5 the way from 0 to 1 takes 0.2 seconds.
    m_BlurCurrentValue = MoveTowards(m_BlurCurrentValue, m_BlurTargetValue, k_BlurSpeed * deltaTime);
    gaussianBlur->amount = m_BlurCurrentValue;
    m_IsBlurChanging = m_BlurCurrentValue != m_BlurTargetValue;
    if (!m_IsBlurChanging && m_BlurCurrentValue == 0) gaussianBlur->SetEnabled(false);
}

void CameraManager::SetEffect(bool on) {
    glitchEffect->SetEnabled(on);
}
