/*
 * Fills a summary tile with a card picture, an optional grade and a text for the amount.
 */
#include "game/collections/SummaryCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(SummaryCard)

void SummaryCard::Init(SpritePtr cardSprite, SpritePtr gradeSprite, std::string_view amount) {
    cardImage->SetSprite(std::move(cardSprite));
    cardImage->SetNativeSize();
    // The sprite is moved away on the next line, so this test comes first.
    gradeImage->color = Color().WithAlpha(gradeSprite ? 1 : 0);
    gradeImage->SetSprite(std::move(gradeSprite));
    gradeImage->SetNativeSize();
    gainAmount->SetText(amount);
}
