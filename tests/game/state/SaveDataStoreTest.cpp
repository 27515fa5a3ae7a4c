/*
 * Checks how the save gets into the store and the cloud payload and back, including damaged and
 * hostile values. The save is split into sections, each stored as a JSON text under its own key.
 * Most tests compare two maps of these texts, one read from the store and one written from memory,
 * so equal maps mean that everything was saved. Restart loads a new save from the store, and
 * anything not yet written by then is lost. A cloud payload holds all sections in one scrambled
 * text that needs the same key to read.
 */
#include <fmt/format.h>

#include "game/core/RulesHost.h"
#include "game/state/storage/SaveSections.h"
#include "game/state/storage/Scrambler.h"
#include "tests/support/LateGame.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

constexpr std::string_view k_Key = "a key";

using Texts = std::map<std::string, std::string>;

class SaveDataStoreTest : public RulesTest {
protected:
    // Reads each section as the store has it now. A key that was never written gives empty text,
    // which the tests take to mean not saved.
    Texts StoredTexts() const {
        Texts texts;
        const SaveSections sections(Save());
        for (const auto& section : sections.all()) texts[std::string(section.key)] = Store().GetString(section.key);
        return texts;
    }

    static Texts TextsInMemory() {
        Texts texts;
        // Built anew on every call, because Restart and DestroyInstance replace the save that the
        // sections refer to.
        const SaveSections sections(Save());
        for (const auto& section : sections.all()) texts[std::string(section.key)] = SerializeObject(section.value);
        return texts;
    }
};

