/*
 * Draws one entry of the hero list and answers its tap. Init ties the entry to a hero and to the
 * HerosPopup that made it; from then on Refresh can be called at will and picks the owned or the
 * not-owned look from the save. OnClick asks the save again, so the tap follows present ownership
 * and not the look last drawn.
 */
#include "game/collections/heroes/HeroItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/collections/heroes/HerosPopup.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(HeroItem)

namespace {
bool AreHeroPicturesAtHand() {
    return AssetBundleLoader::IsCached(MetaData::k_HeroIconsAssetBundleFileName);
}
}  // namespace

void HeroItem::Init(std::string heroID, HerosPopup& herosPopup) {
    m_HeroID = std::move(heroID);
    m_HerosPopup = &herosPopup;
    Refresh();
}

void HeroItem::Refresh() {
    // Init calls Refresh, so the button is fetched on first use; the check also keeps the click
    // handler from being added again at later refreshes.
    if (!m_Button) {
        m_Button = Get<Button>();
        m_Button->onClick.Add(this, &HeroItem::OnClick);
    }
    if (Save().ContainsHero(m_HeroID)) {
        ShowOwned();
    } else {
        ShowNotOwned();
    }
    m_Button->SetInteractable(!HerosPopup::IsHeroSelectionTutorial() || m_HeroID == MetaData::k_HeroID_Pellumin66);
}

void HeroItem::ShowOwned() {
    const auto hero = Save().GetHero(m_HeroID);
    deactiveObject->SetActive(false);
    heroImage->SetSprite(GlobalUI::Instance().GetSprite_Hero(m_HeroID));
    heroName->SetText(ToGameText(hero->data().nameTextID));
    // A cityID with no row in the city table yields null, and the whole city group is then hidden.
    const auto city = GameData::Instance().cities.GetOrDefault(hero->cityID);
    cityObject->SetActive(city != nullptr);
    if (city) {
        cityFlagImage->SetSprite(GlobalUI::Instance().GetSprite(city->countryCode));
        cityName->SetText(city->cityCode);
    }
    newImage->SetActive(Save().ContainsHeroNewMark(m_HeroID));
    // Having exactly the cost is enough: at a cost of 50 the arrow shows with 50 moonstone and not
    // with 49.
    arrowObject->SetActive(!hero->isMaxLevel() && Save().moonstone() >= hero->levelUpCost());
}

void HeroItem::ShowNotOwned() {
    deactiveObject->SetActive(true);
    cityObject->SetActive(false);
    const bool atHand = AreHeroPicturesAtHand();
    heroImage->SetSprite(atHand ? GlobalUI::Instance().GetSprite_Hero(m_HeroID) : emptyHero);
    heroName->SetText(atHand ? ToGameText(GameData::Instance().heros.at(m_HeroID)->nameTextID) : std::string());
    newImage->SetActive(false);
    arrowObject->SetActive(false);
}

void HeroItem::OnClick() {
    auto& popups = InGamePopupManager::Instance();
    if (Save().ContainsHero(m_HeroID)) {
        popups.OpenHeroDetailPopup(m_HeroID, {m_HerosPopup.Get(), &HerosPopup::Refresh});
    } else if (AreHeroPicturesAtHand()) {
        popups.OpenHeroDetailPreviewPopup(m_HeroID);
    }
}
