/*
 * Works out how the granted card stood one copy earlier, hands that to the card view to flip, and
 * runs the caller's callback once on closing.
 */
#include "game/shop/panels/ShopGainCardPanel.h"

#include "engine/scene/Time.h"
#include "game/app/ApplicationManager.h"
#include "game/collections/packs/GainCard.h"
#include "game/state/records/KaijuCardSave.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(ShopGainCardPanel)

namespace {
/// The card's flip, which a tap that came with the purchase must not cut short.
constexpr double k_RevealSeconds = 0.6;
}  // namespace

void ShopGainCardPanel::Init(const KaijuCardSave& card, Callback onClose) {
    SetActive(true);
    m_OpenedAt = Time::RealNow();
    // Removed before it is set, so that opening the panel twice does not register its back key
    // twice.
    ApplicationManager::Instance().CancelBackKeyEvent({this, &ShopGainCardPanel::ClosePanel});
    ApplicationManager::Instance().SetBackKeyEvent({this, &ShopGainCardPanel::ClosePanel});
    m_OnCloseCallback = std::move(onClose);
    RewardInfo before{.rewardID = card.cardID, .kaijuCardExpOwn = card.exp, .kaijuCardLevelOwn = card.level};
    if (!card.isMaxLevel()) {
        // One copy is one exp. A card at level 3 with 0 exp steps back to level 2; if that level's
        // row says 10, it shows 9.
        before.kaijuCardExpOwn = card.exp - 1;
        if (before.kaijuCardExpOwn < 0) {
            before.kaijuCardLevelOwn = card.level - 1;
            const auto below = GameData::Instance().cardLevelExp.GetOrDefault(before.kaijuCardLevelOwn);
            before.kaijuCardExpOwn = below ? below->exp - 1 : 0;
        }
    }
    gainCard->Init(before, {});
    gainCard->AppearCard();
    gainCard->FlipCardSpecial();
}

void ShopGainCardPanel::ClosePanel() {
    if (!IsActive() || Time::RealNow() - m_OpenedAt < k_RevealSeconds) return;
    SetActive(false);
    ApplicationManager::Instance().CancelBackKeyEvent({this, &ShopGainCardPanel::ClosePanel});
    // Emptied before it runs, so a callback that opens this panel again keeps its new one.
    if (const Callback onClose = std::exchange(m_OnCloseCallback, {})) onClose();
}
