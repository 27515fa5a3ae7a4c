/*
 * Runs the hero list popup: it builds the entries, sells random heroes for moonstone and holds the
 * player to one hero during the selection lesson. Init runs Load, which adds missing entries, and
 * then Refresh, which redraws the price, the entries and the lesson lock. Refresh also goes as a
 * callback to the popups opened from here and from the entries, so it may be called again at odd
 * moments. A draw goes from OnLotsButtonClick, which checks the price, to HeroLots, which pays and
 * grants.
 */
#include "game/collections/heroes/HerosPopup.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collections/heroes/GainHeroPopup.h"
#include "game/collections/heroes/HeroDetailPopup.h"
#include "game/collections/heroes/HeroItem.h"
#include "game/collections/heroes/SelectHeroCityPopup.h"
#include "game/core/EventManager.h"
#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(HerosPopup)

bool HerosPopup::IsHeroSelectionTutorial() {
    // True only between the ends of two tutorials. HeroItem and SelectHeroCityPopup ask this too,
    // so a change here moves their locks as well.
    return Save().IsFinishedTutorial(MetaData::k_TutorialID_Hero) &&
           !Save().IsFinishedTutorial(MetaData::k_TutorialID_SelectHero);
}

void HerosPopup::OnCreated() {
    PausingPopup::OnCreated();
    lotsButton->onClick.Add(this, &HerosPopup::OnLotsButtonClick);
    Events().onChangeMoonstone.Add(this, &HerosPopup::RefreshMoonstone);
}

void HerosPopup::OnEnabled() {
    contentScrollRect->ScrollToStart();
    tutorialObject->SetActive(false);
}

void HerosPopup::OnDisabled() {
    // The marks go when the list closes and not when it opens, since the entries read them at each
    // refresh while the player is looking.
    Save().RemoveHeroNewMarks();
    Save().SaveHeroNewMarks();
    PausingPopup::OnDisabled();
}

void HerosPopup::Init(const PopupInfo& popupInfo) {
    PausingPopup::Init(popupInfo);
    Load();
    Refresh();
}

void HerosPopup::CancelEvent() {
    // The lesson keeps the list open until its hero has a city.
    if (IsHeroSelectionTutorial() && !cancelButton->IsInteractable()) return;
    PausingPopup::CancelEvent();
}

void HerosPopup::Load() {
    for (const auto& [heroID, data] : GameData::Instance().heros) {
        if (data->shopBuy && !Save().ContainsHero(heroID)) continue;
        // Load runs at each Init and keeps earlier entries, so this adds only what is missing,
        // such as a shop hero bought since.
        if (std::ranges::any_of(m_HeroItemList, [&](const auto& item) { return item->heroID() == heroID; })) continue;
        auto item = Instantiate<HeroItem>(heroItemPrefab, contentTransform.Get());
        m_HeroItemList.push_back(item);
        item->Init(heroID, *this);
        // Owned shop heroes stand before the drawable ones.
        if (data->shopBuy) item->Object().SetSiblingIndex(0);
    }
    contentScrollRect->ScrollToStart();
}

void HerosPopup::Refresh() {
    if (!IsActive()) return;
    RefreshMoonstone();
    for (const auto& item : m_HeroItemList) item->Refresh();
    SetTutorialLock(IsHeroSelectionTutorial());
}

// Sets every control from the one flag, so a Refresh after the lesson undoes the lock. The entries
// limit their own taps in HeroItem::Refresh.
void HerosPopup::SetTutorialLock(bool locked) {
    m_IsLocked = locked;
    tutorialObject->SetActive(locked);
    lotsButton->SetInteractable(!locked);
    cancelButton->SetInteractable(!locked);
    contentScrollRect->SetEnabled(!locked);
    if (locked) PointAtFirstHero();
}

void HerosPopup::OnLateFrame() {
    // The list may still be laying itself out; and a popup opened over it has the player's attention.
    tutorialObject->SetActive(m_IsLocked && !IsCovered());
    if (tutorialObject->IsActive()) PointAtFirstHero();
}

