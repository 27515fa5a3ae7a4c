/*
 * Checks what the player collects: cards, heroes, artifacts and costumes, with the bonuses they
 * put into Stats. The fixture supplies one card that evolves and one hero, and Draw adds plain
 * cards as a test needs them. Bonuses in Stats start from 1 and are written as percentages in the
 * tables, so 20 percent reads as 1.2. Several tests keep a pointer to a save entry and watch it
 * change through calls on the save.
 */
#include "game/core/EventManager.h"
#include "game/core/Stats.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;

namespace {

class SaveDataCollectionsTest : public RulesTest {
protected:
    SaveDataCollectionsTest() {
        Tables().kaijuCardGrades["Plain"] = Row(KaijuCardGradeData{.maxLevel = 3, .star = 1});
        // Each row holds the level, the copies needed to leave it and the copies spent to reach
        // it: leaving level 1 takes 2, leaving level 2 takes 4, so level 3 stands for 6.
        Tables().cardLevelExp = {{1, Row(KaijuCardLevelData{1, 2, 0})},
                                 {2, Row(KaijuCardLevelData{2, 4, 2})},
                                 {3, Row(KaijuCardLevelData{3, 8, 6})}};
        Tables().kaijuCards["Grub"] = Row(KaijuCardData{
            .gradeID = "Plain",
            .monsterType = "Unused",
            .activeSkillID = "Bite",
            .applyTarget = "AirUnit",
            .damage = 10,
            .damageFactor = 2.5f,
            .durationSec = 8,
            .enchantPowder = 10,
            .grindPowder = 3,
            .evolutionList = {Row(KaijuCardEvolutionData{"Grub", 1, "Larva", "LarvaFace", "", "Bite", 5, 1}),
                              Row(KaijuCardEvolutionData{"Grub", 3, "Moth", "MothFace", "", "Gust", 20, 2})}});
        Tables().heros["Quick"] = Row(HeroData{.dpsType = "Card",
                                               .dpsBaseValue = 2,
                                               .dpsLevelFactor = 0.5f,
                                               .effectList = {{"ManaSpeed", 10, 2}, {"Moonstone", 1.9f, 0, 30}}});
    }

