#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// The label on the auto-click button that invites a press while none is running.
class AutoClickFocus : public Component {
public:
    Ref<Text> focusText;
    std::string autoClickTextID;
    std::string bonusClickTextID;
    Color clickColor{1, 1, 1, 1};
    Color bonusColor{1, 1, 1, 1};

    void ShowFocus();
    void ShowClick() { Show(autoClickTextID, clickColor); }
    void ShowBonus() { Show(bonusClickTextID, bonusColor); }
    void HideFocus();

    COMPONENT(AutoClickFocus, Component, FIELDS(focusText, autoClickTextID, bonusClickTextID, clickColor, bonusColor))

private:
    void Show(std::string_view textID, Color color);
};
