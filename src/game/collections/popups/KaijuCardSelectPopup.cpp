/*
 * Runs the card collection: it lists owned and other cards, shows one in detail, and lets it be
 * assigned, raised or ground. LoadCoro rebuilds the lists and slots from the save, and is started
 * again after each change. ShowDetail sets the selected card that the button handlers work on.
 * Raising and grinding change and save the data first, then play an animation whose completion
 * handler refreshes the view. Until then m_Animating keeps the detail open and the application's
 * back event is blocked, so each way out must release both.
 */
#include "game/collections/popups/KaijuCardSelectPopup.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ads/OfferwallManager.h"
#include "game/app/ApplicationManager.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/collections/CardDeckLists.h"
#include "game/collections/CardSortOrders.h"
#include "game/collections/CardUI.h"
#include "game/collections/codex/HQCollectionDetailPanel.h"
#include "game/collections/popups/AssignedKaijuCardToggle.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(KaijuCardSelectPopup)

namespace {
using CardPtr = std::shared_ptr<KaijuCardSave>;

// The group stays active but invisible. Opacity alone would leave it catching taps, so its input
// is switched off too.
void SetTaps(const Ref<Group>& group, bool takesTaps) {
    group->SetOpacity(takesTaps ? 1.0f : 0.0f);
    group->interactable = takesTaps;
    group->blocksInput = takesTaps;
}
}  // namespace

void KaijuCardSelectPopup::OnCreated() {
    PausingPopup::OnCreated();
    for (const Ref<AssignedKaijuCardToggle>& toggle :
         assignedCardsToggleRoot->GetAllInChildren<AssignedKaijuCardToggle>()) {
        // The order of the children is the slot order: LoadCoro gives entry n of this array entry
        // n of the deck.
        m_AssignedKaijuCardToggleArray.push_back(toggle.Get());
    }
    assignButton->onClick.Add(this, &KaijuCardSelectPopup::OnAssignButton);
    enchantButton->onClick.Add(this, &KaijuCardSelectPopup::OnClickEnchantButton);
    grindButton->onClick.Add(this, &KaijuCardSelectPopup::OnClickGrindButton);
    sortButton->onClick.Add(this, &KaijuCardSelectPopup::OnClickSort);
    showCodexButton->onClick.Add(this, &KaijuCardSelectPopup::OnClickShowCodex);
    shopButton->onClick.Add(this, &KaijuCardSelectPopup::OnShopButton);
    currentCityEquip.ClearEquipTempLog();
    anotherCityEquip.ClearEquipTempLog();
}

void KaijuCardSelectPopup::Init(const PopupInfo& popupInfo) {
    PausingPopup::Init(popupInfo);
    m_Animating = false;
    selectedCardPanel->SetActive(false);
    Load(1);
    scrollRect->ScrollToStart();
    tutorialObject->SetActive(TutorialManager::Instance().isRunning());
    shopButton->SetInteractable(!TutorialManager::Instance().isRunning());
    OfferwallManager::RequestPlacement(OfferwallPlacement::CardSet_Enter);
}

// The lists

void KaijuCardSelectPopup::Load(int batchSize) {
    // Two loads running at once would both be binding and moving the same views, so the earlier
    // one is stopped first.
    m_LoadCoro.Stop();
    m_LoadCoro = StartRoutine(LoadCoro(batchSize));
}

