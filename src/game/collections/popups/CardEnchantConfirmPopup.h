#pragma once

#include "engine/core/Math.h"
#include "game/ui/BasePopup.h"

class Image;
class Text;
class Widget;

/// Asks before a card is raised one level for powder, with its effect now and after. It accepts only what can be paid.
class CardEnchantConfirmPopup : public BasePopup {
public:
    Ref<Text> costText;
    Color onColor, offColor;
    Ref<Text> skillText, nextSkillText, currentPowderText;
    Ref<Image> skillBuffTarget1, skillBuffTarget2, nextSkillBuffTarget1, nextSkillBuffTarget2;
    Ref<Widget> skillLayoutGroupRectTransform, nextSkillLayoutGroupRectTransform;
    /// Lies over the price while it cannot be paid.
    Ref<SceneObject> coverImage;

    /// Parameter 0 is the card.
    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(CardEnchantConfirmPopup, BasePopup,
              FIELDS(costText, onColor, offColor, skillText, nextSkillText, currentPowderText, skillBuffTarget1,
                     skillBuffTarget2, nextSkillBuffTarget1, nextSkillBuffTarget2, skillLayoutGroupRectTransform,
                     nextSkillLayoutGroupRectTransform, coverImage))

    /// Shared with the evolution's question: the price, its colour and the ok button. False when it cannot be paid.
    static bool ShowPrice(int64_t cost, Text& costText, Color onColor, Color offColor, SceneObject& cover,
                          Button& okButton, Text& currentPowderText);

private:
    Routine RebuildLayoutsCoro();
};
