/*
 * Checks paying for shop products and granting them as two separate steps: Shop::Pay takes the
 * price or refuses, and Shop::GiveReward hands over the goods and counts the purchase. Tests put a
 * product row into the tables, pay through PayAndSee, and look at the balances and the remaining
 * count. Purchase limits must survive Restart, so the limited products are put in again afterwards
 * and asked for what remains.
 */
#include "game/shop/Shop.h"
#include "game/shop/items/ShopProductPackage.h"
#include "tests/support/RulesTest.h"

namespace {

class ShopTest : public RulesTest {
protected:
    ShopTest() {
        Tables().kaijuCardGrades["Plain"] =
            Row(KaijuCardGradeData{.maxLevel = 3, .star = 1, .kaijuCardList = {"Grub"}});
        Tables().cardLevelExp = {{1, Row(KaijuCardLevelData{1, 3, 0})}, {2, Row(KaijuCardLevelData{2, 4, 3})}};
        Tables().kaijuCards["Grub"] = Row(KaijuCardData{.cardID = "Grub", .gradeID = "Plain"});
    }

    static const ShopData& Product(ShopData product) {
        // The id is copied first because the next line moves the product away, and the id is still
        // needed to look the row up. The result refers to the row in the table, so it holds as
        // long as that row does.
        const std::string id = product.productID;
        Tables().shopProducts[id] = Row(std::move(product));
        return *Tables().shopProducts.at(id);
    }

    /// Pays, and tells which way it went: "paid", "refused" or "" when neither was answered.
    static std::string PayAndSee(const ShopData& product) {
        std::string answer;
        // Both callbacks write to a local by reference, so this helper suits payments that answer
        // before Pay returns.
        Shop::Pay(product, [&answer] { answer = "paid"; }, [&answer](const std::string&) { answer = "refused"; });
        return answer;
    }
};

TEST_F(ShopTest, APriceInPremiumCurrencyOrMoonstoneIsTakenWholeAndOnlyWhenItIsThere) {
    // The fraction of a price is cut off: 150.7 costs 150, so 149 is refused and 150 is taken down
    // to 0. Rounding would ask for 151.
    const ShopData& gems =
        Product({.productID = "Gems", .costType = "Rodad", .costValue = 150.7f, .rewardType = "CardPack"});
    const ShopData& stones =
        Product({.productID = "Stones", .costType = "Moonstone", .costValue = 30, .rewardType = "CardPack"});
    Save().IncreaseRodad(149);
    EXPECT_EQ(PayAndSee(gems), "refused");
    EXPECT_EQ(Save().rodad(), 149);
    Save().IncreaseRodad(1);
    EXPECT_EQ(PayAndSee(gems), "paid");
    EXPECT_EQ(Save().rodad(), 0);
    Save().IncreaseMoonstone(29);
    EXPECT_EQ(PayAndSee(stones), "refused");
    Save().IncreaseMoonstone(1);
    EXPECT_EQ(PayAndSee(stones), "paid");
    EXPECT_EQ(Save().moonstone(), 0);
}

TEST_F(ShopTest, ACostTypeThatNobodyCanPayIsARefusalNotASilence) {
    EXPECT_EQ(PayAndSee(Product({.productID = "Odd", .costType = "Barter", .rewardType = "CardPack"})), "refused");
    // A product with no cost type at all is refused as well, rather than given for free.
    EXPECT_EQ(PayAndSee(Product({.productID = "None", .rewardType = "CardPack"})), "refused");
}

TEST_F(ShopTest, AGiftIsGivenUntilItsLifetimeLimitAndTheCountOutlivesARestart) {
    const ShopData crate{.productID = "Crate",
                         .category = "Package",
                         .costType = "IAP",
                         .rewardType = "Package",
                         .rodadBonusReward = 50,
                         .cardRewardID = "Grub",
                         .powderReward = 40,
                         .purchaseMax = 2};
    const ShopData& gift = Product(crate);
    // Two rounds use up purchaseMax and give 2 * 50 premium currency, 2 * 40 powder and two copies
    // of the card. These sums are checked after the restart, so they also prove that the grants
    // were saved.
    for (int bought = 0; bought < 2; ++bought) {
        ASSERT_EQ(PayAndSee(gift), "paid");
        Shop::GiveReward(gift);
    }
    EXPECT_EQ(PayAndSee(gift), "refused");
    Restart();
    // The product is put in anew, and its count is found by the product id in the save.
    const ShopData& again = Product(crate);
    EXPECT_EQ(ShopProductPackage::GetRemainCount(again), 0);
    EXPECT_EQ(PayAndSee(again), "refused");
    EXPECT_EQ(Save().rodad(), 100);
    EXPECT_EQ(Save().powder(), 80);
    EXPECT_EQ(Save().GetKaijuExp("Grub"), 2);
}

TEST_F(ShopTest, AGoodWithAMonthlyLimitIsCountedWhenGrantedWhateverItGives) {
    const ShopData monthly{
        .productID = "Monthly", .costType = "Rodad", .costValue = 1, .rewardType = "Today", .monthlyPurchaseMax = 1};
    const ShopData& pack = Product(monthly);
    // Without a card id the "Today" reward has nothing to hand out.
    Save().shop().today.cardId.clear();
    // Pay is not called here, which shows that the count is raised by the granting and not by the
    // payment.
    Shop::GiveReward(pack);
    // No card to offer: nothing is granted, but the purchase counts, and is kept.
    EXPECT_FALSE(Save().GetKaijuCard(""));
    Restart();
    EXPECT_EQ(ShopProductPackage::GetRemainCount(Product(monthly)), 0);
}

}  // namespace
