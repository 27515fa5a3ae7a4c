#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handler.h"
#include "game/core/DateTime.h"

struct ShopData;

/// The shop's rules: it takes a product's price by its cost type, grants what it gives by its reward type, counts the
/// purchases of limited goods and draws what a card pack holds. Every draw is independent, with no guarantee.
///
/// Whatever a purchase grants is granted and saved together with its price in the frame of the grant, so that leaving
/// the game at any moment leaves the purchase whole or not made; the screens that follow only show it.
class Shop {
public:
    /// Calls exactly one of the two, at once or later. Nothing is taken unless `onPaymentSucceed` follows.
    static void Pay(const ShopData& product, Callback onPaymentSucceed, Handler<std::string> onPaymentFailed = {});
    /// The waiting-time cost on its own, which answers with the network time at which it was paid.
    static void PayTime(const ShopData& product, Handler<DateTime> onPaymentSucceed, Callback onPaymentFailed = {});
    /// A card pack, the day's card, premium currency or a package. `onComplete` runs when a package's pack closes.
    static void GiveReward(const ShopData& product, Callback onComplete = {});
    /// Counts one purchase of a product that has a lifetime or a monthly limit, and saves the count.
    static void AddPurchaseCount(const ShopData& product);
    /// What the cost of a product is for the player's wallet: the day's card price, or the cost value cut to a whole.
    static int64_t Cost(const ShopData& product);
    /// The shop's section goes with the wallet's: while a lesson holds the wallet back, so does it, lest a purchase be
    /// counted without what it gave.
    static void SaveShop();
    /// Whether the wallet holds the price of a product paid in premium currency or moonstone; true for any other.
    static bool HasEnoughMoney(const ShopData& product);

    /// The drawn reward ids in the pack's order: grades, cards or coin rewards. Nothing for a pack not in the tables.
    static std::optional<std::vector<std::string>> GenerateCardPackReward(std::string_view cardPackID);
    /// One reward id of a lottery; empty for a lottery not in the tables, or one without outcomes.
    static std::string GenerateReward(std::string_view rewardTableID);
    /// An index drawn by weight out of `total`. The last one takes what the weights leave when `total` exceeds them.
    static int RandomChoice(std::span<const float> chances, float total);

private:
    static void GiveRewardCardPack(const ShopData& product, Callback onClose);
    static void GiveRewardRodad(const ShopData& product);
    static void GiveRewardToday(const ShopData& product);
    static void GiveRewardPackage(const ShopData& product, Callback onComplete);
};
