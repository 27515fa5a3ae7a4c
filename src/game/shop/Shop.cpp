/*
 * Takes a product's price, grants its contents and draws card packs, through static methods that
 * work on the shared save and the game tables. Pay and GiveReward do not call each other; a caller
 * joins them through the success callback. Both choose their branch by the product's type strings.
 * Currency is settled at once, while an ad, a store check or the network time answers through
 * callbacks. Draws go from GenerateCardPackReward through GenerateReward to RandomChoice.
 */
#include "game/shop/Shop.h"

#include "engine/core/EnumNames.h"
#include "engine/os/Random.h"
#include "game/ads/AdsController.h"
#include "game/battle/InGameManager.h"
#include "game/collections/packs/GainCardPackPopup.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/TimeUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

namespace {
bool Is(const std::string& word, std::string_view expected) {
    return word == expected;
}

void ShowPaymentNotice(const std::string& message) {
    GlobalUI::Instance().ShowCommonNoticePopup(ToGameText(MetaData::k_TextID_Error), message,
                                               ToGameText(MetaData::k_TextID_Ok));
}

// Only a finished ad pays; otherwise the result's name is both shown and handed on as the reason.
// The callbacks are called unchecked, so they must not be empty, which Pay's wrappers ensure.
void PayAd(Callback onPaymentSucceed, Handler<std::string> onPaymentFailed) {
    const auto answer = [onPaymentSucceed, onPaymentFailed](AdsResult result) {
        if (result == AdsResult::Finished) return onPaymentSucceed();
        const std::string name{EnumName(result)};
        ShowPaymentNotice(name);
        onPaymentFailed(name);
    };
    InGameManager::Instance().adsController->Show(
        AdsType::AutoClick, answer,
        {{.category = AdViewLog::Reward::CategoryEtc, .type = std::string(EnumName(AdsType::AutoClick))}});
}

}  // namespace

int64_t Shop::Cost(const ShopData& product) {
    if (Is(product.rewardType, MetaData::k_Shop_RewardType_Today)) return Save().shop().today.cost();
    // The fraction is cut, not rounded: 4.9 costs 4.
    return static_cast<int64_t>(product.costValue);
}

bool Shop::HasEnoughMoney(const ShopData& product) {
    if (Is(product.costType, MetaData::k_Rodad)) return Save().rodad() >= Cost(product);
    if (Is(product.costType, MetaData::k_Moonstone)) return product.costValue <= static_cast<float>(Save().moonstone());
    return true;
}

void Shop::Pay(const ShopData& product, Callback onPaymentSucceed, Handler<std::string> onPaymentFailed) {
    // These wrappers accept empty callbacks, so the branches below can call them unchecked. A
    // failure without a stated cause gets an empty reason.
    const auto fail = [onPaymentFailed](std::string reason = {}) {
        if (onPaymentFailed) onPaymentFailed(std::move(reason));
    };
    const auto succeed = [onPaymentSucceed] {
        if (onPaymentSucceed) onPaymentSucceed();
    };
    const std::string& costType = product.costType;
    if (Is(costType, MetaData::k_Rodad)) {
        const bool isToday = Is(product.rewardType, MetaData::k_Shop_RewardType_Today);
        // Both refusals come before the decrease, so a failed payment leaves the wallet alone.
        if (!HasEnoughMoney(product) || (isToday && !Save().shop().today.canPurchase())) return fail();
        Save().DecreaseRodad(Cost(product), false, product.productID);
        return succeed();
    }
    if (Is(costType, MetaData::k_Moonstone)) {
        if (!HasEnoughMoney(product)) return fail();
        Save().DecreaseMoonstone(static_cast<int64_t>(product.costValue), product.productID);
        return succeed();
    }
    if (Is(costType, MetaData::k_IAP)) {
        Save().shop().CanPurchaseFromServer(product.productID,
                                            [succeed, fail](bool canPurchase) { canPurchase ? succeed() : fail(); });
        return;
    }
    if (Is(costType, MetaData::k_Ad)) return PayAd(succeed, fail);
    if (Is(costType, MetaData::k_Time)) {
        return PayTime(product, [succeed](DateTime) { succeed(); }, [fail] { fail(); });
    }
    // A cost type that nobody can pay is a payment that failed, so that the screen lets go of the player.
    fail();
}

