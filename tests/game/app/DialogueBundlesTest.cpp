/*
 * Checks against a table of names that "dialog_" must be followed by a known voice language and
 * nothing else. A bare prefix, extra letters, a capital or something in front rules the name out.
 */
#include <gtest/gtest.h>

#include "game/app/bundles/AssetBundleLoader.h"

TEST(DialogueBundlesTest, OnlyTheSevenLanguagesVoicesCountAsDialogue) {
    const struct {
        std::string_view name;
        bool isDialogue;
    } cases[] = {{"dialog_english", true},  {"dialog_chinesetraditional", true}, {"dialog_spanish", true},
                 {"dialog_", false},        {"dialog_englishextra", false},      {"dialog_german", false},
                 {"Dialog_english", false}, {"monster_dialog_english", false},   {"gamedata", false}};
    for (const auto& each : cases) {
        EXPECT_EQ(AssetBundleLoader::isDialogueAssetBundle(each.name), each.isDialogue) << each.name;
    }
}
