/*
 * Fills the evolution question by drawing the card twice through one helper, as it is and one
 * level higher. The higher one is a temporary save entry, so the player's card stays untouched
 * until the question is accepted. Price, powder and the ok button come from
 * CardEnchantConfirmPopup::ShowPrice, so both questions apply the same rule.
 */
#include "game/collections/popups/CardEvolutionConfirmPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collections/popups/CardEnchantConfirmPopup.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/widgets/ImageProgressBar.h"

DEFINE_COMPONENT(CardEvolutionConfirmPopup)

namespace {
// Bundles references to the views of one side, so that before and after are drawn by the same
// code.
struct CardSide {
    Image& image;
    Text &name, &cost, &level;
    ImageProgressBar &star, &marksOff, &marksOn;
};

void ShowSide(const KaijuCardSave& card, const CardSide& side) {
    const KaijuCardEvolutionData* step = card.evolutionData();
    side.image.SetSprite(GlobalUI::Instance().GetSprite_Card(step ? step->evolutionID : card.cardID));
    side.name.SetText(card.nameText());
    side.cost.SetText(Format("{0:N0}", card.data().cost));
    side.level.SetText(Format("Lv. {0:N0}", card.level));
    side.star.SetValue(card.grade().star);
    side.marksOff.SetValue(static_cast<int>(card.data().evolutionList.size()));
    // The marks show progress through the evolution list: with three entries and step 2, two of
    // three are lit. A card without evolution data lights one.
    side.marksOn.SetValue(step ? step->step : 1);
}
}  // namespace

void CardEvolutionConfirmPopup::Init(const PopupInfo& popupInfo) {
    const auto card = Save().GetKaijuCard(popupInfo.paramArray.at(0));
    CardEnchantConfirmPopup::ShowPrice(card->enchantCost(), *costText, onColor, offColor, *coverImage, *okButton,
                                       *currentPowderText);
    skillText->SetText(card->skillText());
    nextSkillText->SetText(card->nextSkillText());
    ShowSide(*card, {*beforeCardImage, *beforeCardName, *beforeCardCost, *beforeCardLevel, *beforeCardStar,
                     *beforeCardEvolutionMarkOff, *beforeCardEvolutionMarkOn});
    // A copy one level up, never stored, knows the next step's face and name.
    KaijuCardSave after(card->cardID);
    after.level = card->level + 1;
    ShowSide(after, {*afterCardImage, *afterCardName, *afterCardCost, *afterCardLevel, *afterCardStar,
                     *afterCardEvolutionMarkOff, *afterCardEvolutionMarkOn});
    BasePopup::Init(popupInfo);
}
