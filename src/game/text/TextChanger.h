#pragma once

#include "engine/scene/Component.h"

/// Puts the translated text of an id on the Text of its object. For an id that never changes, `text="@Id"` is enough.
class TextChanger : public Component {
public:
    std::string textID;

    /// An empty id keeps the present one. Does nothing until the game data is loaded.
    void Reset(std::string_view newTextID = {});

    COMPONENT(TextChanger, Component, FIELDS(textID), ACTIONS(Reset))

protected:
    void OnCreated() override;
};