bool HerosPopup::IsCovered() const {
    const auto& popups = InGamePopupManager::Instance();
    // These are the popups that hide the pointer; another one opened over the list must be added
    // here. All five references must be set, as they are used without a null check.
    const BasePopup* above[] = {popups.heroDetailPopup.Get(), popups.heroDetailPreviewPopup.Get(),
                                popups.selectHeroCityPopup.Get(), popups.levelUpHeroPopup.Get(),
                                popups.gainHeroPopup.Get()};
    return std::ranges::any_of(above, [](const BasePopup* popup) { return popup->IsActive(); });
}

void HerosPopup::PointAtFirstHero() const {
    for (const auto& item : m_HeroItemList) {
        // The lesson's hero is found by ID, because shop heroes may stand before it on screen.
        if (item->heroID() == MetaData::k_HeroID_Pellumin66) {
            tutorialObject->SetScreenPosition(item->Get<Widget>()->ScreenRect().Center());
        }
    }
}

void HerosPopup::RefreshMoonstone() {
    // The moonstone event can arrive while the popup is closed; Init redraws everything at the
    // next opening.
    if (!IsActive()) return;
    moonstoneCountText->SetText(FormatNumber(Save().moonstone()));
    const int drawable = static_cast<int>(
        std::ranges::count_if(GameData::Instance().heros, [](const auto& row) { return !row.second->shopBuy; }));
    // Shop heroes are left out of the total: with 12 drawable heroes the button stays at a count
    // of 11, and at 12 it gives way to the other description.
    const bool canDraw = Save().GetLotsHeroCount() < drawable;
    descriptionText->SetText(ToGameText(canDraw ? MetaData::k_TextID_Hero_Lots : MetaData::k_TextID_Hero_Max));
    lotsButton->SetActive(canDraw);
    if (!canDraw) return;
    const int64_t cost = Save().GetHeroLotsCost();
    lotsCostText->SetText(std::to_string(cost));
    const bool isShort = Save().moonstone() < cost;
    lotsCostText->color = isShort ? costNotEnoughColor : costNormalColor;
    // Dimmed but not disabled, so that a tap still reaches OnLotsButtonClick and its toast.
    lotsButton->SetDimmed(isShort);
}

void HerosPopup::ShowMoonstoneAni() {
    moonstoneAnimator->SetTrigger("Active");
}

void HerosPopup::OnLotsButtonClick() {
    if (Save().moonstone() < Save().GetHeroLotsCost()) {
        GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_NotEnoughMoonstone));
        return;
    }
    HeroLots();
}

// Picks the hero without granting it; an empty string means there is none to draw. While a
// tutorial runs the choice is fixed, otherwise each drawable hero not yet owned is a candidate.
std::string HerosPopup::DrawHeroID() {
    if (TutorialManager::Instance().isRunning()) {
        return Save().ContainsHero(MetaData::k_HeroID_Pellumin66) ? std::string() : MetaData::k_HeroID_Pellumin66;
    }
    std::vector<std::string> candidates;
    for (const auto& [heroID, data] : GameData::Instance().heros) {
        if (!data->shopBuy && !Save().ContainsHero(heroID)) candidates.push_back(heroID);
    }
    return RandomChoice(candidates).value_or(std::string());
}

void HerosPopup::HeroLots() {
    // With every drawable hero owned there is nothing to sell: refuse before anything is charged.
    const std::string heroID = DrawHeroID();
    if (heroID.empty()) return RefreshMoonstone();

    // The balance is not checked here, so callers must do it first. Payment and hero are both in
    // the save before the popup opens, which leaves that popup only to show the result.
    Save().DecreaseMoonstone(Save().GetHeroLotsCost(), "pet_lots");
    Save().AddHero(heroID, "pet_lots");
    Save().SaveCore();
    Save().SaveHeros();
    InGamePopupManager::Instance().OpenGainHeroPopup(heroID, {this, &HerosPopup::Refresh});
    Events().onHeroGet.Raise();
}
