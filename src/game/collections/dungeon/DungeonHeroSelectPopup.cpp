/*
 * Lets the player pick a dungeon's hero. Init copies the saved hero into m_HeroID, Load builds the
 * tiles and Refresh draws the choice. Taps change only that copy, followed by another Refresh;
 * closing by OK or cancel writes it back to the dungeon and saves.
 */
#include "game/collections/dungeon/DungeonHeroSelectPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collections/dungeon/DungeonHeroItem.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/records/UserItemEquipChange.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(DungeonHeroSelectPopup)

void DungeonHeroSelectPopup::OnCreated() {
    BasePopup::OnCreated();
    m_HeroItemList.clear();
    noHeroItemButton->onClick.Add(this, &DungeonHeroSelectPopup::DeselectHero);
}

void DungeonHeroSelectPopup::OnEnabled() {
    BasePopup::OnEnabled();
    contentScrollRect->ScrollToStart();
}

void DungeonHeroSelectPopup::Init(const PopupInfo& popupInfo) {
    // The dungeon id must be set first, as the saved hero is found by it; at() throws if the popup
    // was opened without one.
    m_DungeonID = popupInfo.paramArray.at(0);
    m_HeroID = Save().GetDungeon(m_DungeonID)->heroID;
    Load();
    Refresh();
    BasePopup::Init(popupInfo);
}

void DungeonHeroSelectPopup::Load() {
    for (const auto& [heroID, hero] : GameData::Instance().heros) {
        if (hero->shopBuy && !Save().ContainsHero(heroID)) continue;
        // Tiles outlive a closing, so a later Init adds only the missing ones, such as a shop hero
        // bought in between.
        if (std::ranges::any_of(m_HeroItemList, [&](const auto& item) { return item->heroID() == heroID; })) continue;
        Ref<DungeonHeroItem> item = Instantiate<DungeonHeroItem>(heroItemPrefab, contentTransform.Get());
        item->Object().SetName(heroID);
        item->Init(heroID, *this);
        // Each shop hero goes to the very front, so of two added in turn the later one stands
        // first.
        if (hero->shopBuy) item->Object().SetSiblingIndex(0);
        m_HeroItemList.push_back(item);
    }
    // New tiles are appended behind the choice of no hero, so it is moved back to the end after
    // each load.
    noHeroItemButton->Object().SetSiblingIndex(contentTransform->ChildCount() - 1);
    contentScrollRect->ScrollToStart();
}

void DungeonHeroSelectPopup::Refresh() {
    const bool none = m_HeroID.empty();
    selectHeroText->SetActive(none);
    noHeroSelectedObject->SetActive(none);
    selectedHeroObject->SetActive(!none);
    if (!none) {
        // A chosen hero must be both in the table and in the save, for both lookups are used
        // without a check.
        const HeroData& hero = *GameData::Instance().heros.at(m_HeroID);
        const int level = Save().GetHero(m_HeroID)->level;
        heroImage->SetSprite(GlobalUI::Instance().GetSprite_Hero(m_HeroID));
        nameText->SetTextId(hero.nameTextID);
        descriptionText->SetTextId(hero.descriptionTextID);
        levelText->SetText(FormatGameText("Level", level));
        dpsText->SetText(Save().GetHeroDpsText(m_HeroID, level));
        effectText->SetText(Save().GetHeroEffectText(m_HeroID, level));
    }
    for (const Ref<DungeonHeroItem>& item : m_HeroItemList) item->Refresh(m_HeroID);
}

void DungeonHeroSelectPopup::SelectHero(const std::string& heroID) {
    // A tap on the hero already chosen changes nothing and must not be logged as a change.
    if (heroID == m_HeroID) return;
    AnalyticsLogManager::SendLog<UserItemEquipChange>([&](UserItemEquipChange& log) {
        // "1" marks a hero put where there was none, "3" one replacing another. The log is sent
        // before m_HeroID changes, since it needs the old hero as well as the new.
        log.equipchangetype = m_HeroID.empty() ? "1" : "3";
        log.SetPlayStageInfo("dungeon", m_DungeonID);
        log.UpdateSupport(m_HeroID, heroID, Save().currentCityID(), m_DungeonID);
    });
    m_HeroID = heroID;
    Refresh();
}

void DungeonHeroSelectPopup::DeselectHero() {
    // Clears only the popup's copy; the dungeon keeps its hero until SaveDungeon runs.
    m_HeroID.clear();
    Refresh();
}

void DungeonHeroSelectPopup::SaveDungeon() {
    Save().GetDungeon(m_DungeonID)->heroID = m_HeroID;
    Save().SaveDungeons();
}

void DungeonHeroSelectPopup::OkEvent() {
    SaveDungeon();
    BasePopup::OkEvent();
}

void DungeonHeroSelectPopup::CancelEvent() {
    SaveDungeon();
    BasePopup::CancelEvent();
}
