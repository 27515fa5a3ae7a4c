/*
 * Declares a button that carries an index into the game's language table and switches to that
 * language when clicked.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

/// One language in the language popup.
class LanguageButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> image;
    Ref<Text> text;
    Color onColor, offColor;
    // Stays -1 until Init, and OnClick does nothing until then.
    int languageIndex = -1;

    void Init(int index);
    void OnClick();

    COMPONENT(LanguageButton, Component, FIELDS(button, image, text, onColor, offColor))

protected:
    void OnCreated() override;
};
