/*
 * Fills the question asked before a card gains a level: the price, the powder in hand, and the
 * skill now and after. ShowPrice also locks the ok button when the powder falls short, and the
 * evolution popup calls it too. Nothing is spent here.
 */
#include "game/collections/popups/CardEnchantConfirmPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collections/CardUI.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(CardEnchantConfirmPopup)

bool CardEnchantConfirmPopup::ShowPrice(int64_t cost, Text& costText, Color onColor, Color offColor, SceneObject& cover,
                                        Button& okButton, Text& currentPowderText) {
    // Having exactly the cost is enough: 500 powder pays for 500, while 499 shows the cover and
    // locks the button.
    const bool affordable = Save().powder() >= cost;
    costText.SetText(std::to_string(cost));
    costText.color = affordable ? onColor : offColor;
    cover.SetActive(!affordable);
    okButton.SetInteractable(affordable);
    currentPowderText.SetText(FormatGameText("CardPopup_MyCardPowder", FormatNumber(Save().powder())));
    return affordable;
}

void CardEnchantConfirmPopup::Init(const PopupInfo& popupInfo) {
    const auto card = Save().GetKaijuCard(popupInfo.paramArray.at(0));
    ShowPrice(card->enchantCost(), *costText, onColor, offColor, *coverImage, *okButton, *currentPowderText);
    skillText->SetText(card->skillText());
    nextSkillText->SetText(card->nextSkillText());
    const KaijuCardData& data = card->data();
    // Both sides get the same targets, since only the skill text differs between the levels.
    CardUI::ShowBuffTarget(skillBuffTarget1, data.applyTarget);
    CardUI::ShowBuffTarget(skillBuffTarget2, data.applyTarget2);
    CardUI::ShowBuffTarget(nextSkillBuffTarget1, data.applyTarget);
    CardUI::ShowBuffTarget(nextSkillBuffTarget2, data.applyTarget2);
    BasePopup::Init(popupInfo);
    StartRoutine(RebuildLayoutsCoro());
}

Routine CardEnchantConfirmPopup::RebuildLayoutsCoro() {
    // The texts and target images were set in Init; a frame later the rows are laid out around
    // them.
    co_await NextFrame();
    skillLayoutGroupRectTransform->RebuildLayout();
    nextSkillLayoutGroupRectTransform->RebuildLayout();
}
