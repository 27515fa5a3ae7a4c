#pragma once

#include "engine/ui/Toggle.h"

/// Tells the animator of its object whether its toggle is on.
class BottomButton : public Component {
public:
    COMPONENT(BottomButton, Component, NEEDS(Toggle))

protected:
    void OnStarted() override;

private:
    static constexpr std::string_view k_isOn = "isOn";
};