TEST_F(SaveDataStoreTest, AFirstRunClearsTheStoreAndOpensTheFirstCity) {
    // A store without GameInfo counts as a first run. Everything else in it is then cleared, even
    // keys that do not belong to the save.
    Store().DeleteKey("GameInfo");
    Store().SetString("language", "French");
    Restart();

    EXPECT_FALSE(Store().HasKey("language"));
    // The new game is already stored in full, without any further call to save.
    EXPECT_EQ(StoredTexts(), TextsInMemory());
    EXPECT_EQ(Save().currentCityID(), "Tokyo_New");
    const auto city = Save().currentCity();
    EXPECT_EQ(city->phase, CitySave::Phase::Open);
    EXPECT_EQ(city->stage, 1);
    EXPECT_GT(city->monsterHP, NumberSet());
    EXPECT_NE(city->nextBossID, "");
    EXPECT_THAT(city->kaijuCardIDList, ElementsAre("", "", ""));
    EXPECT_EQ(city->missions.size(), 3);
    EXPECT_EQ(Save().GetAllAchievements().keys(), Tables().achievements.keys());
    EXPECT_EQ(Save().GetAllArea().keys(), Tables().areas.keys());
    EXPECT_THAT(Save().uid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_TRUE(Save().option().musicOn);
}

TEST_F(SaveDataStoreTest, ALateGameSurvivesARestartByteForByte) {
    // Taken before anything is played, so the loop below can show that LateGame changed every
    // section. A section left at its starting values would prove nothing about loading.
    const Texts newGame = TextsInMemory();
    services.preferences = std::make_unique<PreferenceStore>(services.dataFolder);
    // Gives the timestamps a fraction of seven digits, so that a date format which drops any of
    // them fails the comparison.
    PassTime(TimeSpan::FromSeconds(0.1234567));
    LateGame::Play();
    Save().option().vibration = false;
    Save().SaveAll();
    const Texts saved = TextsInMemory();
    // A new section has to raise this number and be played in LateGame::Play.
    ASSERT_EQ(saved.size(), 26);
    for (const auto& [key, text] : saved) EXPECT_NE(text, newGame.at(key)) << key << " was not played";
    const NumberSet boostedDps = Save().GetBuilding("Main")->CalculateDps(50);

    // Closes the store and opens another on the same folder, so the second load reads what reached
    // the disk and not what the first store still had in memory.
    services.preferences.reset();
    SaveData::DestroyInstance();
    services.preferences = std::make_unique<PreferenceStore>(services.dataFolder);
    Save().LoadAll();

    for (const auto& [key, text] : TextsInMemory()) EXPECT_EQ(text, saved.at(key)) << key;
    // Compares a computed value as well, since equal texts alone do not show that the boosts take
    // effect again after loading.
    EXPECT_EQ(Save().GetBuilding("Main")->CalculateDps(50), boostedDps);
    // A kept text would mean that some section could not be read back completely.
    EXPECT_THAT(Store().keptTexts(), testing::IsEmpty());
}

TEST_F(SaveDataStoreTest, TheSingleSavesCoverEverySectionOnce) {
    // A multiset, so a section written by two of the saves counts twice and fails just like one
    // that is never written.
    std::multiset<std::string> written;
    for (const auto save : {&SaveData::SaveCore,
                            &SaveData::SaveGameInfo,
                            &SaveData::SaveOptions,
                            &SaveData::SaveCities,
                            &SaveData::SaveStatistics,
                            &SaveData::SaveTimeTravelStatistics,
                            &SaveData::SaveTutorial,
                            &SaveData::SaveKaijuCards,
                            &SaveData::SaveKaijuCardNewMarks,
                            &SaveData::SaveArtifacts,
                            &SaveData::SaveArtifactNewMarks,
                            &SaveData::SaveAchievements,
                            &SaveData::SaveAreas,
                            &SaveData::SaveLevelRewards,
                            &SaveData::SaveReceiveLevelRewardCounts,
                            &SaveData::SaveCollection,
                            &SaveData::SaveShop,
                            &SaveData::SaveLoginBonus,
                            &SaveData::SaveHeros,
                            &SaveData::SaveHeroNewMarks,
                            &SaveData::SaveDungeons,
                            &SaveData::SaveCostumes,
                            &SaveData::SaveUseTimeOptions,
                            &SaveData::SaveWqzNet,
                            &SaveData::SaveMailBox}) {
        // Empties the store before each save, so whatever is in it afterwards came from that one
        // method.
        Store().DeleteAll();
        (Save().*save)();
        for (const auto& [key, text] : StoredTexts()) {
            if (!text.empty()) written.insert(key);
        }
    }
    for (const auto& [key, text] : TextsInMemory()) EXPECT_EQ(written.count(key), 1) << key;
}

TEST_F(SaveDataStoreTest, ATutorialBlocksAllButThreeSections) {
    // Removes what the fixture has stored, so only sections written in spite of ignoreSave remain.
    Store().DeleteAll();
    Save().ignoreSave = true;
    Save().SaveAll();
    Texts stored = StoredTexts();
    std::erase_if(stored, [](const auto& entry) { return entry.second.empty(); });
    using testing::Key;
    EXPECT_THAT(stored, UnorderedElementsAre(Key("Options"), Key("Shop"), Key("LoginBonus")));
}

TEST_F(SaveDataStoreTest, AMailCollectedDuringATutorialComesBackWithoutItsPayout) {
    Save().AddMail("Test", "Rodad", 10);
    const int64_t rodad = Save().rodad();
    Save().ignoreSave = true;
    // The payout and the removal of the mail happen in memory only. Both are undone together by
    // the restart; if just one of them were stored, the player would lose the reward or could
    // collect it twice.
    Save().GetRewardInMail(Save().GetMailBox().front()->guid);
    Save().SaveCore();
    EXPECT_EQ(Save().rodad(), rodad + 10);
    Restart();

    EXPECT_EQ(Save().GetMailBox().size(), 1);
    EXPECT_EQ(Save().rodad(), rodad);
}

TEST_F(SaveDataStoreTest, UnreadableTextIsKeptBeforeASaveReplacesIt) {
    // Breaks off inside a key, so nothing of this section can be read. The other text is valid
    // JSON with one wrong element, which is skipped while 2 and 4 load. Either way the original
    // text is set aside before the next save writes over it.
    const std::string tornCore = R"({"coin":{"number":7.0,"nota)";
    const std::string oddLevels = R"([2,"three",4])";
    Store().SetString("Core", tornCore);
    Store().SetString("LevelRewards", oddLevels);
    Restart();

    EXPECT_THAT(Store().keptTexts(), UnorderedElementsAre(Pair(testing::_, tornCore), Pair(testing::_, oddLevels)));
    EXPECT_THAT(Save().GetLevelRewards(), ElementsAre(2, 4));
}

TEST_F(SaveDataStoreTest, LosingTheCurrentCityStillLeavesACityToPlay) {
    for (const char* key : {"Core", "Cities"}) {
        Store().SetString(key, "damaged");
        Restart();
        // Without Core the ID of the current city is lost, without Cities the cities themselves.
        // An assertion, because the next line follows the pointer.
        ASSERT_TRUE(Save().currentCity()) << key;
        EXPECT_EQ(Save().currentCity()->phase, CitySave::Phase::Open);
        // Repairs the store, so that the second round has only its own section damaged.
        Save().SaveAll();
    }
}

