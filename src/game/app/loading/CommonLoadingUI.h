#pragma once

#include "engine/scene/Component.h"

class UIRotator;

/// The spinner that blocks all input while the game waits for something.
class CommonLoadingUI : public Component {
public:
    Ref<UIRotator> circleUI;

    void Show();
    void Hide();

    COMPONENT(CommonLoadingUI, Component, FIELDS(circleUI), ACTIONS(Show, Hide))
};
