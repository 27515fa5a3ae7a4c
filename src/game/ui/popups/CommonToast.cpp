/*
 * Sets the text, its width and the icons first, then activates the animator's object and fires the
 * trigger that starts the toast.
 */
#include "game/ui/popups/CommonToast.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(CommonToast)

namespace {
void ShowIcon(Image* image, SpritePtr sprite) {
    if (!image) return;
    // Tested before the sprite is moved away below.
    image->SetActive(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}
}  // namespace

void CommonToast::Show(std::string_view msg, SpritePtr prefixSprite, SpritePtr prefixSprite2) {
    commonToastText->SetText(msg);
    // One icon is enough for the width with an image. This has to read both sprites before they
    // are moved on.
    commonToastText->SetWidth(prefixSprite || prefixSprite2 ? textWidth_withImage : textWidth_withoutImage);
    ShowIcon(prefixImage, std::move(prefixSprite));
    ShowIcon(prefixImage2, std::move(prefixSprite2));
    commonToastAnimator->SetActive(true);
    commonToastAnimator->SetTrigger(MetaData::k_Hash_Active);
}
