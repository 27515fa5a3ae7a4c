/*
 * Fills one line of the odds with a grade's stars and percentage, or hides it and leaves its old
 * contents untouched.
 */
#include "game/shop/panels/CardPackProbabilityTableItem.h"

#include "engine/ui/Text.h"
#include "game/core/TextFormat.h"
#include "game/ui/widgets/ImageProgressBar.h"

DEFINE_COMPONENT(CardPackProbabilityTableItem)

void CardPackProbabilityTableItem::Init(int starCount, double probability) {
    SetActive(probability > 0);
    if (probability <= 0) return;
    stars->SetValue(starCount);
    text->SetText(Format("{0:N2}%", probability));
}