// Spreads the binding of cards over frames. The batch size is how many cards are bound between
// waits and must not be zero: with 1 it waits after each card, with 20 and 45 cards after the 20th
// and the 40th. The count runs on from the owned cards into the others.
Routine KaijuCardSelectPopup::LoadCoro(int batchSize) {
    const CityData& city = Save().currentCity()->data();
    currentPowderText->SetText(FormatNumber(Save().powder()));
    sortText->SetTextId(ComparerName(m_ComparerIndex));
    flagImage->SetSprite(GlobalUI::Instance().GetSprite(city.countryCode));
    cityNameText->SetTextId(city.nameTextID);
    // Any load ends the choice of a slot: the panel closes here and Init below stops the slots
    // waiting.
    decisionPanel->SetActive(false);

    const std::vector<std::string>& deck = Save().GetDispatchedKaijuCards();
    for (size_t slot = 0; slot < m_AssignedKaijuCardToggleArray.size() && slot < deck.size(); ++slot) {
        m_AssignedKaijuCardToggleArray[slot]->Init(deck[slot], static_cast<int>(slot), *this);
    }

    const auto showDetail = Handler<std::string>(this, [this](const std::string& id) { ShowDetail(id); });
    const std::vector<CardPtr> owned = SortedOwnedCards(m_ComparerIndex);
    int bound = 0;
    for (size_t index = 0; index < owned.size(); ++index) {
        CardUI& view = CardViewOf(m_CardUIs, owned[index]->cardID, kaijuCardItemPrefab, *ownCardGridTransform);
        view.Init(owned[index]->cardID, showDetail, true);
        PlaceCardView(view, *ownCardGridTransform, static_cast<int>(index));
        if (++bound % batchSize == 0) co_await NextFrame();
    }
    currentCountText->SetText(FormatNumber(static_cast<int64_t>(owned.size())));
    totalCountText->SetText(FormatNumber(static_cast<int64_t>(GameData::Instance().kaijuCards.size())));
    // Without the cards bundle in the cache the load ends here, with only the owned cards bound.
    if (!AssetBundleLoader::IsCached(MetaData::k_CardsAssetBundleFileName)) co_return;

    std::vector<std::string> others;
    for (const auto& [id, data] : GameData::Instance().kaijuCards) {
        const CardPtr card = Save().GetKaijuCard(id);
        // A card counts as not owned both when the save has no entry for it and when its entry
        // says so.
        if (!card || !card->own()) others.push_back(id);
    }
    // The chosen sort order applies to the owned cards; these keep one fixed order.
    std::ranges::sort(others, OwnCardComparer{});
    for (const std::string& cardID : others) {
        CardUI& view = CardViewOf(m_CardUIs, cardID, kaijuCardItemPrefab, *otherCardGridTransform);
        view.Init(cardID, showDetail, true);
        // A card ground since the last look still stands among the owned ones.
        if (view.Object().Parent() == ownCardGridTransform.Get()) {
            view.Object().SetParent(otherCardGridTransform.Get());
            view.Object().SetSiblingIndex(0);
        }
        if (++bound % batchSize == 0) co_await NextFrame();
    }
    // Comes last, when both grids have received their cards.
    Widget::Of(*ownCardGridTransform->Parent())->RebuildLayout();
}

void KaijuCardSelectPopup::OnClickSort() {
    m_ComparerIndex = NextComparerIndex(m_ComparerIndex);
    // Sorting binds 20 cards between waits, where the other loads bind one.
    Load(20);
}

// The detail

void KaijuCardSelectPopup::ShowDetail(const std::string& cardID) {
    const CardPtr card = Save().GetKaijuCard(cardID);
    if (!card) return;
    // Both the id and the entry are kept. Steps that run after a question look the card up again
    // by id, while ChangeCard and the first taps use the entry.
    m_SelectedKaijuCardId = cardID;
    m_SelectedCard = card;
    showCodexButton->SetActive(!card->data().monsterType.empty());
    selectedCardPanel->SetActive(true);
    ShowCardDetailFace(*card, *selectCardUi, *selectedCardNameText, *selectedCardSkillText,
                       selectedCardBuffTargetImage1, selectedCardBuffTargetImage2, *selectedCardSkillLayoutGroup);
    selectedCardCurrentPowderText->SetText(FormatNumber(Save().powder()));
    ShowEnchantButton(*card);

    // A card posted to another city is not in this deck, so it is offered for assignment, which
    // moves it here.
    const bool isInDeck = card->cityID == Save().currentCityID();
    assignButtonText->SetTextId(isInDeck ? "Deallocate" : "Assign");
    assignOnObject->SetActive(!isInDeck);
    assignOffObject->SetActive(isInDeck);

    // CancelEvent refuses to close while this object is active, so showing a detail is what lets
    // the player leave during the lesson.
    if (tutorialObject->IsActive()) {
        tutorialObject->SetActive(false);
        TutorialManager::Instance().Trigger(MetaData::k_TutorialTriggerType_SelectCard, 0);
    }
    // The detail of a card that is not owned can be read, but its three action buttons are hidden
    // and take no taps.
    for (const auto& group : {assignButtonCanvasGruop, grindButtonCanvasGruop, enchantButtonCanvasGruop}) {
        SetTaps(group, card->own());
    }
}