void Shop::PayTime(const ShopData& product, Handler<DateTime> onPaymentSucceed, Callback onPaymentFailed) {
    GlobalUI::Instance().ShowCommonLoadingUI();
    // Copied because the answer may come after the caller's product is gone; the lambda below must
    // not capture the reference.
    const std::string productID = product.productID;
    const double hours = product.costValue;
    TimeUtils::TryGetNetworkUtcTimeAsync(
        [productID, hours, onPaymentSucceed, onPaymentFailed](std::optional<DateTime> now) {
            GlobalUI::Instance().HideCommonLoadingUI();
            if (!now) {
                GlobalUI::Instance().ShowCommonNoticePopup(ToGameText(MetaData::k_TextID_Error),
                                                           ToGameText(MetaData::k_TextID_NetworkError),
                                                           ToGameText(MetaData::k_TextID_Ok));
                if (onPaymentFailed) onPaymentFailed();
                return;
            }
            // Equality still counts as waiting. With a cost value of 4, paying at 10:00 stores
            // 14:00; a try at 14:00 sharp fails, and the first later one succeeds and starts a new
            // wait.
            if (Save().GetExpireTime(productID) >= *now) {
                if (onPaymentFailed) onPaymentFailed();
                return;
            }
            Save().SetExpireTime(productID, now->AddHours(hours));
            if (onPaymentSucceed) onPaymentSucceed(*now);
        });
}

// Only the package branch receives `onComplete`, and it passes it on only with a card pack's
// popup. A reward type that matches none of these grants nothing.
void Shop::GiveReward(const ShopData& product, Callback onComplete) {
    const std::string& rewardType = product.rewardType;
    if (Is(rewardType, MetaData::k_Shop_RewardType_CardPack)) {
        GiveRewardCardPack(product, {});
    } else if (Is(rewardType, MetaData::k_Shop_RewardType_Rodad)) {
        GiveRewardRodad(product);
    } else if (Is(rewardType, MetaData::k_Shop_RewardType_Today)) {
        GiveRewardToday(product);
    } else if (Is(rewardType, MetaData::k_Shop_RewardType_Package)) {
        GiveRewardPackage(product, std::move(onComplete));
    }
}

void Shop::GiveRewardCardPack(const ShopData& product, Callback onClose) {
    AddPurchaseCount(product);
    // Drawn and saved now, with the price; the popup only opens what was granted.
    std::vector<RewardInfo> rewards = GainCardPackPopup::GiveReward(product.cardPackID);
    // Put together before the popup opens: the closing callback runs later and keeps copies of the
    // text and of `onClose`, not the product reference.
    const std::string toast = FormatGameText(MetaData::k_TextID_PurchaseDone, ToGameText(product.nameTextID));
    InGameManager::OpenCardPackPopup(product.cardPackID, std::move(rewards), [toast, onClose] {
        GlobalUI::Instance().ShowCommonToast(toast);
        if (onClose) onClose();
    });
}

void Shop::GiveRewardRodad(const ShopData& product) {
    Save().IncreaseRodad(product.rodadBonusReward, product.rodadReward, false, product.productID);
    AddPurchaseCount(product);
    Save().SaveCore();
    GlobalUI::Instance().ShowCommonToast(ToGameText(MetaData::k_TextID_Shop_PaymentSucceed));
}

void Shop::GiveRewardToday(const ShopData& product) {
    TodaySpecial& today = Save().shop().today;
    ++today.purchasedCount;
    AddPurchaseCount(product);
    if (!today.cardId.empty()) Save().AddKaijuCard(today.cardId, "today_card");
    Save().SaveCore();
    // AddPurchaseCount saves the shop only for goods with a limit, so the day's count raised above
    // needs a save of its own.
    SaveShop();
    Save().SaveKaijuCards();
    Save().SaveKaijuCardNewMarks();
    Save().SaveCollection();
}

