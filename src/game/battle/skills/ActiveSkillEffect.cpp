/*
 * Lets a skill's animation drive its effects on the battle. Init stores the card's id and ties the
 * animator's speed to the monster pause, and the animation events then deal damage, start the buff
 * and move the camera. When the last state exits, the state behaviour destroys the object and has
 * CardEffects unload the skill by the object's name.
 */
#include "game/battle/skills/ActiveSkillEffect.h"

#include "engine/animation/StateBehaviour.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/skills/CardEffects.h"
#include "game/core/Stats.h"
#include "game/core/TimeManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(ActiveSkillEffect)

void ActiveSkillEffect::Init(std::string playedCardID) {
    cardID = std::move(playedCardID);
    TimeManager::Instance().onChangePauseMonster.Add(this, &ActiveSkillEffect::OnChangePause);
    // The event reports only changes, so a skill that starts during a pause has to take over the
    // current state here.
    OnChangePause(TimeManager::Instance().isPausedMonster());
}

void ActiveSkillEffect::OnChangePause(bool paused) {
    Get<Animator>()->speed = paused ? 0 : 1;
}

void ActiveSkillEffect::AnimEvent_DamagePercent(float percent) {
    // Before Init has given an id there is no card to look up, so no damage is dealt.
    if (cardID.empty()) return;
    const float rate = KaijuCardSave::GetActiveSkillRate(cardID, Save().GetKaijuLevel(cardID));
    // With a DPS of 1000, a rate of 20, a percent of 25 and a stat of 1, this event deals 5000, a
    // quarter of the skill's 20000.
    const NumberSet damage =
        Save().currentCityTotalDps() * rate * percent * 0.01f * Stats::Instance().Get(Stats::Key::ActiveSkillDamage);
    Monster::Instance().TakeDamage(damage, true);
    GameCanvasManager::Instance().CreateDamageText(damage.ToString(), MetaData::k_DamageTextType_ActiveSkill);
}

void ActiveSkillEffect::AnimEvent_StartBuff() const {
    CardEffects::Instance().StartBuff(cardID);
}

void ActiveSkillEffect::AnimEvent_ShakeNormal() const {
    CameraManager::Instance().ShakeByName(MetaData::k_Shake_ActiveSkillNormal);
}

void ActiveSkillEffect::AnimEvent_ShakeStrong() const {
    CameraManager::Instance().ShakeByName(MetaData::k_Shake_ActiveSkillStrong);
}

void ActiveSkillEffect::AnimEvent_SetCenterFocus() const {
    CameraManager::Instance().SetCenterFocus();
}

void ActiveSkillEffect::AnimEvent_ClearFocus() const {
    CameraManager::Instance().ClearFocus();
}

/// On a skill's last state: takes the skill away and lets go of its bundle.
class UnloadActiveSkillOnStateExit : public StateBehaviour {
public:
    void OnStateExit(Animator& animator) override {
        animator.Object().Destroy();
        // The state may exit while the scene is being torn down and CardEffects has already gone.
        if (CardEffects::hasInstance()) CardEffects::Instance().UnloadActiveSkill(animator.Object().Name());
    }
};

STATE_BEHAVIOUR(UnloadActiveSkillOnStateExit)