// Sets the button for three cases. With 300 powder and a cost of 500 the cost takes the off
// colour, the arrow goes and the button is dimmed; with 500 all is on. At the top level the cost
// gives way to the maximum text and the arrow goes, but the button is not dimmed.
void KaijuCardSelectPopup::ShowEnchantButton(const KaijuCardSave& card) {
    const int64_t cost = card.enchantCost();
    const bool isMax = card.isMaxLevel();
    const bool affordable = Save().powder() >= cost;
    const bool evolves = card.isNextLevelEvolution();
    // First, as the look colours every text on the button and the cost has a colour of its own.
    (evolves ? evolutionButtonSprite : enchantButtonSprite).ApplyTo(*enchantButton);
    enchantButtonArrowImage->SetSprite(evolves ? evolutionArrowSprite : enchantArrowSprite);
    enchantButtonCostText->SetText(isMax ? ToGameText(MetaData::k_TextID_Max) : FormatNumber(cost));
    enchantButtonCostText->color = affordable ? enchantButtonCostTextOnColor : enchantButtonCostTextOffColor;
    enchantButtonArrowImage->SetEnabled(affordable && !isMax);
    enchantButton->SetDimmed(!affordable && !isMax);
    enchantButtonText->SetTextId(evolves ? "CardPopup_Evolve" : "CardPopup_Enchant");
}

void KaijuCardSelectPopup::HideDetail() {
    // While an animation runs the panel stays; OnEnchantComplete or OnGrindComplete settles it.
    if (!m_Animating) selectedCardPanel->SetActive(false);
}

// The deck

void KaijuCardSelectPopup::OnAssignButton() {
    const CardPtr card = Save().GetKaijuCard(m_SelectedKaijuCardId);
    if (!card || !card->own()) return HideDetail();
    const std::string cityID = Save().currentCityID();
    if (card->cityID == cityID) {
        currentCityEquip.ClearEquipTempLog();
        currentCityEquip.SetBeforeEquipLog("2", Save().GetDispatchedKaijuCards());
        // The link has two ends, the city's list and the card's own city. The city is reached
        // through the card, so its list is cleared first.
        card->city()->RemoveCard(card->cardID);
        card->UnsetCity();
        SaveDeck();
        Load(1);
        currentCityEquip.SetAfterEquipLog(cityID, "");
    } else if (AssignToEmptySlot()) {
        Load(1);
    } else {
        SelectOne();
    }
    selectedCardPanel->SetActive(false);
}

bool KaijuCardSelectPopup::AssignToEmptySlot() {
    const std::vector<std::string>& deck = Save().GetDispatchedKaijuCards();
    currentCityEquip.SetBeforeEquipLog("1", deck);
    // Free slots are empty strings in the deck: in {a, empty, b, empty} the card goes to index 1.
    const auto slot = std::ranges::find(deck, std::string());
    if (slot == deck.end()) {
        // Nothing was changed, so the log just begun is dropped; ChangeCard begins its own if the
        // player picks a slot.
        currentCityEquip.ClearEquipTempLog();
        anotherCityEquip.ClearEquipTempLog();
        return false;
    }
    // Copied before SetCity gives the card its new city, as the log afterwards needs the old one.
    // Empty means the card was in no city.
    const std::string otherCityID = m_SelectedCard->cityID;
    if (!otherCityID.empty()) anotherCityEquip.SetBeforeEquipLog("2", m_SelectedCard->city()->kaijuCardIDList);
    const std::string cityID = Save().currentCityID();
    m_SelectedCard->SetCity(cityID, static_cast<int>(slot - deck.begin()));
    currentCityEquip.SetAfterEquipLog(cityID, "");
    anotherCityEquip.SetAfterEquipLog(otherCityID, "");
    SaveDeck();
    return true;
}

// Starts the choice of a slot. Each toggle now answers a tap with ChangeCard, until the next load
// resets it.
void KaijuCardSelectPopup::SelectOne() {
    scrollRect->ScrollToStart();
    decisionPanel->SetActive(true);
    decisionCardUi->Init(m_SelectedKaijuCardId, {}, false);
    for (AssignedKaijuCardToggle* toggle : m_AssignedKaijuCardToggleArray) toggle->ShakeCard();
}

