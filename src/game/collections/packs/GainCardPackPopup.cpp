#include "game/collections/packs/GainCardPackPopup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/os/Random.h"
#include "engine/particles/Particles.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/collections/packs/GainCard.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/shop/Shop.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/layout/ScrollRectSnap.h"

DEFINE_COMPONENT(GainCardPackPopup)

namespace {
/// Canvas units to the world units in which the carousel's scale is reckoned, as for a world canvas.
constexpr float k_UnitsPerWorldUnit = 100;
/// Beyond this the cosine would bring far cards back to full size.
constexpr float k_FarthestReckoned = 3.14159265f;
/// The second parameter of a pack that was granted before it was queued.
constexpr auto k_Granted = "granted";
}  // namespace

void GainCardPackPopup::OnCreated() {
    BasePopup::OnCreated();
    cardPackButton->onClick.Add(this, &GainCardPackPopup::OnUnpackCard);
    m_CardPackCanvasGroup = cardPackAnimator->Get<Group>();
    m_ScrollRectSnap = scrollRectObject->Get<ScrollRectSnap>();
}

void GainCardPackPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    m_CardPackID = popupInfo.paramArray.at(0);
    const bool isGranted = popupInfo.paramArray.size() > 1 && !m_GrantedRewards.empty();
    if (isGranted) {
        m_RewardInfoList = std::move(m_GrantedRewards.front());
        m_GrantedRewards.pop_front();
    } else {
        m_RewardInfoList = GiveReward(m_CardPackID);
    }
    ShowClosedPack();
    // A pack that held nothing has no card to flip, and would otherwise never let the player go.
    if (m_RewardInfoList.empty()) OfferClose();
}

void GainCardPackPopup::EnqueueGranted(std::string cardPackID, std::vector<RewardInfo> rewards, Callback onClose) {
    m_GrantedRewards.push_back(std::move(rewards));
    Enqueue({std::move(cardPackID), k_Granted}, {}, std::move(onClose));
}

// Drawing

std::vector<RewardInfo> GainCardPackPopup::GiveReward(const std::string& cardPackID) {
    const auto drawn = Shop::GenerateCardPackReward(cardPackID);
    if (!drawn) return {};
    std::string joined;
    for (const std::string& id : *drawn) joined += (joined.empty() ? "" : ", ") + id;
    Log::Debug("Reward: " + joined);

    const GameData& data = GameData::Instance();
    std::vector<RewardInfo> rewards;
    for (const std::string& id : *drawn) {
        if (const auto grade = data.kaijuCardGrades.GetOrDefault(id)) {
            if (grade->kaijuCardList.empty()) continue;
            GiveCard(Random::Game().Pick(grade->kaijuCardList), cardPackID, rewards);
        } else if (id == MetaData::k_ConstantID_CoinSimpleMultiply || id == MetaData::k_ConstantID_CoinLargeMultiply) {
            RewardInfo& coin = rewards.emplace_back(RewardInfo{.rewardID = id, .coinOwn = Save().coin()});
            coin.coinReward = Save().totalCityDps() * GameData::Constant(id);
            Save().IncreaseCoin(coin.coinReward, false, id);
        } else if (data.kaijuCards.GetOrDefault(id)) {
            GiveCard(id, cardPackID, rewards);
        }
    }
    Save().SaveCore();
    Save().SaveKaijuCards();
    Save().SaveKaijuCardNewMarks();
    Save().SaveCollection();
    return rewards;
}

void GainCardPackPopup::GiveCard(const std::string& cardID, const std::string& cardPackID,
                                 std::vector<RewardInfo>& rewards) {
    // Taken one copy at a time, so that two copies of one card each show how the other left it.
    rewards.push_back({.rewardID = cardID,
                       .kaijuCardExpOwn = Save().GetKaijuExp(cardID),
                       .kaijuCardLevelOwn = Save().GetKaijuLevel(cardID)});
    Save().AddKaijuCard(cardID, cardPackID);
}

// The closed pack

void GainCardPackPopup::ShowClosedPack() {
    cardPackImage->SetSprite(GlobalUI::Instance().GetSprite_Card(m_CardPackID));
    cardPackOpenImage->SetSprite(GlobalUI::Instance().GetSprite_Card(m_CardPackID + "_OP"));
    cancelButton->SetActive(false);
    cardPackOpenText->SetActive(true);
    cardPackAnimator->SetTrigger(MetaData::k_Hash_Idle);
    scrollRectObject->SetActive(false);
    remainGroup->SetActive(false);
    m_CardPackCanvasGroup->blocksInput = true;
    m_OpenCardCount = 0;
    m_GainCardList.clear();
}

