#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/markup/Template.h"
#include "game/collections/packs/RewardInfo.h"
#include "game/ui/BasePopup.h"

class Animator;
class Button;
class GainCard;
class Group;
class Image;
class ObjectPool;
class Particles;
class ScrollRectSnap;
class Text;

/// Opens a card pack. The pack is drawn and granted as the popup opens, so nothing is lost if the game is left; then
/// it shakes until tapped, bursts, and lays its cards out face down in a carousel, each flipped by a tap.
class GainCardPackPopup : public BasePopup {
public:
    Ref<Image> cardPackImage, cardPackOpenImage;
    Ref<Animator> cardPackAnimator;
    Ref<Button> cardPackButton;
    Ref<SceneObject> cardPackOpenText;
    Ref<Particles> cardPackOpenEffect;
    Ref<SceneObject> scrollRectObject, content;
    Asset<Template> gainCardPrefab;
    Ref<ObjectPool> cardObjectPool;
    /// Says how many cards are face up, while some are not.
    Ref<SceneObject> remainGroup;
    Ref<Text> remainText;
    /// The prompt under the carousel: to flip the card in the middle, or, once it is face up, to tap the next one,
    /// since a tap on a card that is face up only centres it.
    Ref<SceneObject> tapToFlipObject, tapNextObject;

    /// Parameter 0 is the pack.
    void Init(const PopupInfo& popupInfo) override;
    /// Queues a pack that was granted already, as a purchase grants with its price, to show what it gave.
    void EnqueueGranted(std::string cardPackID, std::vector<RewardInfo> rewards, Callback onClose);
    /// The back key closes only once every card is face up; until then it is held here, so that it asks nothing else.
    void SetBackKeyEvent() override;
    void CancelBackKeyEvent() override;
    /// Draws the pack and grants it, with how each card stood before its copy.
    static std::vector<RewardInfo> GiveReward(const std::string& cardPackID);

    void OnUnpackCard();
    void AppearCards();
    void OnClickCard(GainCard* card);
    void GotoIndex(int index);
    bool IsCenter(int index) const;

    int openCardCount() const { return m_OpenCardCount; }
    int cardCount() const { return static_cast<int>(m_GainCardList.size()); }
    GainCard* cardAt(int index) const;

    COMPONENT(GainCardPackPopup, BasePopup,
              FIELDS(cardPackImage, cardPackOpenImage, cardPackAnimator, cardPackButton, cardPackOpenText,
                     cardPackOpenEffect, scrollRectObject, content, gainCardPrefab, cardObjectPool, remainGroup,
                     remainText, tapToFlipObject, tapNextObject),
              ACTIONS(OnUnpackCard, GotoIndex))

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static constexpr float k_AppearDelay = 0.2f;
    static constexpr float k_CardScaleMin = 0.9f;
    static constexpr float k_CardScaleMax = 1.5f;
    static constexpr float k_DurationPerCard = 0.1f;

    static void GiveCard(const std::string& cardID, const std::string& cardPackID, std::vector<RewardInfo>& rewards);
    void ShowClosedPack();
    Routine AppearCardsCoro();
    void OnCardOpen(GainCard& card);
    void OfferClose();
    void OnBackKey();
    void ShowRemaining();
    void ShowPrompt();

    Ref<Group> m_CardPackCanvasGroup;
    /// What the granted packs in the queue gave, in the queue's order.
    std::deque<std::vector<RewardInfo>> m_GrantedRewards;
    Ref<ScrollRectSnap> m_ScrollRectSnap;
    std::string m_CardPackID;
    std::vector<RewardInfo> m_RewardInfoList;
    std::vector<Ref<GainCard>> m_GainCardList;
    int m_OpenCardCount = 0;
};