TEST_F(SaveDataStoreTest, ALoadedSaveOffersEveryCityWhoseLevelItHasPassed) {
    for (const auto& [id, level] : {std::pair{"London_New", 5}, {"Sydney", 10}, {"Arizona", 15}}) {
        // Copies the row, changes the copy and puts it back as a new row. This has to happen
        // before the restart, because loading compares the levels.
        CityData opening = *Tables().cities.at(id);
        opening.openLevel = level;
        Tables().cities[id] = Row(opening);
    }
    // Gives nullopt for a city that is not in the save, which keeps that case apart from every
    // phase.
    const auto phaseOf = [](const char* id) {
        return Save().ContainsCity(id) ? std::optional(Save().GetCity(id)->phase) : std::nullopt;
    };
    Store().SetString("Core", R"({"currentCityID":"Tokyo_New","level":12})");
    Store().SetString("Cities", R"({"Tokyo_New":{"cityID":"Tokyo_New","phase":2,"stage":39},)"
                                R"("London_New":{"cityID":"London_New","phase":0,"stage":1}})");
    Restart();

    EXPECT_EQ(phaseOf("Tokyo_New"), CitySave::Phase::Open);
    // The save is at level 12. London_New opens at 5 and was stored in phase 0, so loading moves
    // it on; Sydney opens at 10 and is added with its missions; Arizona opens at 15 and stays out.
    EXPECT_EQ(phaseOf("London_New"), CitySave::Phase::CanDispatch);
    EXPECT_EQ(phaseOf("Sydney"), CitySave::Phase::CanDispatch);
    EXPECT_EQ(Save().GetCity("Sydney")->missions.size(), 3);
    EXPECT_EQ(phaseOf("Arizona"), std::nullopt);
    EXPECT_EQ(Save().currentCity()->stage, 39);
}

TEST_F(SaveDataStoreTest, ManaIsRegainedWhileTheGameIsClosed) {
    Tables().constants["ManaRegenSpeed"] = 0.1;
    Tables().heros["Deep"] = Row(HeroData{.effectList = {{"ManaMax"}, {"ManaMax"}}});
    // Stores 1 mana and the current time, stays away for the given seconds and returns the mana
    // after loading.
    const auto manaAfter = [](double secondsAway) {
        Save().SetCurMana(1);
        Save().currentCity()->UpdateActionTime();
        Save().SaveAll();
        PassTime(TimeSpan::FromSeconds(secondsAway));
        Restart();
        return Save().curMana();
    };
    // 1 + 15 * 0.1 = 2.5. A clock set back by 100 seconds would give -9 and stops at 0, and 1000
    // seconds would give 101 and stop at the maximum of 4.
    EXPECT_FLOAT_EQ(manaAfter(15), 2.5f);
    EXPECT_FLOAT_EQ(manaAfter(-100), 0);
    EXPECT_FLOAT_EQ(manaAfter(1000), 4);
    Save().AddHero("Deep");
    Save().ChangeHeroCity("Deep", Save().currentCityID());
    // The hero in the current city raises the maximum by one. Its second ManaMax effect does not
    // count again, or this would be 6.
    EXPECT_FLOAT_EQ(manaAfter(1000), 5);
}

TEST_F(SaveDataStoreTest, LoadingAppliesTheSoundOptions) {
    struct Host : RulesHost {
        MOCK_METHOD(void, SetMutes, (bool, bool), (override));
    } host;
    RulesHost::Install(&host);
    Save().option().musicOn = false;
    Save().SaveOptions();
    // The options say what is on and the host is told what is muted, so music off becomes true and
    // sound on becomes false. The expectation has to stand before Restart, which makes the call.
    EXPECT_CALL(host, SetMutes(true, false));
    Restart();
    RulesHost::Install(nullptr);
}