void KaijuCardSelectPopup::ChangeCard(int index) {
    // If the card is no longer owned, the load alone ends the choice and leaves the deck as it
    // was.
    if (!m_SelectedCard || !m_SelectedCard->own()) return Load(1);
    const std::string cityID = Save().currentCityID();
    currentCityEquip.ClearEquipTempLog();
    currentCityEquip.SetBeforeEquipLog("3", Save().GetDispatchedKaijuCards());
    // Moving a card between slots of the same city leaves no other city to log.
    const std::string otherCityID = m_SelectedCard->cityID == cityID ? std::string() : m_SelectedCard->cityID;
    anotherCityEquip.ClearEquipTempLog();
    if (!otherCityID.empty()) anotherCityEquip.SetBeforeEquipLog("2", m_SelectedCard->city()->kaijuCardIDList);
    m_SelectedCard->SetCity(cityID, index);
    SaveDeck();
    Load(1);
    currentCityEquip.SetAfterEquipLog(cityID, "");
    anotherCityEquip.SetAfterEquipLog(otherCityID, "");
}

// Cards and cities are stored apart and each holds one end of the assignment, so saving just one
// could leave them disagreeing.
void KaijuCardSelectPopup::SaveDeck() {
    Save().SaveKaijuCards();
    Save().SaveCities();
}

// Enchant and evolution

void KaijuCardSelectPopup::OnClickEnchantButton() {
    const CardPtr card = m_SelectedCard;
    if (!card || !card->own()) return;
    if (card->isMaxLevel()) return GlobalUI::Instance().ShowCommonToast(ToGameText("CardPopup_AlreadyMaxLevel"));
    // Read before the level rises; afterwards the same call would speak of the level after that,
    // and the wrong animation could play.
    const bool evolves = card->isNextLevelEvolution();
    const auto confirmed = Callback(this, [this, evolves] {
        if (!ProcessCardLevelUp()) return;
        cardDetailAnimator->SetTrigger(evolves ? "Evolution" : "Enchant");
    });
    InGamePopupManager& popups = InGamePopupManager::Instance();
    if (evolves) {
        popups.OpenCardEvolutionConfirmPopup(card->cardID, confirmed);
    } else {
        popups.OpenCardEnchantConfirmPopup(card->cardID, confirmed);
    }
}

// Pays for the level and stores it before the animation starts, so leaving midway loses nothing.
// False means nothing was changed and no animation should play.
bool KaijuCardSelectPopup::ProcessCardLevelUp() {
    // Worked out again here: the card may have changed while the question was on screen.
    const CardPtr card = Save().GetKaijuCard(m_SelectedKaijuCardId);
    if (!card || !card->own() || card->isMaxLevel()) return false;
    const int64_t cost = card->enchantCost();
    if (Save().powder() < cost) {
        GlobalUI::Instance().ShowCommonToast(ToGameText("CardPopup_NotEnough"));
        return false;
    }
    Save().DecreasePowder(cost);
    card->LevelUp();
    Save().SaveCore();
    Save().SaveKaijuCards();
    // An evolution may add its monster to the codex, which a kill before the next full save would lose.
    Save().SaveCollection();
    // Released by OnEnchantComplete, or by FinishPendingAnimation if the popup is cancelled first.
    m_Animating = true;
    ApplicationManager::Instance().blockBackEvent = true;
    // The card has already been raised, so going from 4 to 5 reads 5 here and the earlier level is
    // one less.
    enchantResultBeforeLevelText->SetText(FormatGameText("Level", card->level - 1));
    enchantResultAfterLevelText->SetText(FormatGameText("Level", card->level));
    return true;
}

void KaijuCardSelectPopup::OnUpdatePowerText() {
    // The save already holds the new amount; this only brings both texts up to it.
    currentPowderText->SetText(FormatNumber(Save().powder()));
    selectedCardCurrentPowderText->SetText(FormatNumber(Save().powder()));
}

void KaijuCardSelectPopup::OnEnchantComplete() {
    m_Animating = false;
    ApplicationManager::Instance().blockBackEvent = false;
    Load(1);
    // Shown again so that the level, the skill and the next cost are those of the raised card.
    ShowDetail(m_SelectedKaijuCardId);
}

// Grinding

