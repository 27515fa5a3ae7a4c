/*
 * Edits a dungeon's deck of monster cards directly in the save. A tapped card opens its detail,
 * whose button removes it, puts it in a free slot or, with the deck full, sets the slots shaking
 * until one is tapped. Each edit notes the deck before and after for the log, then reloads the
 * slots and the grid of owned cards over several frames. Closing saves the dungeons.
 */
#include "game/collections/dungeon/DungeonKaijuCardSelectPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collections/CardDeckLists.h"
#include "game/collections/CardUI.h"
#include "game/collections/dungeon/DungeonAssignedKaijuCardToggle.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(DungeonKaijuCardSelectPopup)

namespace {
using CardPtr = std::shared_ptr<KaijuCardSave>;
}  // namespace

void DungeonKaijuCardSelectPopup::OnCreated() {
    BasePopup::OnCreated();
    for (const auto& toggle : assignedCardsToggleRoot->GetAllInChildren<DungeonAssignedKaijuCardToggle>()) {
        // A toggle's position in this array is its slot number in the deck.
        m_AssignedKaijuCardToggleArray.push_back(toggle.Get());
    }
    assignButton->onClick.Add(this, &DungeonKaijuCardSelectPopup::OnAssignButton);
    sortButton->onClick.Add(this, &DungeonKaijuCardSelectPopup::OnClickSort);
    currentCityEquip.ClearEquipTempLog();
}

void DungeonKaijuCardSelectPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    m_DungeonID = popupInfo.paramArray.at(0);
    selectedCardPanel->SetActive(false);
    Load(1);
    scrollRect->ScrollToStart();
}

// Returns the save's own list rather than a copy, so writing to it changes the dungeon at once. An
// empty string is a free slot.
std::vector<std::string>& DungeonKaijuCardSelectPopup::deck() const {
    return Save().GetDungeon(m_DungeonID)->kaijuCardIDList;
}

void DungeonKaijuCardSelectPopup::Load(int batchSize) {
    // A load still under way is stopped first, or two of them would place cards in the same grid.
    m_LoadCoro.Stop();
    m_LoadCoro = StartRoutine(LoadCoro(batchSize));
}

// The slots are set up before the first pause, so a change to the deck shows at once while the
// grid fills behind it. The batch size must be above zero, as it is used as a divisor.
Routine DungeonKaijuCardSelectPopup::LoadCoro(int batchSize) {
    sortText->SetTextId(ComparerName(m_ComparerIndex));
    // Every load also ends a pending choice of slot: the panel closes here, and Init below makes
    // each slot's tap open its detail again.
    decisionPanel->SetActive(false);
    for (size_t slot = 0; slot < m_AssignedKaijuCardToggleArray.size() && slot < deck().size(); ++slot) {
        m_AssignedKaijuCardToggleArray[slot]->Init(deck()[slot], static_cast<int>(slot), *this);
    }

    const std::vector<CardPtr> owned = SortedOwnedCards(m_ComparerIndex);
    const auto showDetail = Handler<std::string>(this, [this](const std::string& id) { ShowDetail(id); });
    for (size_t index = 0; index < owned.size(); ++index) {
        CardUI& view = CardViewOf(m_CardUIs, owned[index]->cardID, kaijuCardItemPrefab, *ownCardGridTransform);
        view.Init(owned[index]->cardID, showDetail, true);
        // A dungeon's deck is its own: the city marks and the enchant arrow speak of the cities' cards.
        view.cityObject->SetActive(false);
        view.newImage->SetActive(false);
        view.arrow->SetActive(false);
        PlaceCardView(view, *ownCardGridTransform, static_cast<int>(index));
        // With 45 cards and a batch of 20 it pauses after the 20th and 40th, and the last five
        // come with the counts. A batch of 1 pauses after every card.
        if ((index + 1) % static_cast<size_t>(batchSize) == 0) co_await NextFrame();
    }
    currentCountText->SetText(FormatNumber(static_cast<int64_t>(owned.size())));
    totalCountText->SetText(FormatNumber(static_cast<int64_t>(GameData::Instance().kaijuCards.size())));
    Widget::Of(Object())->RebuildLayout();
}

