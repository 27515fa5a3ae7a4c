#pragma once

#include <string>

#include "engine/animation/Animator.h"

/// The root of a playing skill, named by the skill's id. Its animation deals the damage, starts the card's bonuses and
/// moves the camera, and stands still while the monsters do.
class ActiveSkillEffect : public Component {
public:
    std::string cardID;

    void Init(std::string playedCardID);

    /// A skill whose events add up to 100 deals as many seconds of the city's DPS as its card's rate says.
    void AnimEvent_DamagePercent(float percent);
    void AnimEvent_StartBuff() const;
    void AnimEvent_ShakeNormal() const;
    void AnimEvent_ShakeStrong() const;
    void AnimEvent_SetCenterFocus() const;
    void AnimEvent_ClearFocus() const;

    COMPONENT(ActiveSkillEffect, Component,
              ACTIONS(AnimEvent_DamagePercent, AnimEvent_StartBuff, AnimEvent_ShakeNormal, AnimEvent_ShakeStrong,
                      AnimEvent_SetCenterFocus, AnimEvent_ClearFocus),
              NEEDS(Animator))

private:
    void OnChangePause(bool paused);
};
