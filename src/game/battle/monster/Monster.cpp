/*
 * Carries the fight's rules between the hits, the HP, the bodies' animations and the player's
 * coins. A hit enters through TakeDamage, which flashes the bodies, lowers the HP in Damageable
 * and pays coins; the hub's zero-HP event then leads to OnZeroHp for the kill reward. Pausing the
 * monster's time freezes and resumes the animations through another event. Dungeon fights take
 * their HP from their own table and earn no coins here.
 */
#include "game/battle/monster/Monster.h"

#include "engine/os/Random.h"
#include "game/battle/monster/EnemyColorChanger.h"
#include "game/battle/monster/MonsterAnimationController.h"
#include "game/battle/monster/MonsterAttack.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"
#include "game/hud/UIEffectManager.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/StageRules.h"

DEFINE_COMPONENT(Monster)

namespace {
constexpr std::string_view k_CoinSource = "stage";
}  // namespace

void Monster::OnCreated() {
    m_Attack = Get<MonsterAttack>();
}

void Monster::OnStarted() {
    TimeManager::Instance().onChangePauseMonster.Add(this, &Monster::OnChangePause);
    Events().onFinishFeverBonus.Add(this, &Monster::OnAfterFinishFeverBonus);
    Events().onMonsterZeroHP.Add(this, &Monster::OnZeroHp);
}

void Monster::SetHealth() {
    // The tutorial's HP is a constant and does not depend on the city.
    if (isTutorial()) return SetFullHealth(GameData::Constant(MetaData::k_ConstantID_MonsterHP_Tutorial));

    const auto city = Save().currentCity();
    NumberSet hp = city->monsterHP;
    // The factors multiply: 100 HP with a Torvanax factor of 3 and a city factor of 2 gives 600.
    if (isTorvanax()) hp *= NumberSet(city->torvanaxHpMultiplier());
    SetFullHealth(hp * city->data().monsterHPMultiply);
}

void Monster::SetHealth_Dungeon() {
    SetFullHealth(GetMonsterHp_Dungeon());
}

NumberSet Monster::GetMonsterHp_Dungeon() {
    const DungenSet run = Dungeon::GetDungenSet();
    const auto& level = GameData::Instance().dungeons.at(run.DungeonID)->levelData.at(run.Level);
    return level->monsterHpList.at(static_cast<size_t>(run.MonsterIdex));
}

void Monster::SetFullHealth(NumberSet hp) {
    // Set before the HP, because SetHealth raises onMonsterSetHP and a listener may read the
    // maximum.
    maxHealth = hp;
    damageable->SetHealth(hp);
}

void Monster::TakeDamage(NumberSet amount, bool forceChangeState) {
    // A dead or invulnerable enemy gives no flash, no coins and no flinch.
    if (!IsHittable()) return;
    SetHitColorForSeconds(k_HitColorTime);
    damageable->TakeDamage(amount);
    if (!Dungeon::isDungeon) {
        // Reckoned from the full amount of the hit, even where it exceeds the HP that was left.
        Save().IncreaseCoin(CoinsForDamage(amount, MetaData::k_ConstantID_CoinEarnRateNormal), false, k_CoinSource);
    }
    // Asked again because the damage may have killed it; a killing blow must not start a flinch.
    if (forceChangeState && IsHittable()) animController->Hit();
}

void Monster::OnZeroHp() {
    if (Dungeon::isDungeon) return;
    // The reward is reckoned from the full HP, not from the last hit.
    const NumberSet coins = CoinsForDamage(maxHealth, MetaData::k_ConstantID_CoinEarnRateKill);
    UIEffectManager::Instance().StartCoinAbsorbMonster(coins, {});
    // Silently: the counter moves when the flying coins reach it.
    Save().IncreaseCoin(coins, true, k_CoinSource);
}

void Monster::Attack() {
    if (!Save().IsCurrentCityDefeated()) animController->Attack();
}

void Monster::Attack2() {
    if (!Save().IsCurrentCityDefeated()) animController->Attack2();
}

void Monster::StopAttack() {
    m_Attack->StopAttack();
    // Clears triggers that are still waiting, so an attack already asked for does not start after
    // the stop.
    animController->ResetAllTriggers();
}

void Monster::OnChangePause(bool paused) {
    paused ? FreezeAnimation() : ResumeAnimation();
}

void Monster::FreezeAnimation() {
    animController->Freeze();
}

void Monster::ResumeAnimation() {
    animController->Resume();
}

void Monster::SetHitColorForSeconds(float time) {
    // Hits of one frame see the same time and so get exactly the same end, which lets the next
    // test compare with ==.
    const double end = Time::Now() + time;
    // The hits of one frame share a flash.
    if (colorChangers.empty() || (!m_FlashEnds.empty() && m_FlashEnds.back() == end)) return;
    for (const auto& changer : colorChangers) changer->SetChangedColor(true);
    m_FlashEnds.push_back(end);
}

// Any flash that ends puts out the later ones too, so bodies under constant fire flicker instead of staying bright.
void Monster::OnFrame() {
    // Hits at 0.00 and 0.06 seconds end at 0.10 and 0.16. The first end restores the normal colour
    // at 0.10, and the bodies stay normal until another hit.
    if (std::erase_if(m_FlashEnds, [](double end) { return end <= Time::Now(); }) > 0) SetNormalColor();
}

void Monster::SetNormalColor() {
    for (const auto& changer : colorChangers) changer->SetDefaultColor();
}

Vec2 Monster::GetHitPosition() const {
    // With no areas set, the answer is the world's origin.
    if (hitAreaList.empty()) return Vec2(0);
    Random& random = Random::Game();
    // The area is picked first and the point inside it second, so a spot between two areas is
    // never returned.
    const Rect& area = random.Pick(hitAreaList);
    const float x = random.Range(area.min.x, area.max.x);
    return {x, random.Range(area.min.y, area.max.y)};
}

Ref<SceneObject> Monster::GetWeakPointTransform() const {
    // An enemy without weak points offers its own object, so there is still something to aim at.
    return weakPointTransforms.empty() ? Ref<SceneObject>(Object()) : Random::Game().Pick(weakPointTransforms);
}