TEST_F(SaveDataStoreTest, ACloudPayloadCarriesTheWholeGameIntoTheStore) {
    LateGame::Play();
    Save().SaveAll();
    const Texts saved = TextsInMemory();
    const std::string payload = Save().GetUnitedData(k_Key);
    // Clears the game first, so that everything compared below must have come out of the payload.
    Save().ResetSave();

    EXPECT_EQ(Save().ReadGameInfoFromUnitedData(payload, k_Key).value().totalPlayTime, 1'234'567);
    // Reading the game info only looks into the payload; the running game stays at its own play
    // time.
    EXPECT_EQ(Save().totalPlayTime(), 0);
    ASSERT_TRUE(Save().LoadAllFromUnitedData(payload, k_Key));
    EXPECT_EQ(TextsInMemory(), saved);
    // Loading also writes the store, so the game from the cloud survives a restart without another
    // save.
    EXPECT_EQ(StoredTexts(), saved);
}

TEST_F(SaveDataStoreTest, ABadCloudPayloadChangesNothing) {
    Save().IncreaseMoonstone(77);
    Save().SaveAll();
    Store().SetString("language", "French");
    const Texts before = TextsInMemory();
    const std::string good = Save().GetUnitedData(k_Key);

    // Covers empty text, text that cannot be decoded, a payload cut by two whole Base64 groups and
    // one made with a different key.
    std::vector<std::string> payloads = {"", "not Base64!", good.substr(0, good.size() - 8),
                                         Save().GetUnitedData("another key")};
    // Changes one character at a time, 97 apart, to cover the length without trying every
    // position. The last four are left out because they may hold padding.
    for (size_t position = 0; position < good.size() - 4; position += 97) {
        payloads.push_back(good);
        // Swaps in B where an A already stands, so the payload really differs each time.
        payloads.back()[position] = good[position] == 'A' ? 'B' : 'A';
    }
    // These are scrambled with the right key, so only the JSON is wrong: no object at the top, a
    // section that is not text, or a section whose own text breaks off. Unlike a torn text in the
    // store, a torn section here refuses the whole payload.
    for (const char* json : {"null", "[]", "{", R"({"Core":5})", R"({"MailSave":"[1"})", R"({"Core":"{\"exp\":"})"}) {
        payloads.push_back(Scramble(json, k_Key));
    }
    for (const std::string& payload : payloads) EXPECT_FALSE(Save().LoadAllFromUnitedData(payload, k_Key));

    EXPECT_EQ(TextsInMemory(), before);
    EXPECT_EQ(StoredTexts(), before);
    // A refused payload must not clear the store the way a first run does, so keys outside the
    // save stay too.
    EXPECT_TRUE(Store().HasKey("language"));
    EXPECT_FALSE(Save().ReadGameInfoFromUnitedData(good, "another key"));
}

TEST_F(SaveDataStoreTest, AbsurdValuesInACloudPayloadLoadWithinTheirLimits) {
    // The quotes are escaped because each section is a JSON text inside a JSON string. The level
    // and the stage are raised to 1, negative amounts become 0, and the wrong type for exp must
    // not make the load fail.
    const std::string core =
        R"({\"level\":-3,\"rodadPaid\":-1,\"exp\":true,\"coin\":{\"number\":-1.0,\"notation\":1}})";
    const std::string cities = R"({\"Tokyo_New\":{\"cityID\":\"Tokyo_New\",\"phase\":2,\"stage\":-5}})";
    const std::string payload = Scramble(fmt::format(R"({{"Core":"{}","Cities":"{}"}})", core, cities), k_Key);

    ASSERT_TRUE(Save().LoadAllFromUnitedData(payload, k_Key));
    EXPECT_EQ(Save().level(), 1);
    EXPECT_EQ(Save().rodad(), 0);
    EXPECT_EQ(Save().coin(), NumberSet());
    EXPECT_EQ(Save().stage(), 1);
}

TEST_F(SaveDataStoreTest, SectionsThatACloudPayloadLacksStartAnew) {
    Save().AddFinishedTutorial("Old");
    // A null section, an empty one and one that is absent all start with default values instead of
    // keeping what the running game had. In LevelRewards only the unreadable element is dropped.
    const std::string payload = Scramble(R"({"Options":null,"Cities":"","LevelRewards":"[5,{}]"})", k_Key);

    ASSERT_TRUE(Save().LoadAllFromUnitedData(payload, k_Key));
    EXPECT_FALSE(Save().IsFinishedTutorial("Old"));
    EXPECT_TRUE(Save().option().soundOn);
    EXPECT_EQ(Save().stage(), 1);
    EXPECT_THAT(Save().GetLevelRewards(), ElementsAre(5));
    // Without GameInfo there is nothing to preview, although the same payload loads.
    EXPECT_FALSE(Save().ReadGameInfoFromUnitedData(payload, k_Key));
}

}  // namespace