void DungeonKaijuCardSelectPopup::ShowDetail(const std::string& cardID) {
    m_SelectedKaijuCardId = cardID;
    const CardPtr card = Save().GetKaijuCard(cardID);
    m_SelectedCard = card;
    // A card missing from the save leaves the panel as it was.
    if (!card) return;
    selectedCardPanel->SetActive(true);
    ShowCardDetailFace(*card, *selectCardUi, *selectedCardNameText, *selectedCardSkillText,
                       selectedCardBuffTargetImage1, selectedCardBuffTargetImage2, *selectedCardSkillLayoutGroup);

    // The same test as in OnAssignButton, so that the label tells what the button will do.
    const bool isInDeck = std::ranges::find(deck(), cardID) != deck().end();
    assignButtonImage->SetSprite(isInDeck ? offSprite : onSprite);
    assignButtonText->SetTextId(isInDeck ? "Deallocate" : "Assign");
    assignButtonCanvasGruop->SetActive(card->own());
}

void DungeonKaijuCardSelectPopup::HideDetail() {
    selectedCardPanel->SetActive(false);
}

void DungeonKaijuCardSelectPopup::SendEquipLog() {
    currentCityEquip.SetAfterEquipLog(Save().currentCityID(), m_DungeonID);
}

// A card in the deck is taken out; any other goes to the first free slot, or waits for the player
// to choose a slot when there is none.
void DungeonKaijuCardSelectPopup::OnAssignButton() {
    if (std::ranges::find(deck(), m_SelectedKaijuCardId) != deck().end()) {
        currentCityEquip.ClearEquipTempLog();
        // Noted before the slots change, since the log compares the deck before with the deck
        // after.
        currentCityEquip.SetBeforeEquipLog("2", deck());
        for (std::string& slot : deck()) {
            if (slot == m_SelectedKaijuCardId) slot.clear();
        }
        Load(1);
        SendEquipLog();
    } else if (!AssignToEmptySlot()) {
        SelectOne();
    }
    selectedCardPanel->SetActive(false);
}

bool DungeonKaijuCardSelectPopup::AssignToEmptySlot() {
    currentCityEquip.SetBeforeEquipLog("1", deck());
    // Finds the first free slot: in a deck of a, empty, c, empty, the card goes to index 1.
    const auto slot = std::ranges::find(deck(), std::string());
    if (slot == deck().end()) {
        // Nothing was changed, so the noted deck is dropped; ChangeCard notes its own once a slot
        // is tapped.
        currentCityEquip.ClearEquipTempLog();
        return false;
    }
    *slot = m_SelectedKaijuCardId;
    SendEquipLog();
    Load(1);
    return true;
}

// The deck is left untouched here. The shaking slots pass their next tap to ChangeCard, which
// finishes the exchange.
void DungeonKaijuCardSelectPopup::SelectOne() {
    scrollRect->ScrollToStart();
    decisionPanel->SetActive(true);
    decisionCardUi->Init(m_SelectedKaijuCardId, {}, false);
    for (DungeonAssignedKaijuCardToggle* toggle : m_AssignedKaijuCardToggleArray) toggle->ShakeCard();
}

void DungeonKaijuCardSelectPopup::ChangeCard(int index) {
    currentCityEquip.SetBeforeEquipLog("3", deck());
    // A card fills one slot at most: moving it empties the slot it came from.
    for (std::string& slot : deck()) {
        // Must come before the card is written below, or it would be wiped from its new slot too.
        // Putting d at index 1 of a, b, c gives a, d, c, and b leaves the deck.
        if (slot == m_SelectedKaijuCardId) slot.clear();
    }
    deck().at(static_cast<size_t>(index)) = m_SelectedKaijuCardId;
    SendEquipLog();
    Load(1);
}

void DungeonKaijuCardSelectPopup::OnClickSort() {
    m_ComparerIndex = NextComparerIndex(m_ComparerIndex);
    // A new order moves the whole grid, so it is laid out in batches of 20 rather than card by
    // card.
    Load(20);
}

void DungeonKaijuCardSelectPopup::CancelEvent() {
    currentCityEquip.ClearEquipTempLog();
    // The edits already stand in the save's deck, so there is nothing to copy back before saving.
    Save().SaveDungeons();
    BasePopup::CancelEvent();
    if (IsActiveInHierarchy()) selectedCardPanel->SetActive(false);
}
