/*
 * Registers options whose callbacks change local variables, then lists, presses and writes them by
 * name. The locals and the list of heard names show whether a callback ran, so a refused call has
 * to leave them unchanged as well as return false.
 */
#include <gmock/gmock.h>

#include "engine/core/OptionRegistry.h"

namespace {

using testing::ElementsAre;

TEST(OptionRegistryTest, GroupsByCategoryInTheOrderEachFirstCame) {
    OptionRegistry registry;
    int presses = 0;
    for (const auto& [category, name] :
         {std::pair{"Coin", "AddCoin"}, {"", "Code"}, {"Coin", "coin"}, {"Stage", "stage"}}) {
        registry.Add({.category = category, .name = name, .press = [&] { ++presses; }});
    }
    // The empty category is listed as Default, and Coin keeps its first place although another
    // Coin option is added after it.
    EXPECT_THAT(registry.Categories(), ElementsAre("Coin", "Default", "Stage"));
    std::vector<std::string> coins;
    for (const Option* option : registry.InCategory("Coin")) coins.push_back(option->name);
    EXPECT_THAT(coins, ElementsAre("AddCoin", "coin"));
    EXPECT_EQ(registry.InCategory("Default").front()->name, "Code");

    EXPECT_TRUE(registry.Press("coin"));
    EXPECT_FALSE(registry.Press("nothing"));
    EXPECT_EQ(presses, 1);
    // A name can be taken only once; coin is in use already, so adding it again throws.
    EXPECT_THROW(registry.Add({.name = "coin"}), std::invalid_argument);
}

TEST(OptionRegistryTest, WritesOnlyWhatTheKindTakesAndAnnouncesIt) {
    OptionRegistry registry;
    double number = 0;
    int choice = 0;
    registry.Add({.name = "stage",
                  .kind = Option::Kind::Number,
                  .read = [&] { return number; },
                  .write = [&](double value) { number = value; }});
    registry.Add({.name = "week",
                  .kind = Option::Kind::Choice,
                  .read = [&] { return choice; },
                  .write = [&](double value) { choice = static_cast<int>(value); },
                  .choices = {"Sun", "Mon"}});
    registry.Add({.name = "code", .kind = Option::Kind::ReadOnly, .show = [] { return "A"; }});
    std::vector<std::string> heard;
    registry.Listen([&](std::string_view name) { heard.emplace_back(name); });

    EXPECT_TRUE(registry.Write("stage", -4));
    EXPECT_EQ(number, -4);
    EXPECT_TRUE(registry.Write("week", 1));
    // A choice is written as an index into choices. With two entries 1 is accepted, while 2 and -1
    // are refused and choice stays 1.
    for (const double outside : {2.0, -1.0}) EXPECT_FALSE(registry.Write("week", outside));
    EXPECT_EQ(choice, 1);
    EXPECT_FALSE(registry.Write("code", 1));
    EXPECT_FALSE(registry.Press("stage"));
    // Only the two accepted writes are announced, not the refused ones or the press.
    EXPECT_THAT(heard, ElementsAre("stage", "week"));
}

}  // namespace
