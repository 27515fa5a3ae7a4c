/*
 * Takes effects from two pools by template name, places them on the screen and starts them.
 * Anchored and world positions are converted to screen positions first, so everything is placed in
 * one space. Flying icons go through CoinAbsorb, which gets a plane, a force field and an arrival
 * callback. For coins and rodad that callback informs MainCanvasManager, plays a sound and then
 * runs the caller's own, so the HUD must exist when they land.
 */
#include "game/hud/UIEffectManager.h"

#include "engine/os/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/CommonSoundManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/effects/CoinAbsorb.h"
#include "game/hud/effects/CoinEarnEffect.h"
#include "game/hud/effects/FloatingTexts.h"

DEFINE_COMPONENT(UIEffectManager)

namespace {

// Adds the offset to the middle of the view: in a view of 1080 by 1920, (100, -50) becomes (640,
// 910).
Vec2 FromAnchored(Vec2 anchoredPosition) {
    return UIEffectManager::ScreenCenter() + anchoredPosition;
}

// Converted once, with the camera as it is at the call; the effect is not moved again here if the
// camera moves later.
Vec2 FromWorld(Vec2 worldPosition) {
    return Camera::CurrentToScreen().Point(worldPosition);
}

}  // namespace

Vec2 UIEffectManager::ScreenCenter() {
    return View::size() / 2.0f;
}

// The template's name is the key, so the pool must hold an entry under that name. The result is
// dereferenced at once, so the pool has to supply an object.
SceneObject& UIEffectManager::Take(const Asset<Template>& prefab) {
    return *uiEffectPool->GetObject(prefab->name);
}

SceneObject& UIEffectManager::Take(const Asset<Template>& prefab, Vec2 position) {
    SceneObject& effect = Take(prefab);
    effect.SetPosition(position);
    return effect;
}

// The common end of the coin flights, which differ only in prefab and starting place. The amount
// is captured by value, because the icons land after this call has returned.
void UIEffectManager::FlyCoins(SceneObject& effect, NumberSet coin, Callback callback) {
    // The counter is told first, so the caller's callback runs when the HUD has already taken in
    // the amount.
    const auto onArrive = [this, coin, callback = std::move(callback)] {
        MainCanvasManager::Instance().OnCoinAbsorbFinished(coin);
        CommonSoundManager::PlaySound(coinArrivalSoundKey);
        callback();
    };
    // Coins and mana pass 0 as the third argument, and only rodad passes its amount there; the
    // coin amount travels in onArrive alone.
    effect.GetInChildren<CoinAbsorb>()->Init(coinAbsorbCollisionPlane, coinAbsorbForceField, 0, {this, onArrive});
}

void UIEffectManager::StartCoinAbsorb(Vec2 position, NumberSet coin, Callback callback) {
    FlyCoins(Take(coinAbsorbPrefab, position), coin, std::move(callback));
}

// Sets no position, so the effect appears wherever the pool's object already stands.
void UIEffectManager::StartCoinAbsorbMonster(NumberSet coin, Callback callback) {
    FlyCoins(Take(coinAbsorbMonsterPrefab), coin, std::move(callback));
}

void UIEffectManager::StartCoinAbsorbWithAnchoredPosition(Vec2 anchoredPosition, NumberSet coin, Callback callback) {
    StartCoinAbsorb(FromAnchored(anchoredPosition), coin, std::move(callback));
}

void UIEffectManager::StartCoinAbsorbSwipe(Vec2 screenPosition, NumberSet coin, Callback callback) {
    FlyCoins(Take(coinAbsorbSwipePrefab, screenPosition), coin, std::move(callback));
}

// Follows the same steps as FlyCoins, but with rodad's own plane, field, sound and counter.
void UIEffectManager::StartRodadAbsorb(Vec2 position, int64_t rodad, Callback callback) {
    const auto onArrive = [this, rodad, callback = std::move(callback)] {
        MainCanvasManager::Instance().OnRodadAbsorbFinished(rodad);
        CommonSoundManager::PlaySound(rodadArrivalSoundKey);
        callback();
    };
    Take(rodadAbsorbPrefab, position)
        .GetInChildren<CoinAbsorb>()
        ->Init(rodadAbsorbCollisionPlane, rodadAbsorbForceField, rodad, {this, onArrive});
}

