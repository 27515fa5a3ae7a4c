/*
 * Declares the views of the evolution question, which come in a before set and a matching after
 * set. Init binds each set to one CardSide, so a view added to one set needs its twin in the
 * other.
 */
#pragma once

#include "engine/core/Math.h"
#include "game/ui/BasePopup.h"

class Image;
class ImageProgressBar;
class Text;

/// Asks before a card is raised into its next evolution step, showing it before and after.
class CardEvolutionConfirmPopup : public BasePopup {
public:
    Ref<Text> costText;
    Color onColor, offColor;
    Ref<Text> skillText, nextSkillText, currentPowderText;
    // Active while the powder does not cover the cost.
    Ref<SceneObject> coverImage;
    Ref<Image> beforeCardImage, afterCardImage;
    Ref<Text> beforeCardName, beforeCardCost, beforeCardLevel, afterCardName, afterCardCost, afterCardLevel;
    // MarkOff shows as many marks as the card has evolution entries; MarkOn shows the step
    // reached.
    Ref<ImageProgressBar> beforeCardStar, beforeCardEvolutionMarkOff, beforeCardEvolutionMarkOn;
    Ref<ImageProgressBar> afterCardStar, afterCardEvolutionMarkOff, afterCardEvolutionMarkOn;

    /// Parameter 0 is the card.
    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(CardEvolutionConfirmPopup, BasePopup,
              FIELDS(costText, onColor, offColor, skillText, nextSkillText, currentPowderText, coverImage,
                     beforeCardImage, afterCardImage, beforeCardName, beforeCardCost, beforeCardLevel, afterCardName,
                     afterCardCost, afterCardLevel, beforeCardStar, beforeCardEvolutionMarkOff,
                     beforeCardEvolutionMarkOn, afterCardStar, afterCardEvolutionMarkOff, afterCardEvolutionMarkOn))
};