void KaijuCardSelectPopup::OnClickGrindButton() {
    const CardPtr card = m_SelectedCard;
    if (!card || !card->own()) return;
    const std::string description = FormatGameText("CardPopup_GrindConfirm", card->level, card->nameText());
    // This amount is for the question only; CardGrind works out what is really paid.
    m_GrindResult = card->grindReward();
    InGamePopupManager::Instance().OpenCardGrindConfirmPopup(card->cardID, description, std::to_string(m_GrindResult),
                                                             {this, &KaijuCardSelectPopup::AskGrindAgain});
}

void KaijuCardSelectPopup::AskGrindAgain() {
    const CardPtr card = Save().GetKaijuCard(m_SelectedKaijuCardId);
    if (!card || !card->own()) return;
    // A card of the lowest grade at level 1 is ground without a second question. At level 5 it
    // gets the level warning, and a card of another grade gets the grade warning at any level.
    const bool isCommon = card->data().gradeID == MetaData::k_CardGradeID_1;
    if (isCommon && card->level == 1) return CardGrind();
    const std::string warning =
        isCommon ? FormatGameText("CardPopup_GrindLevelWarning", card->level)
                 : FormatGameText("CardPopup_GrindGradeWarning", ToGameText(card->grade().gradeNameTextID));
    InGamePopupManager::Instance().OpenCardGrind2ndConfirmPopup(warning, {this, &KaijuCardSelectPopup::CardGrind});
}

void KaijuCardSelectPopup::CardGrind() {
    // Worked out again: a card already ground, or raised meanwhile, must not pay what the question said.
    const CardPtr card = Save().GetKaijuCard(m_SelectedKaijuCardId);
    if (!card || !card->own()) return;
    // Read before GrindKaijuCard, so the reward is that of the card as it stood. The toast in
    // OnGrindComplete shows the same number.
    m_GrindResult = card->grindReward();
    Save().GrindKaijuCard(card->cardID);
    Save().IncreasePowder(m_GrindResult);
    Save().SaveCore();
    SaveDeck();
    m_Animating = true;
    ApplicationManager::Instance().blockBackEvent = true;
    cardDetailAnimator->SetTrigger("Grind");
}

void KaijuCardSelectPopup::OnGrindComplete() {
    m_Animating = false;
    ApplicationManager::Instance().blockBackEvent = false;
    // The load would move this view only on reaching its card, and not at all without the cached
    // bundle, so it is moved at once.
    if (const Ref<CardUI> view = m_CardUIs[m_SelectedKaijuCardId]) {
        view->Object().SetParent(otherCardGridTransform.Get());
        view->Object().SetSiblingIndex(0);
    }
    Load(1);
    selectedCardPanel->SetActive(false);
    GlobalUI::Instance().ShowCommonToast(FormatGameText("CardPopup_GrindResult", m_GrindResult));
}

void KaijuCardSelectPopup::OnClickShowCodex() {
    if (!m_SelectedCard) return;
    // A card with evolution data opens the codex at the monster of its present step, any other at
    // its base monster.
    const KaijuCardEvolutionData* step = m_SelectedCard->evolutionData();
    codexDetailPanel->SetActive(true);
    codexDetailPanel->Init(step ? step->codexMonsterID : m_SelectedCard->data().monsterType);
}

void KaijuCardSelectPopup::OnShopButton() {
    // A lesson under way keeps the player in the collection, as it does at the cross.
    if (TutorialManager::Instance().isRunning()) return;
    MainCanvasManager::Instance().ShowFastShop(false, false);
}

// Closing

void KaijuCardSelectPopup::FinishPendingAnimation() {
    if (!m_Animating) return;
    m_Animating = false;
    ApplicationManager::Instance().blockBackEvent = false;
}

void KaijuCardSelectPopup::CancelEvent() {
    if (tutorialObject->IsActive()) return;
    FinishPendingAnimation();
    if (codexDetailPanel->IsActive()) codexDetailPanel->OnClose();
    PausingPopup::CancelEvent();
    // The new marks are cleared only while the popup is still active and the cancel count stands
    // at 1, so repeated cancels do not repeat the work.
    if (!IsActiveInHierarchy() || m_CancelEventCalledCount != 1) return;
    selectedCardPanel->SetActive(false);
    Save().RemoveKaijuCardNewMarks();
    MainCanvasManager::Instance().UpdateCardNewMark();
    Save().SaveKaijuCardNewMarks();
}
