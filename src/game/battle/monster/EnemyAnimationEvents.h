/*
 * Declares the handlers that a body's animation clips call by event, together with the sound
 * settings that belong to the body. Three of the sound handlers, for the entrance and the two
 * attacks, read a list of clips with its volume and play type. The other sound handlers use none
 * of these fields and play shared sounds. Nothing here changes at run time, so one handler never
 * depends on an earlier one.
 */
#pragma once

#include <vector>

#include "game/audio/SoundManager.h"

/// Receives the events of a body's clips and turns them into shakes, sounds, effects and fires.
class EnemyAnimationEvents : public Component {
public:
    // One clip of a group is picked each time.
    std::vector<Asset<SoundClip>> appearClips, attackClips, attack2Clips;
    // How repeated plays of the same clip are treated, set for each group and handed on to
    // SoundManager with the chosen clip.
    SameClipPlayType appearClipType = SameClipPlayType::MultiPlay;
    SameClipPlayType attackClipType = SameClipPlayType::MultiPlay;
    SameClipPlayType attack2ClipType = SameClipPlayType::MultiPlay;
    // One volume for the whole group, whichever clip is picked from it.
    float appearClipVolume = 1, attackClipVolume = 1, attack2ClipVolume = 1;

    void AnimEvent_ShakeSmall();
    void AnimEvent_ShakeNormal();
    void AnimEvent_ShakeStrong();

    // These two are a pair: a part moved by one is brought back by the other, and parts on a third
    // layer are left out by both.
    void AnimEvent_ChangeSortingLayerToEnemy();
    void AnimEvent_ChangeSortingLayerToUnderGround();
    // Hides the sprites but leaves the object active; AnimEvent_Show turns all of them on,
    // whatever their state was before.
    void AnimEvent_Hide();
    void AnimEvent_Show();

    void AnimEvent_ActivateWorldEffectAppear();
    void AnimEvent_ActivateWorldEffectDie();
    void AnimEvent_MonsterBloodEffect();
    void AnimEvent_TriggerFireEvent_Boss();
    void AnimEvent_TriggerFireEvent_Torvanax();
    // Reports the end of the death and then switches the body off, so no later event of the clip
    // should be counted on.
    void AnimEvent_Dead();

    void AnimEvent_Sound_Appear();
    void AnimEvent_Sound_Attack();
    void AnimEvent_Sound_Attack2();
    void AnimEvent_Sound_Wave_Attack_Projectile();
    void AnimEvent_Sound_Wave_Attack_Wind();
    void AnimEvent_Sound_Monster_Attack_BeamCommon();
    void AnimEvent_Sound_Monster_Attack_CommonPunchAtk();
    void AnimEvent_Sound_Monster_Attack_CommonSmashAtk();
    void AnimEvent_Sound_Monster_Attack_MassDrop();
    void AnimEvent_Sound_Monster_Attack_ExpFire();
    void AnimEvent_Sound_Monster_Attack_ExpLight();
    void AnimEvent_Sound_Monster_Attack_ExpPoison();

    // The nine sound settings stand in FIELDS and every AnimEvent_ method in ACTIONS, so a member
    // renamed above must be renamed here as well.
    COMPONENT(EnemyAnimationEvents, Component,
              FIELDS(appearClips, appearClipType, appearClipVolume, attackClips, attackClipType, attackClipVolume,
                     attack2Clips, attack2ClipType, attack2ClipVolume),
              ACTIONS(AnimEvent_ShakeSmall, AnimEvent_ShakeNormal, AnimEvent_ShakeStrong,
                      AnimEvent_ChangeSortingLayerToEnemy, AnimEvent_ChangeSortingLayerToUnderGround, AnimEvent_Hide,
                      AnimEvent_Show, AnimEvent_ActivateWorldEffectAppear, AnimEvent_ActivateWorldEffectDie,
                      AnimEvent_MonsterBloodEffect, AnimEvent_TriggerFireEvent_Boss,
                      AnimEvent_TriggerFireEvent_Torvanax, AnimEvent_Dead, AnimEvent_Sound_Appear,
                      AnimEvent_Sound_Attack, AnimEvent_Sound_Attack2, AnimEvent_Sound_Wave_Attack_Projectile,
                      AnimEvent_Sound_Wave_Attack_Wind, AnimEvent_Sound_Monster_Attack_BeamCommon,
                      AnimEvent_Sound_Monster_Attack_CommonPunchAtk, AnimEvent_Sound_Monster_Attack_CommonSmashAtk,
                      AnimEvent_Sound_Monster_Attack_MassDrop, AnimEvent_Sound_Monster_Attack_ExpFire,
                      AnimEvent_Sound_Monster_Attack_ExpLight, AnimEvent_Sound_Monster_Attack_ExpPoison))
};