void GainCardPackPopup::OnUnpackCard() {
    if (!m_CardPackCanvasGroup->blocksInput) return;
    Events().onCardPackOpen.Raise();
    cardPackOpenText->SetActive(false);
    cardPackAnimator->SetTrigger(MetaData::k_Hash_Appear);
    cardPackOpenEffect->duration = static_cast<float>(m_RewardInfoList.size()) * k_DurationPerCard;
    scrollRectObject->SetActive(true);
    m_CardPackCanvasGroup->blocksInput = false;
    if (m_RewardInfoList.empty()) return;

    m_GainCardList.clear();
    const std::string prefabName = gainCardPrefab->name;
    for (const Ref<SceneObject>& pooled : cardObjectPool->GetObjectPoolList(prefabName)) pooled->SetActive(false);
    for (const RewardInfo& reward : m_RewardInfoList) {
        const Ref<GainCard> card = cardObjectPool->GetObject(prefabName)->Get<GainCard>();
        card->Init(reward, {this, [this](GainCard* tapped) { OnClickCard(tapped); }});
        // The pool hands its copies out in turn, so a later pack may get them out of their order in the row; the
        // carousel centres a card by its place in the list, which must then be its place in the row.
        card->Object().SetSiblingIndex(static_cast<int>(m_GainCardList.size()));
        m_GainCardList.push_back(card);
    }
    Widget::Of(*content)->RebuildLayout();
    m_ScrollRectSnap->Init();
    m_OpenCardCount = 0;
    ShowRemaining();
}

void GainCardPackPopup::AppearCards() {
    StartRoutine(AppearCardsCoro());
}

Routine GainCardPackPopup::AppearCardsCoro() {
    for (const Ref<GainCard>& card : std::vector(m_GainCardList)) {
        co_await Seconds(k_AppearDelay);
        if (card) card->AppearCard();
    }
}

// The carousel

void GainCardPackPopup::OnFrame() {
    if (!scrollRectObject->IsActive()) return;
    const float centre = Widget::Of(*scrollRectObject)->ScreenRect().Center().x;
    for (const Ref<GainCard>& card : m_GainCardList) {
        const float away = std::min(std::abs(card->Position().x - centre) / k_UnitsPerWorldUnit, k_FarthestReckoned);
        const float scale = std::clamp(std::cos(away * 0.5f) * k_CardScaleMax, k_CardScaleMin, k_CardScaleMax);
        card->Object().SetLocalScale(scale);
        // The card in the middle is drawn over its neighbours.
        card->Object().SetLocalDepth(-scale);
        card->SetAlpha((scale - k_CardScaleMin) / (k_CardScaleMax - k_CardScaleMin));
    }
    ShowPrompt();
}

GainCard* GainCardPackPopup::cardAt(int index) const {
    return m_GainCardList.at(static_cast<size_t>(index)).Get();
}

void GainCardPackPopup::GotoIndex(int index) {
    m_ScrollRectSnap->GotoIndex(index);
}

bool GainCardPackPopup::IsCenter(int index) const {
    return m_ScrollRectSnap->GetCenterIndex() == index;
}

void GainCardPackPopup::OnClickCard(GainCard* card) {
    const auto found =
        std::ranges::find_if(m_GainCardList, [card](const Ref<GainCard>& each) { return each.Get() == card; });
    if (found == m_GainCardList.end()) return;
    const int index = static_cast<int>(found - m_GainCardList.begin());
    const bool wasCentred = IsCenter(index);
    GotoIndex(index);
    if (!card->isOpened && wasCentred) OnCardOpen(*card);
}

void GainCardPackPopup::OnCardOpen(GainCard& card) {
    card.FlipCard();
    ++m_OpenCardCount;
    ShowRemaining();
    if (m_OpenCardCount == cardCount()) OfferClose();
}

void GainCardPackPopup::ShowRemaining() {
    remainGroup->SetActive(m_OpenCardCount < cardCount());
    // The cards still face down, as "2 left": a count of the turned ones beside "Tap to flip" read as the number of
    // the card to turn.
    remainText->SetText(FormatGameText(MetaData::k_TextID_RemainCountFormat, cardCount() - m_OpenCardCount));
}

void GainCardPackPopup::ShowPrompt() {
    const int centre = std::min(m_ScrollRectSnap->GetCenterIndex(), cardCount() - 1);
    const bool isCentreOpen = centre >= 0 && cardAt(centre)->isOpened;
    tapToFlipObject->SetActive(!isCentreOpen);
    tapNextObject->SetActive(isCentreOpen);
}

void GainCardPackPopup::OfferClose() {
    cancelButton->SetActive(true);
}

void GainCardPackPopup::SetBackKeyEvent() {
    ApplicationManager::Instance().SetBackKeyEvent({this, &GainCardPackPopup::OnBackKey});
}

void GainCardPackPopup::CancelBackKeyEvent() {
    ApplicationManager::Instance().CancelBackKeyEvent({this, &GainCardPackPopup::OnBackKey});
}

void GainCardPackPopup::OnBackKey() {
    if (cancelButton->IsActive()) CancelEvent();
}
