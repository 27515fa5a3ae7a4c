#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

/// A developer's readout over the battle: the city's DPS, the monster's health, the lifetime coins, the level and the
/// exp, written every frame once the game has started.
class TestInfoPanel : public Component {
public:
    Ref<Text> infoText;
    Ref<Button> hideButton;

    COMPONENT(TestInfoPanel, Component, FIELDS(infoText, hideButton))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void OnGameStarted() { m_Started = true; }

    bool m_Started = false;
};
