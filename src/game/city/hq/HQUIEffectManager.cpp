/*
 * Launches pooled particle effects that fly from a screen point towards a counter and run a
 * callback on arrival. The absorb methods all end in Fly, which takes a copy from the pool and
 * hands the CoinAbsorb inside it the plane, attractor, count and callback. Coin and rodad arrivals
 * first go through the HQ's top panel, so HQManager and its topPanel must exist when they land;
 * time shards go straight to the caller's callback.
 */
#include "game/city/hq/HQUIEffectManager.h"

#include "engine/particles/ParticleTargets.h"
#include "engine/render/View.h"
#include "engine/scene/ObjectPool.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQTopPanel.h"
#include "game/hud/effects/CoinAbsorb.h"

DEFINE_COMPONENT(HQUIEffectManager)

namespace {
// On a 1920 by 1080 view, (100, -50) becomes (960 + 100, 540 - 50), which is (1060, 490).
Vec2 FromAnchored(Vec2 anchoredPosition) {
    return View::size() / 2.0f + anchoredPosition;
}

HQTopPanel& TopPanel() {
    return *HQManager::Instance().topPanel;
}
}  // namespace

int HQUIEffectManager::GetCount(std::string_view objectName) const {
    return uiEffectPool->GetObjectCount(objectName);
}

void HQUIEffectManager::AddEffect(const Asset<Template>& prefab, int count, bool willGrow) {
    uiEffectPool->AddEntry(prefab, count, willGrow);
}

Ref<SceneObject> HQUIEffectManager::StartEffect(std::string_view effectName) {
    return uiEffectPool->GetObject(effectName);
}

void HQUIEffectManager::DeactiveAll() {
    uiEffectPool->InitPool();
}

void HQUIEffectManager::Fly(const Asset<Template>& prefab, Vec2 position, ParticlePlane* plane,
                            ParticleAttractor* field, int64_t count, Callback arrive) {
    const Ref<SceneObject> effect = uiEffectPool->GetObject(prefab->name, position);
    const Ref<CoinAbsorb> absorb = effect ? effect->GetInChildren<CoinAbsorb>() : Ref<CoinAbsorb>();
    // A copy without a CoinAbsorb is treated like a missing one, so the caller's callback is not
    // lost.
    if (!absorb) return arrive();
    absorb->Init(plane, field, count, std::move(arrive));
}

void HQUIEffectManager::StartCoinAbsorb(Vec2 position, NumberSet coin, Callback callback) {
    // The closure holds its own coin and callback, since it may run after this method has
    // returned. The panel is told before the callback runs.
    const auto arrive = [coin, callback = std::move(callback)] {
        TopPanel().OnCoinAbsorbFinished(coin);
        callback();
    };
    Fly(coinAbsorbPrefab, position, coinAbsorbCollisionPlane.Get(), coinAbsorbForceField.Get(), 0, {this, arrive});
}

void HQUIEffectManager::StartCoinAbsorbWithAnchoredPosition(Vec2 anchoredPosition, NumberSet coin, Callback callback) {
    StartCoinAbsorb(FromAnchored(anchoredPosition), coin, std::move(callback));
}

void HQUIEffectManager::StartRodadAbsorb(Vec2 position, int64_t rodad, Callback callback) {
    const auto arrive = [rodad, callback = std::move(callback)] {
        TopPanel().OnRodadAbsorbFinished(rodad);
        callback();
    };
    // The amount itself is the count here, where coins pass 0.
    Fly(rodadAbsorbPrefab, position, rodadAbsorbCollisionPlane.Get(), rodadAbsorbForceField.Get(), rodad,
        {this, arrive});
}

void HQUIEffectManager::StartRodadAbsorbWithAnchoredPosition(Vec2 anchoredPosition, int64_t rodad, Callback callback) {
    StartRodadAbsorb(FromAnchored(anchoredPosition), rodad, std::move(callback));
}

void HQUIEffectManager::StartTimeShardAbsorb(Vec2 position, Callback callback) {
    StartCustomTimeShardAbsorb(position, 0, std::move(callback));
}

void HQUIEffectManager::StartCustomTimeShardAbsorb(Vec2 position, int cnt, Callback callback) {
    Fly(timeShardAbsorbPrefab, position, timeShardAbsorbCollisionPlane.Get(), timeShardAbsorbForceField.Get(), cnt,
        std::move(callback));
}

void HQUIEffectManager::StartTimeShardAbsorbWithAnchoredPosition(Vec2 anchoredPosition, Callback callback) {
    StartTimeShardAbsorb(FromAnchored(anchoredPosition), std::move(callback));
}

void HQUIEffectManager::StartTimeShardAbsorb_Tutorial(Vec2 position, Callback callback) {
    // Only the plane and attractor differ from the normal flight; the prefab, and so the name
    // looked up in the pool, is the same.
    Fly(timeShardAbsorbPrefab, position, timeShardAbsorbCollisionPlane_Tutorial.Get(),
        timeShardAbsorbForceField_Tutorial.Get(), 0, std::move(callback));
}

void HQUIEffectManager::TestUIEffect() {
    StartTimeShardAbsorb(Vec2(0));
}