    // Gives the player copies of a card and returns its entry. Add leaves an existing row alone,
    // so Grub keeps the row with its evolutions, while any other ID gets a plain row without a
    // target.
    static std::shared_ptr<KaijuCardSave> Draw(const std::string& id, int copies = 1) {
        Tables().kaijuCards.Add(id, Row(KaijuCardData{.gradeID = "Plain", .monsterType = id}));
        for (int copy = 0; copy < copies; ++copy) Save().AddKaijuCard(id);
        return Save().GetKaijuCard(id);
    }
};

TEST_F(SaveDataCollectionsTest, CopiesLevelAndEvolveACardAndThenTurnIntoPowder) {
    int newCards = 0;
    Events().onCardGet.Add([&] { ++newCards; });
    const auto grub = Draw("Grub", 5);
    // The first copy counts as well: of five, two pay for level 2 and three remain towards the
    // four needed next.
    EXPECT_EQ(std::pair(grub->level, grub->exp), std::pair(2, 3));
    EXPECT_TRUE(grub->isNextLevelEvolution());
    EXPECT_EQ(KaijuCardSave::GetCardSpriteID("Grub"), "LarvaFace");

    Draw("Grub", 2);
    // The sixth copy completes level 3, the highest of the grade. The seventh has nothing left to
    // raise and becomes 3 powder.
    EXPECT_EQ(std::pair(grub->level, grub->exp), std::pair(3, 0));
    EXPECT_EQ(KaijuCardSave::GetCardSpriteID("Grub"), "MothFace");
    // The collection marks carry the names from the evolution rows, not the card's own
    // monsterType.
    EXPECT_THAT(Save().GetCollectionNewIDs(), ElementsAre("Larva", "Moth"));
    EXPECT_EQ(Save().powder(), 3);
    // Seven copies of one card announce a new card only once.
    EXPECT_EQ(newCards, 1);
}

TEST_F(SaveDataCollectionsTest, EnchantingBuysTheLevelAndGrindingGivesItBack) {
    const auto grub = Draw("Grub", 3);
    grub->SetCity("Tokyo_New", 1);
    // Three copies make level 2 with 1 of 4, so 3 are missing at 10 powder each. 29 is one short
    // of the price of 30.
    Save().IncreasePowder(29);
    EXPECT_FALSE(grub->Enchant());
    Save().IncreasePowder(1);
    EXPECT_TRUE(grub->Enchant());
    EXPECT_EQ(Save().powder(), 0);
    // Grinding pays 3 powder for each copy the card stands for: 6 at level 3, whether they were
    // drawn or bought.
    EXPECT_EQ(grub->grindReward(), 3 * 6);

    Save().GrindKaijuCard("Grub");
    // The entry held here learns that it is no longer owned, and the card also leaves its slot in
    // the city.
    EXPECT_FALSE(grub->own());
    EXPECT_THAT(Save().GetDispatchedKaijuCards(), ElementsAre("", "", ""));
    EXPECT_TRUE(Draw("Grub")->own());
}

TEST_F(SaveDataCollectionsTest, ACardSitsInOneSlotAtMost) {
    const auto first = Draw("First");
    const auto second = Draw("Second");
    first->SetCity("Tokyo_New", 0);
    // The argument is the card's own field, which changes while the card leaves slot 0. SetCity
    // must not lose the ID on the way.
    first->SetCity(first->cityID, 2);
    EXPECT_THAT(Save().GetDispatchedKaijuCards(), ElementsAre("", "", "First"));
    second->SetCity("Tokyo_New", 2);
    // A slot holds one card, so the newcomer sends the earlier one back to no city at all.
    EXPECT_EQ(first->cityID, "");
    EXPECT_EQ(second->cityID, "Tokyo_New");
}

TEST_F(SaveDataCollectionsTest, TheOldestOfSixNewMarksGivesWay) {
    for (const char* id : {"A", "B", "C", "D", "E", "F"}) {
        Draw(id);
        // Spaces the marks a second apart, so that there is a clear oldest one.
        PassTime(TimeSpan::FromSeconds(1));
    }
    EXPECT_FALSE(Save().ContainsKaijuCardNewMark("A"));
    EXPECT_TRUE(Save().ContainsKaijuCardNewMark("B"));
    EXPECT_THAT(Save().GetCollectionNewIDs(), ElementsAre("B", "C", "D", "E", "F"));
    // Only five marks are kept, but dropping the mark of A does not take it out of the collection.
    EXPECT_EQ(Save().CollectionCount(), 6);
}

TEST_F(SaveDataCollectionsTest, CardsSortByTargetAndByWhatCanBeEnchanted) {
    const auto aimed = Draw("Grub", 2);
    const auto unaimed = Draw("Free");
    std::vector<std::shared_ptr<KaijuCardSave>> cards = {aimed, nullptr, unaimed};
    std::ranges::sort(cards, KaijuCardSave::TargetComparer());
    // Null entries come first, then cards without a target, then those with one. The comparer has
    // to accept null on either side, because sort may pass it in both places.
    EXPECT_THAT(cards, ElementsAre(nullptr, unaimed, aimed));

    EXPECT_TRUE(KaijuCardSave::EnchantComparer()(unaimed, aimed));
    Save().IncreasePowder(1000);
    // The same pair changes its order once there is powder to spend. A list sorted this way has to
    // be sorted again after the powder changes.
    EXPECT_TRUE(KaijuCardSave::EnchantComparer()(aimed, unaimed));
}

TEST_F(SaveDataCollectionsTest, EffectTextsShowTheValuesOfTheLevel) {
    for (const auto& [id, text] : {std::pair("Skill_Damage", "Damage +{0}%"),
                                   {"Skill_BuffDuration", "for {0}s"},
                                   {"Skill_ActiveSkill", "Hit x{0}"},
                                   {"HeroDps_Card", "{0}% a card"},
                                   {"HeroEffect_ManaSpeed", "Mana +{0}%"},
                                   {"HeroEffect_Moonstone", "{1} in {0}s"}}) {
        Tables().text[id] = text;
    }
    Stats::Instance().Add("CardDuration", 0.5);
    // Damage is 10 + 2.5 * (2 - 1) = 12.5 percent, and the duration is 8 seconds raised by half
    // through the bonus. The skill comes from the evolution reached, here the first one: 5 + 1 *
    // (2 - 1) = 6.
    EXPECT_EQ(KaijuCardSave::BuildSkillText("Grub", 2), "Damage +12.5% for 12.0s\nHit x6.0");
    // Level 3 reaches the second evolution, whose own numbers replace the first: 20 + 2 * (3 - 1)
    // = 24.
    EXPECT_EQ(KaijuCardSave::BuildSkillText("Grub", 3), "Damage +15% for 12.0s\nHit x24.0");
    // Values grow by their factor for each level past the first. The moonstone amount of 1.9 is
    // cut to 1, and its text takes the seconds as {0} and the amount as {1}.
    EXPECT_EQ(Save().GetHeroEffectText("Quick", 1), "- 2% a card\n- Mana +10%\n- 1 in 30s");
    EXPECT_EQ(Save().GetHeroEffectText("Quick", 2), "- 2.5% a card\n- Mana +12%\n- 1 in 30s");
}

TEST_F(SaveDataCollectionsTest, OnlyTheHeroInTheSceneSpeedsUpManaWithItsLevel) {
    // Asks for the instance on every call, because the test destroys Stats further down and a kept
    // reference would dangle.
    const auto regen = [] { return Stats::Instance().Get("ManaRegen"); };
    Save().AddHero("Quick");
    const auto hero = Save().GetHero("Quick");
    hero->IncreaseLevel();
    EXPECT_EQ(regen(), 1);

    hero->AddEffect();
    hero->IncreaseLevel();
    // At level 3 the effect is 10 + 2 * 2 = 14 percent. Raising the level has to take back the 12
    // percent of level 2 first, or both would add up.
    EXPECT_NEAR(regen(), 1.14, 1e-9);
    hero->RemoveEffect();
    hero->IncreaseLevel();
    EXPECT_NEAR(regen(), 1, 1e-9);

    hero->AddEffect();
    Stats::Instance().Object().Destroy();
    RunFrames();
    // The hero still counts itself as active, but its bonus went away with the old Stats.
    // Withdrawing it from the new one would push the value below 1.
    hero->IncreaseLevel();
    EXPECT_EQ(regen(), 1) << "The scene ended without withdrawing the hero.";
}

TEST_F(SaveDataCollectionsTest, ACityHoldsOneHeroWhoGrowsWithOwnedCards) {
    Tables().heros["Sold"] = Row(HeroData{.shopBuy = true});
    Save().AddHero("Sold");
    Save().AddHero("Quick");
    // The hero that is sold in the shop does not count here.
    EXPECT_EQ(Save().GetLotsHeroCount(), 1);
    Save().ChangeHeroCity("Sold", "Tokyo_New");
    // Passes the field of the hero who is about to be moved out. The ID has to survive the moment
    // when that field is emptied.
    Save().ChangeHeroCity("Quick", Save().GetHero("Sold")->cityID);
    EXPECT_EQ(Save().GetCityHero("Tokyo_New"), "Quick");
    EXPECT_EQ(Save().GetHero("Sold")->cityID, "");

    // 2 percent for each owned card, with no cards counted as one. Of the four drawn below one is
    // ground, so three remain and give 6 percent.
    EXPECT_DOUBLE_EQ(Save().GetHeroDpsPercentFactor("Quick", 1), 0.02);
    for (const char* id : {"A", "B", "C", "D"}) Draw(id);
    Save().GrindKaijuCard("D");
    EXPECT_DOUBLE_EQ(Save().GetHeroDpsPercentFactor("Quick", 1), 0.06);
}

TEST_F(SaveDataCollectionsTest, DestroyingAnArtifactUndoesItsEffectsAndRefundsItsCost) {
    for (const auto& [key, value] : {std::pair("ArtifactLotsCostBase", 10.0),
                                     {"ArtifactLotsCostFactor", 1.55},
                                     {"ArtifactLevelUpBase", 4},
                                     {"ArtifactLevelUpFactor", 2},
                                     {"ArtifactDestroyFactor", 2.7}}) {
        Tables().constants[key] = value;
    }
    Tables().artifacts["Other"] = Row(ArtifactData{});
    Tables().artifacts["Bell"] = Row(ArtifactData{"", 9, 5, 1, "SpawnSpeed", "WalkerUnit", 20, 10});
    Save().AddArtifact("Other");
    Save().AddArtifact("Bell");
    Save().IncreaseArtifact("Bell");
    Save().IncreaseArtifact("Bell");
    // Bell is at level 3 after two increases, so its damage is 5 + 1 * 2 = 7 percent and its spawn
    // speed 20 + 10 * 2 = 40 percent.
    EXPECT_NEAR(Stats::Instance().Get("ArtifactDamage"), 1.07, 1e-9);
    EXPECT_NEAR(Stats::Instance().Get("SpawnSpeed", "WalkerUnit"), 1.4, 1e-9);
    EXPECT_EQ(Save().GetArtifact("Bell")->destroyCost(), 6);

    // The refund joins the price of the draw, 10 * 1.55 cut to 15, with the two level-ups at 4 and
    // 4 * 2 = 8.
    EXPECT_EQ(Save().RemoveArtifact("Bell"), 15 + 4 + 8);
    EXPECT_NEAR(Stats::Instance().Get("SpawnSpeed", "WalkerUnit"), 1, 1e-9);
    // 10 * 1.55^500 is far beyond 64 bits, so the price has to stop at the largest value before it
    // is converted.
    EXPECT_EQ(SaveData::CalculateArtifactLotsCost(500), std::numeric_limits<int64_t>::max());
}

TEST_F(SaveDataCollectionsTest, AHigherCostumeLevelReplacesTheBonus) {
    EXPECT_EQ(Save().currentCostumeID(), "OperatorNirelle");
    EXPECT_EQ(Save().costumes().size(), 1);
    for (const int level : {1, 2}) {
        Tables().costumes["Coat"][level] = Row(CostumeData{.effectType = "CoinBonus", .effectValue = level * 10.0f});
    }
    // Level 2 replaces the 10 percent of level 1 with 20. Going back to level 1 changes nothing,
    // and level 3 has no row and is ignored.
    for (const int level : {1, 2, 1, 3}) Save().AddCostume("Coat", level);
    EXPECT_NEAR(Stats::Instance().Get("CoinBonus"), 1.2, 1e-9);

    Save().ApplyCostume("Coat");
    // A costume that the player does not own leaves the current one on.
    Save().ApplyCostume("NotOwned");
    EXPECT_EQ(Save().currentCostumeLevel(), 2);
}

}  // namespace
