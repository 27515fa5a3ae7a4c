/*
 * Dresses a button in one set of sprites and text colour.
 */
#include "game/ui/controls/ButtonLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ButtonLook::ApplyTo(Button& button) const {
    Image& face = *button.Get<Image>();
    // The face sprite alone tells whether the look is already on, so looks that differ only in
    // colour do not replace each other.
    if (face.sprite == sprite) return;
    face.SetSprite(sprite);
    button.pressedSprite = pressedSprite;
    for (const Ref<Text>& text : button.Object().GetAllInChildren<Text>(Search::All)) text->color = textColor;
}
