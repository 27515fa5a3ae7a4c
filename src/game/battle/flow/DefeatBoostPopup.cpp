/*
 * Fills the popup from the city's present boost level and offers the one after it.
 */
#include "game/battle/flow/DefeatBoostPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/Boost.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"

DEFINE_COMPONENT(DefeatBoostPopup)

void DefeatBoostPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    descriptionText->SetText(GetDescriptionText());
    // The picture is indexed by the level already held, so level 0 uses the first one. A level
    // beyond the list leaves the image as it was.
    if (const auto level = static_cast<size_t>(Boost::level()); level < boostLevelSprites.size()) {
        levelImage->SetSprite(boostLevelSprites[level]);
    }
    // The boost that the tutorial hands out needs no ad.
    const bool isFree = TutorialManager::Instance().rootTutorialID() == MetaData::k_TutorialID_Defeat_Boost;
    buttonText->SetTextId(isFree ? MetaData::k_TextID_BoostButton_Direct : MetaData::k_TextID_BoostButton);
    adIconImage->SetActive(!isFree);
}

std::string DefeatBoostPopup::GetDescriptionText() {
    // Text IDs count from the offered level: at level 0 the suffix is 1. Both percentages are
    // passed whichever text is chosen.
    return FormatGameText(MetaData::k_TextID_BoostDescriptionPrefix + std::to_string(Boost::level() + 1),
                          GameData::Constant(MetaData::k_ConstantID_Boost1SpeedUpPercent),
                          GameData::Constant(MetaData::k_ConstantID_Boost3DamagePercent));
}
