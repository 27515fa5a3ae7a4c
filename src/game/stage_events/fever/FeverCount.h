#pragma once

#include "engine/scene/Component.h"

/// The number on the fever display.
class FeverCount : public Component {
public:
    /// Sets the text below it.
    void SetText(std::string_view text);

    COMPONENT(FeverCount, Component, ACTIONS(SetText))
};