void Shop::GiveRewardPackage(const ShopData& product, Callback onComplete) {
    AddPurchaseCount(product);
    Save().IncreaseRodad(product.rodadBonusReward, 0, false, product.productID);
    if (product.powderReward > 0) Save().IncreasePowder(product.powderReward);
    if (!product.cardRewardID.empty()) Save().AddKaijuCard(product.cardRewardID, product.productID);
    if (!product.heroID.empty()) Save().AddHero(product.heroID, product.productID);
    std::vector<RewardInfo> pack;
    if (!product.cardPackID.empty()) pack = GainCardPackPopup::GiveReward(product.cardPackID);
    Save().SaveCore();
    Save().SaveKaijuCards();
    Save().SaveKaijuCardNewMarks();
    Save().SaveCollection();
    if (!product.heroID.empty()) {
        Save().SaveHeros();
        // Raised after the hero is added and saved, so that listeners find it there;
        // AchievementManager counts it as a Supporter.
        Events().onHeroGet.Raise();
    }
    if (!product.cardPackID.empty())
        InGameManager::OpenCardPackPopup(product.cardPackID, std::move(pack), std::move(onComplete));
}

void Shop::SaveShop() {
    if (!Save().ignoreSave) Save().SaveShop();
}

// The lifetime limit comes first: a product with both limits, say 3 for life and 1 a month, raises
// only its lifetime count. Goods with neither leave early, uncounted and without a save.
void Shop::AddPurchaseCount(const ShopData& product) {
    ShopSave& shop = Save().shop();
    if (product.purchaseMax > 0) {
        shop.limited.AddPurchaseCount(product.productID);
    } else if (product.monthlyPurchaseMax > 0) {
        shop.monthlyLimited.AddPurchaseCount(product.productID);
    } else {
        return;
    }
    SaveShop();
}

// No value means that the tables are not loaded or lack the pack; an empty list means a known pack
// whose draws gave nothing. A count of 3 makes three draws from that table, and empty results are
// left out, so the list can be shorter than the counts add up to.
std::optional<std::vector<std::string>> Shop::GenerateCardPackReward(std::string_view cardPackID) {
    if (!GameData::Instance().isLoaded()) return std::nullopt;
    const auto pack = GameData::Instance().cardPacks.GetOrDefault(cardPackID);
    if (!pack) return std::nullopt;
    std::vector<std::string> rewards;
    for (const auto& [rewardTableID, count] : pack->rewardMap) {
        for (int draw = 0; draw < count; ++draw) {
            std::string reward = GenerateReward(rewardTableID);
            if (!reward.empty()) rewards.push_back(std::move(reward));
        }
    }
    return rewards;
}

std::string Shop::GenerateReward(std::string_view rewardTableID) {
    if (!GameData::Instance().isLoaded()) return {};
    const auto table = GameData::Instance().cardPackRewards.GetOrDefault(rewardTableID);
    if (!table || table->rewardTypes.empty()) return {};
    const int index = RandomChoice(table->chances, table->totalChance);
    // The cap keeps the index inside `rewardTypes` when a table lists more chances than rewards;
    // the surplus chances then give the last reward.
    return table->rewardTypes.at(static_cast<size_t>(std::min(index, static_cast<int>(table->rewardTypes.size()) - 1)));
}

// Walks the running sum until it passes the drawn number. With chances 50, 30 and 20 out of 100, a
// draw of 79 goes past 50 and stops at 80, which is index 1. The test is strict, so the loop does
// not pick an outcome of zero weight, even on a draw of 0.
int Shop::RandomChoice(std::span<const float> chances, float total) {
    const auto drawn = static_cast<float>(static_cast<double>(Random::Game().Value()) * static_cast<double>(total));
    float sum = 0;
    for (size_t index = 0; index < chances.size(); ++index) {
        sum += chances[index];
        if (sum > drawn) return static_cast<int>(index);
    }
    return static_cast<int>(chances.size()) - 1;
}
