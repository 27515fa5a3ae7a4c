#pragma once

#include "engine/scene/Component.h"

class Text;

/// The badge on the shop's auto-click that tells of the extra minutes of a raised level.
class AutoClickBonus : public Component {
public:
    Ref<Text> bonusText;

    void ShowBonus();
    void HideBonus() { SetActive(false); }

    COMPONENT(AutoClickBonus, Component, FIELDS(bonusText), ACTIONS(ShowBonus, HideBonus))
};
