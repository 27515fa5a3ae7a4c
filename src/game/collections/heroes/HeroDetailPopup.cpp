/*
 * Shows one hero's details and lets the player raise its level or change its city. Init looks up
 * the hero's table data and save, and Refresh redraws everything from these two. Both actions open
 * a further popup and pass it a callback that ends in Refresh, so this popup catches up with the
 * change.
 */
#include "game/collections/heroes/HeroDetailPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/InGameManager.h"
#include "game/collections/heroes/HerosPopup.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(HeroDetailPopup)

namespace {
/// Reloads the hero of the city being played. It runs on the scene's root rather than on the popup, which may have
/// closed before the hero's pictures arrive.
Routine ReloadCityHero(std::string heroID) {
    co_await InGameManager::UpdateHero(std::move(heroID));
}
}  // namespace

void HeroDetailPopup::OnCreated() {
    BasePopup::OnCreated();
    if (selectCityButton) selectCityButton->onClick.Add(this, &HeroDetailPopup::OnSelectCityButtonClick);
    if (levelUpButton) levelUpButton->onClick.Add(this, &HeroDetailPopup::OnLevelUpButtonClick);
    Events().onChangeMoonstone.Add(this, &HeroDetailPopup::RefreshMoonstone);
}

void HeroDetailPopup::Init(const PopupInfo& popupInfo) {
    SetActive(true);
    m_HeroID = popupInfo.paramArray.at(0);
    m_Data = GameData::Instance().heros.at(m_HeroID);
    m_Save = Save().GetHero(m_HeroID);
    Refresh();
    if (HerosPopup::IsHeroSelectionTutorial()) {
        // The tutorial is told only after Refresh has filled the popup.
        TutorialManager::Instance().Trigger(MetaData::k_TutorialTriggerType_SelectHero);
    }
    BasePopup::Init(popupInfo);
}

void HeroDetailPopup::RefreshMoonstone() {
    // The subscription is made once at creation, so the event can also come while the popup is
    // closed.
    if (IsActive() && moonstoneCountText) moonstoneCountText->SetText(FormatNumber(Save().moonstone()));
}

void HeroDetailPopup::Refresh() {
    RefreshMoonstone();
    heroImage->SetSprite(GlobalUI::Instance().GetSprite_Hero(m_HeroID));
    nameText->SetText(ToGameText(m_Data->nameTextID));
    descriptionText->SetText(ToGameText(m_Data->descriptionTextID));
    ShowCity();
    // A hero missing from the save is described as it would be at level 1, and ShowNextLevel is
    // skipped for it.
    const int level = m_Save ? m_Save->level : 1;
    levelText->SetText(FormatGameText("Level", level));
    dpsText->SetText(Save().GetHeroDpsText(m_HeroID, level));
    effectText->SetText(Save().GetHeroEffectText(m_HeroID, level));
    if (m_Save) ShowNextLevel();
}

void HeroDetailPopup::ShowCity() {
    if (!cityGroupObject) return;
    // No save, or a city id that the table does not hold, gives null, and the whole city group is
    // hidden.
    const auto city = m_Save ? GameData::Instance().cities.GetOrDefault(m_Save->cityID) : nullptr;
    cityGroupObject->SetActive(city != nullptr);
    if (!city) return;
    if (countryFlagImage) countryFlagImage->SetSprite(GlobalUI::Instance().GetSprite(city->countryCode));
    if (countryNameText) countryNameText->SetText(city->cityCode);
}

void HeroDetailPopup::ShowNextLevel() {
    const bool isMax = m_Save->isMaxLevel();
    if (nextLevelGroupObject) nextLevelGroupObject->SetActive(!isMax);
    if (arrowObject) arrowObject->SetActive(!isMax);
    if (maxLevelDescriptionText) maxLevelDescriptionText->SetActive(isMax);
    if (levelUpButton) levelUpButton->SetActive(!isMax);
    // At the top level there is no next level to describe or price, so the texts below keep what
    // they had, inside the part hidden above.
    if (isMax) return;

    const int next = m_Save->level + 1;
    if (nextlevelText) nextlevelText->SetText(FormatGameText("Level", next));
    if (nextDpsText) nextDpsText->SetText(Save().GetHeroDpsText(m_HeroID, next));
    if (nextEffectText) nextEffectText->SetText(Save().GetHeroEffectText(m_HeroID, next));
    if (levelUpCostText) {
        const int64_t cost = m_Save->levelUpCost();
        levelUpCostText->SetText(std::to_string(cost));
        const bool isShort = Save().moonstone() < cost;
        levelUpCostText->color = isShort ? costNotEnoughColor : costNormalColor;
        // A moonstone count equal to the cost is enough: with a cost of 120, 119 dims the button
        // and 120 does not. It is dimmed, not disabled, so a tap still reaches
        // OnLevelUpButtonClick, which answers with a toast.
        if (levelUpButton) levelUpButton->SetDimmed(isShort);
    }
}

void HeroDetailPopup::OnLevelUpButtonClick() {
    // The button hides at the top level, but a tap in the same frame must not raise the level past it.
    if (!m_Save || m_Save->isMaxLevel()) return;
    // The cost is read once, before the level rises, so the check and the payment use the same
    // amount.
    const int64_t cost = m_Save->levelUpCost();
    if (Save().moonstone() < cost) {
        GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_NotEnoughMoonstone));
        return;
    }
    Save().DecreaseMoonstone(cost, "pet_levelup");
    m_Save->IncreaseLevel();
    // Payment and level are both changed before the first save, so neither save is made with only
    // one of them done.
    Save().SaveCore();
    Save().SaveHeros();
    InGamePopupManager::Instance().OpenLevelUpHeroPopup(m_HeroID, {this, &HeroDetailPopup::Refresh});
}

void HeroDetailPopup::OnSelectCityButtonClick() {
    InGamePopupManager::Instance().OpenSelectHeroCityPopup(
        m_HeroID, {this, [this] {
                       // The hero is read again after the choice instead of using m_HeroID. The
                       // choice may have moved this hero into or out of the city being played, and
                       // the one to reload is whoever stands there now.
                       const std::string hero = Save().GetCityHero(Save().currentCityID());
                       InGameManager::Instance().StartRoutine(ReloadCityHero(hero));
                       Refresh();
                   }});
}
