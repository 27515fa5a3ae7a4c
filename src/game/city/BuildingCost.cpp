/*
 * Shows a price and a name, and picks the colour, background and animation by whether the saved
 * coins cover the cost. Init keeps the cost, so UpdateUI can run again alone when the coins
 * change.
 */
#include "game/city/BuildingCost.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(BuildingCost)

void BuildingCost::Init(NumberSet cost, std::string_view name) {
    m_Cost = cost;
    costPriceText->SetText(cost.ToString());
    nameText->SetText(name);
    UpdateUI();
}

void BuildingCost::UpdateUI() {
    const bool isAffordable = Save().coin() >= m_Cost;
    costPriceText->color = isAffordable ? yesColor : noColor;
    backgroundImage->sprite = isAffordable ? yesSprite : noSprite;
    animator->SetBool("Affordable", isAffordable);
}
