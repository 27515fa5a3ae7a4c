#include "game/collections/dungeon/DungeonKaijuCardSelectPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collections/CardSortOrders.h"
#include "game/collections/CardUI.h"
#include "game/collections/dungeon/DungeonAssignedKaijuCardToggle.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(DungeonKaijuCardSelectPopup)

namespace {
using CardPtr = std::shared_ptr<KaijuCardSave>;
constexpr int k_ComparerCount = 5;
}  // namespace

void DungeonKaijuCardSelectPopup::OnCreated() {
    BasePopup::OnCreated();
    for (const auto& toggle : assignedCardsToggleRoot->GetAllInChildren<DungeonAssignedKaijuCardToggle>()) {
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

std::vector<std::string>& DungeonKaijuCardSelectPopup::deck() const {
    return Save().GetDungeon(m_DungeonID)->kaijuCardIDList;
}

void DungeonKaijuCardSelectPopup::Load(int batchSize) {
    m_LoadCoro.Stop();
    m_LoadCoro = StartRoutine(LoadCoro(batchSize));
}

Routine DungeonKaijuCardSelectPopup::LoadCoro(int batchSize) {
    const CardSortOrder& order = SortOrders()[static_cast<size_t>(m_ComparerIndex)];
    sortText->SetTextId(order.nameTextID);
    decisionPanel->SetActive(false);
    for (size_t slot = 0; slot < m_AssignedKaijuCardToggleArray.size() && slot < deck().size(); ++slot) {
        m_AssignedKaijuCardToggleArray[slot]->Init(deck()[slot], static_cast<int>(slot), *this);
    }

    std::vector<CardPtr> owned;
    for (const auto& [id, card] : Save().GetKaijuCards()) {
        if (card->own()) owned.push_back(card);
    }
    std::ranges::sort(owned, order.comparer);
    const auto showDetail = Handler<std::string>(this, [this](const std::string& id) { ShowDetail(id); });
    for (size_t index = 0; index < owned.size(); ++index) {
        Ref<CardUI>& view = m_CardUIs[owned[index]->cardID];
        if (!view) {
            view = Instantiate<CardUI>(kaijuCardItemPrefab, ownCardGridTransform.Get());
            view->Object().SetName(owned[index]->cardID);
        }
        view->Init(owned[index]->cardID, showDetail, true);
        view->cityObject->SetActive(false);
        view->newImage->SetActive(false);
        view->arrow->SetActive(false);
        if (view->Object().Parent() != ownCardGridTransform.Get()) view->Object().SetParent(ownCardGridTransform.Get());
        view->Object().SetSiblingIndex(static_cast<int>(index));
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
    if (!card) return;
    const KaijuCardData& data = card->data();
    selectedCardPanel->SetActive(true);
    selectCardUi->Init(cardID, {}, true);
    selectedCardNameText->SetText(card->nameText());
    selectedCardSkillText->SetText(KaijuCardSave::BuildSkillText(cardID, card->level));
    CardUI::ShowBuffTarget(selectedCardBuffTargetImage1, data.applyTarget);
    CardUI::ShowBuffTarget(selectedCardBuffTargetImage2, data.applyTarget2);
    selectedCardSkillLayoutGroup->RebuildLayout();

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

void DungeonKaijuCardSelectPopup::OnAssignButton() {
    if (std::ranges::find(deck(), m_SelectedKaijuCardId) != deck().end()) {
        currentCityEquip.ClearEquipTempLog();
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
    const auto slot = std::ranges::find(deck(), std::string());
    if (slot == deck().end()) {
        currentCityEquip.ClearEquipTempLog();
        return false;
    }
    *slot = m_SelectedKaijuCardId;
    SendEquipLog();
    Load(1);
    return true;
}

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
        if (slot == m_SelectedKaijuCardId) slot.clear();
    }
    deck().at(static_cast<size_t>(index)) = m_SelectedKaijuCardId;
    SendEquipLog();
    Load(1);
}

void DungeonKaijuCardSelectPopup::OnClickSort() {
    m_ComparerIndex = (m_ComparerIndex + 1) % k_ComparerCount;
    Load(20);
}

void DungeonKaijuCardSelectPopup::CancelEvent() {
    currentCityEquip.ClearEquipTempLog();
    Save().SaveDungeons();
    BasePopup::CancelEvent();
    if (IsActiveInHierarchy()) selectedCardPanel->SetActive(false);
}
