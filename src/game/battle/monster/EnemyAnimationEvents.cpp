/*
 * Turns the named events of a body's clips into calls on the battle's managers. Each handler is
 * independent of the others and keeps no state, so clips may fire them in whatever order the
 * animation needs. The scene-bound ones first ask whether their manager exists and otherwise do
 * nothing, which lets the same clips play outside the battle. Sounds take one of two paths: a
 * random pick from the body's own lists, or a shared sound found by its key in MetaData.
 */
#include "game/battle/monster/EnemyAnimationEvents.h"

#include "engine/os/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/CommonSoundManager.h"
#include "game/battle/InGameManager.h"
#include "game/battle/monster/Monster.h"
#include "game/battle/monster/MonsterAnimationController.h"
#include "game/core/MetaData.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/effects/EffectManager.h"

DEFINE_COMPONENT(EnemyAnimationEvents)

// Bodies are also shown outside the battle, so whatever belongs to the battle scene may be absent.

namespace {
// The camera is looked up at each call and not kept, so a body can outlive the scene that held it.
void Shake(const char* name) {
    if (CameraManager::hasInstance()) CameraManager::Instance().ShakeByName(name);
}

// Touches only the parts that are on the `from` layer. Parts on other layers stay where they are,
// and a second call in the same direction finds nothing left to move.
void MoveBetweenLayers(const SceneObject& body, std::string_view from, std::string_view to) {
    for (const auto& part : body.GetAllInChildren<Drawable>(Search::All)) {
        if (part->layer.name() == from) part->layer = SortingLayer(to);
    }
}

// Switches the sprite renderers and leaves the body itself active. Drawables of other kinds are
// not affected.
void ShowSprites(const SceneObject& body, bool show) {
    for (const auto& sprite : body.GetAllInChildren<SpriteRenderer>(Search::All)) sprite->SetEnabled(show);
}

// An empty list is allowed and means silence, so a body without a second attack needs no clips for
// it.
void PlayOneOf(const std::vector<Asset<SoundClip>>& clips, float volume, SameClipPlayType playType) {
    // The pick draws on Random::Decoration(), apart from the Random::Game() that Monster uses for
    // hit positions, so sounds do not shift that sequence.
    if (!clips.empty()) SoundManager::PlaySound(Random::Decoration().Pick(clips), volume, playType);
}
}  // namespace

void EnemyAnimationEvents::AnimEvent_ShakeSmall() {
    Shake(MetaData::k_Shake_EnemySmall);
}

void EnemyAnimationEvents::AnimEvent_ShakeNormal() {
    Shake(MetaData::k_Shake_EnemyNormal);
}

void EnemyAnimationEvents::AnimEvent_ShakeStrong() {
    Shake(MetaData::k_Shake_EnemyStrong);
}

// Undone by AnimEvent_ChangeSortingLayerToUnderGround, which swaps the same two layers the other
// way.
void EnemyAnimationEvents::AnimEvent_ChangeSortingLayerToEnemy() {
    MoveBetweenLayers(Object(), MetaData::k_SortingLayer_EnemyUnderGround, MetaData::k_SortingLayer_Enemy);
}

void EnemyAnimationEvents::AnimEvent_ChangeSortingLayerToUnderGround() {
    MoveBetweenLayers(Object(), MetaData::k_SortingLayer_Enemy, MetaData::k_SortingLayer_EnemyUnderGround);
}

void EnemyAnimationEvents::AnimEvent_Hide() {
    ShowSprites(Object(), false);
}

void EnemyAnimationEvents::AnimEvent_Show() {
    ShowSprites(Object(), true);
}

void EnemyAnimationEvents::AnimEvent_ActivateWorldEffectAppear() {
    if (EffectManager::hasInstance()) EffectManager::Instance().MonsterAppearEffect();
}

void EnemyAnimationEvents::AnimEvent_ActivateWorldEffectDie() {
    if (EffectManager::hasInstance()) EffectManager::Instance().MonsterDieEffect();
}

// Unlike the appear and die effects, this one is given a place: the position of this body, which
// matters when a wave has several.
void EnemyAnimationEvents::AnimEvent_MonsterBloodEffect() {
    if (EffectManager::hasInstance()) EffectManager::Instance().MonsterBloodEffect(Position());
}

void EnemyAnimationEvents::AnimEvent_TriggerFireEvent_Boss() {
    if (InGameManager::hasInstance()) InGameManager::Instance().TriggerFireEvent_Boss();
}

void EnemyAnimationEvents::AnimEvent_TriggerFireEvent_Torvanax() {
    if (InGameManager::hasInstance()) InGameManager::Instance().TriggerFireEvent_Torvanax();
}

// Belongs at the end of the death clip, because it switches the body off.
void EnemyAnimationEvents::AnimEvent_Dead() {
    // The report goes out before the body is switched off, so whoever handles it still finds this
    // body active. Without a monster the body just disappears.
    if (Monster::hasInstance()) Monster::Instance().animController->OnMonsterDieComplete();
    SetActive(false);
}

void EnemyAnimationEvents::AnimEvent_Sound_Appear() {
    PlayOneOf(appearClips, appearClipVolume, appearClipType);
}

void EnemyAnimationEvents::AnimEvent_Sound_Attack() {
    PlayOneOf(attackClips, attackClipVolume, attackClipType);
}

void EnemyAnimationEvents::AnimEvent_Sound_Attack2() {
    PlayOneOf(attack2Clips, attack2ClipVolume, attack2ClipType);
}

// From here on the sounds are shared ones, so the volumes and play types set on this body have no
// effect on them.
void EnemyAnimationEvents::AnimEvent_Sound_Wave_Attack_Projectile() {
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Wave_TailNeedle);
}

void EnemyAnimationEvents::AnimEvent_Sound_Wave_Attack_Wind() {
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Wave_FlapWind);
}

void EnemyAnimationEvents::AnimEvent_Sound_Monster_Attack_BeamCommon() {
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Monster_BeamCommon);
}

void EnemyAnimationEvents::AnimEvent_Sound_Monster_Attack_CommonPunchAtk() {
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Monster_CommonPunchAtk);
}

void EnemyAnimationEvents::AnimEvent_Sound_Monster_Attack_CommonSmashAtk() {
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Monster_CommonSmashAtk);
}

void EnemyAnimationEvents::AnimEvent_Sound_Monster_Attack_MassDrop() {
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Monster_MassDrop);
}

void EnemyAnimationEvents::AnimEvent_Sound_Monster_Attack_ExpFire() {
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Monster_ExpFire);
}

void EnemyAnimationEvents::AnimEvent_Sound_Monster_Attack_ExpLight() {
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Monster_ExpLight);
}

void EnemyAnimationEvents::AnimEvent_Sound_Monster_Attack_ExpPoison() {
    CommonSoundManager::PlaySound(MetaData::k_ConfigSound_Monster_ExpPoison);
}