void UIEffectManager::StartRodadAbsorbWithAnchoredPosition(Vec2 anchoredPosition, int64_t rodad, Callback callback) {
    StartRodadAbsorb(FromAnchored(anchoredPosition), rodad, std::move(callback));
}

// The caller's callback is itself the arrival handler: no counter is told and no sound is played
// from here.
void UIEffectManager::StartManaAbsorb(Vec2 worldPosition, Callback callback) {
    Take(manaAbsorbPrefab, FromWorld(worldPosition))
        .GetInChildren<CoinAbsorb>()
        ->Init(manaAbsorbCollisionPlane, manaAbsorbForceField, 0, std::move(callback));
}

void UIEffectManager::StartCoinEarnTextEffect(Vec2 anchoredPosition, std::string_view text) {
    Take(coinEarnTextEffectPrefab, FromAnchored(anchoredPosition)).Get<CoinEarnTextEffect>()->SetText(text);
}

// Shares the CoinEarnTextEffect component with the coin text; only the prefab differs.
void UIEffectManager::StartRodadEarnTextEffect(Vec2 anchoredPosition, std::string_view text) {
    Take(rodadEarnTextEffectPrefab, FromAnchored(anchoredPosition)).Get<CoinEarnTextEffect>()->SetText(text);
}

void UIEffectManager::StartRodadUseEffect(Vec2 position) {
    Take(rodadUsePrefab, position);
}

// The object comes from the world pool, yet its position is still a screen one.
void UIEffectManager::FeverClickEffect(Vec2 worldPosition) {
    worldEffectPool->GetObject(feverClickEffectPrefab->name)->SetPosition(FromWorld(worldPosition));
}

void UIEffectManager::TapEffect(Vec2 anchoredPosition) {
    // Scales a random point of the unit circle, so a spark lands at most tapEffectRandomRange from
    // the tap: with 115, the point (0.6, -0.8) shifts it by (69, -92).
    const Vec2 scatter = Random::Decoration().InsideUnitCircle() * tapEffectRandomRange;
    worldEffectPool->GetObject(tapEffectPrefab->name)->SetPosition(FromAnchored(anchoredPosition + scatter));
}

void UIEffectManager::StartHeroButtonEffect(SpritePtr sprite, std::string_view text, Vec2 position) {
    const Ref<HeroEffectUp> effect = Take(heroButtonEffectPrefab, position).Get<HeroEffectUp>();
    effect->image->SetSprite(std::move(sprite));
    effect->valueText->SetText(text);
}

void UIEffectManager::FullScreenWhiteGlow() {
    Take(fullScreenWhiteGlow);
}

void UIEffectManager::CoinEarnEffect(NumberSet coin, Callback coinAbsorbedCallback) {
    // The leading :: is needed, because inside this class the plain name means this method and not
    // the component type.
    Take(coinEarnEffectPrefab).Get<::CoinEarnEffect>()->Init(coin, std::move(coinAbsorbedCallback));
}

// Switching off only stops the particles and leaves the object active. Switching on activates the
// object before it plays.
void UIEffectManager::SetFlySparkEffect(bool active) {
    if (!active) return flyingSparkEffect->Stop();
    flyingSparkEffect->SetActive(true);
    flyingSparkEffect->Play();
}

// Adds to the UI pool only; StartEffect can then ask for the effect by its template's name.
void UIEffectManager::AddEffect(const Asset<Template>& prefab, int count, bool willGrow) {
    uiEffectPool->AddEntry(prefab, count, willGrow);
}

// Hands back the pool's Ref as it is, with no position set, so placing the effect is up to the
// caller.
Ref<SceneObject> UIEffectManager::StartEffect(std::string_view effectName) {
    return uiEffectPool->GetObject(effectName);
}

// Asks the UI pool alone, so tap and fever sparks, which come from the world pool, are not
// included.
int UIEffectManager::GetCount(std::string_view objectName) const {
    return uiEffectPool->GetObjectCount(objectName);
}
