/*
 * Fills the global save through its own methods, with ids taken from the game tables. The order in
 * Play matters: collections come before cities, which assign the first card and the first hero,
 * and the home city is built up before its buildings are copied to the others. It needs loaded
 * tables with at least one hero and one card, and a save that has a current city.
 */
#pragma once

// Header-only and free of the test framework, because benchmarks and fuzzers use it too.

#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

/// Turns a new game into the fullest one that the tables allow, with something in every section.
class LateGame {
public:
    static void Play() {
        FillWallet();
        FillCollections();
        FillCities();
        FillProgress();
        FillRewards();
    }

    /// Every building of the current city, with all its boosts.
    static void BuildEverything() {
        const GameData& tables = GameData::Instance();
        for (const std::string& id : Save().currentCity()->data().buildingOrderList) {
            Save().AddBuilding(id, 0, 0);
            const auto building = Save().GetBuilding(id);
            // Each round lifts the building to the level its next boost asks for, say by 15 from
            // 10 to 25, then credits the cost before buying, so the wallet's contents do not
            // matter. The loop ends when nextBoost returns null, so each purchase has to move it
            // on.
            while (const BuildingBoostData* boost = building->nextBoost()) {
                building->IncreaseLevel(boost->level - building->level);
                Save().IncreaseCoin(tables.GetNextBoostCost(building->buildingIndex, *boost));
                Save().BoostBuilding(id, false);
            }
            building->startTime = DateTime::UtcNow();
        }
        Save().currentCity()->UpdateDPS();
    }

private:
    static void FillWallet() {
        Save().IncreaseCoin(NumberSet(123.456f, 21));
        Save().IncreaseRodad(4321, 1200);
        Save().IncreaseMoonstone(98'765);
        Save().IncreasePowder(54'321);
        // Above 4'294'967'295, so this amount does not fit in 32 bits.
        Save().IncreaseTimeShard(9'876'543'210);
        Save().IncreaseSurvivor(40);
        Save().IncreaseSettler(25);
        Save().ResetTicket();
        Save().SetTicketReceiveTime(DateTime::UtcNow());
        Save().SetCurMana(2.7183f);
        Save().SetBalance(15);
        // Each round feeds in the experience that the next level needs, until IncreaseExp returns
        // false. The rewards are entered for the level just reached.
        while (Save().IncreaseExp(SaveData::GetExpRequiredForNextLevel(Save().level()))) {
            Save().AddLevelReward(static_cast<int>(Save().level()));
            Save().AddReceiveLevelRewardCount(static_cast<int>(Save().level()));
        }
    }

    static void FillCollections() {
        const GameData& tables = GameData::Instance();
        for (const auto& [id, card] : tables.kaijuCards) {
            for (int copy = 0; copy < 12; ++copy) Save().AddKaijuCard(id);
        }
        for (const auto& [id, monster] : tables.monsters) Save().AddKaijuCollection(id);
        for (const auto& [id, hero] : tables.heros) Save().AddHero(id);
        for (const auto& [id, artifact] : tables.artifacts) {
            Save().AddArtifact(id);
            Save().IncreaseArtifact(id);
        }
        // Takes the level from the last entry, so a costume's list must not be empty.
        for (const auto& [id, levels] : tables.costumes) Save().AddCostume(id, levels.back().first);
        for (const auto& [id, dungeon] : tables.dungeons) {
            Save().AddDungeon(id)->heroID = tables.heros.front().first;
            Save().AddDungeonBuff(id, "CriticalRate");
        }
    }

    static void FillCities() {
        // Held here because the loop below still copies from this city while it adds others.
        const auto home = Save().currentCity();
        BuildEverything();
        Save().GetKaijuCards().front().second->SetCity(home->cityID, 1);
        Save().ChangeHeroCity(Save().GetHeros().front().first, home->cityID);
        for (const auto& [id, data] : GameData::Instance().cities) {
            Save().AddCity(id);
            const auto city = Save().GetCity(id);
            city->ChangePhase(CitySave::Phase::Open);
            city->stage = GameData::ConstantInt(MetaData::k_ConstantID_StageMax);
            city->UpdateActionTime();
            // For size, each city is as built up as the first.
            city->buildings = home->buildings;
            city->boostReceived = true;
            // Repeats the stage set above, so that the statistic and the city agree.
            Save().SetStatistics(MetaData::k_Statistics_StagePrefix + id, city->stage);
        }
    }

    static void FillProgress() {
        const GameData& tables = GameData::Instance();
        Save().AddFinishedTutorial(MetaData::k_TutorialID_First);
        for (const auto& [id, step] : tables.tutorials) {
            // Tutorials without a trigger key are not entered here; the first one is entered by
            // its own id above.
            if (!step->triggerKey.empty()) Save().AddFinishedTutorial(id);
        }
        for (const auto& [id, monster] : tables.monsters) {
            Save().SetStatistics(MetaData::k_Statistics_KaijuRewardPrefix + id, 3);
        }
        Save().SetTimeTravelStatistics(MetaData::k_Statistics_BossDie, 61);
        for (const auto& [id, achievement] : Save().GetAllAchievements()) achievement->SetValue(5'000'000'000);
        for (const auto& [id, area] : tables.areas) Save().StartAreaAction(id, DateTime::UtcNow());
        Save().SetTotalPlayTime(1'234'567);
        Save().SetLastCloudSave(DateTime::Now());
        Save().AddUseTimeOption(MetaData::k_PlayerTimeOptions_CloudTiptime, DateTime::Now());
    }

    static void FillRewards() {
        // One instant serves the whole section, so each product expires exactly five hours after
        // the stamps.
        const DateTime now = DateTime::UtcNow();
        Save().loginBonus().TakeStamp(now);
        Save().daily().autoClick().IncreaseExp();
        Save().specialStage().Open(now);
        Save().shop().free.SetLastPurchaseTime(now);
        for (const auto& [id, product] : GameData::Instance().shopProducts) {
            Save().shop().limited.AddPurchaseCount(id);
            Save().shop().monthlyLimited.AddPurchaseCount(id);
            Save().SetExpireTime(id, now.AddHours(5));
        }
        // Adds mail until the box no longer answers ok, so it relies on the box having a limit.
        // The text mixes a quote, a backslash, a line break, a control character and Korean, which
        // puts escaping and encoding to work when the save is written.
        while (Save().isPossibleAddMail() == SaveData::MailBoxCode::ok) {
            Save().AddMail("A \"gift\"\n\\ \x01 선물", MetaData::k_Rodad, 20);
        }
    }
};
