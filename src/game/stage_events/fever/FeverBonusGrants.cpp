/*
 * Grants what a beaten city boss or a cleared dungeon level pays. GiveReward serves the city and
 * GiveReward_Dungeon the dungeon: both wipe the previous grant with ForgetRewards, let helpers put
 * the new amounts into the save data, and end by saving and sending one clear log. The same
 * amounts stay in members such as m_RewardCoin until the next grant, so the save is already up to
 * date before any of them is presented. Rank and elapsed time both come from BossTimer's clear
 * time.
 */
#include "game/battle/flow/BossTimer.h"
#include "game/battle/monster/Monster.h"
#include "game/core/EventManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/stage_events/fever/FeverBonus.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/LogTempManager.h"
#include "game/telemetry/records/BattleLogs.h"

namespace {

// The slowest clear of each rank but the last, which has no limit.
using RankTimes = std::array<const char*, FeverBonus::k_RankCount - 1>;
// These are names of constants, not seconds. They run from the fastest rank to the slowest, the
// order in which GetFeverRankIndex tries them.
constexpr RankTimes k_BossRankTimes{MetaData::k_ConstantID_FeverRankSS_Time, MetaData::k_ConstantID_FeverRankS_Time,
                                    MetaData::k_ConstantID_FeverRankA_Time};
constexpr RankTimes k_TorvanaxRankTimes{MetaData::k_ConstantID_FeverRankSS_Time_Torvanax,
                                        MetaData::k_ConstantID_FeverRankS_Time_Torvanax,
                                        MetaData::k_ConstantID_FeverRankA_Time_Torvanax};
// Same order as the limits above, with the unlimited rank last, because one index serves both.
constexpr std::array<const char*, FeverBonus::k_RankCount> k_RankNames{"SS", "S", "A", "B"};

float ClearTime() {
    return BossTimer::Instance().clearTime();
}

void LogReward(std::string_view type, double amount) {
    LogTempManager::Instance().UserDungeonEndLog_AddRewardItem(Dungeon::isDungeon, type, amount);
}

void DescribeClear(UserDungeonEndLog& log) {
    log.dungeonresult = "1";
    // The cast drops the fraction: 12.9 seconds are logged as 12.
    log.elapsedtime = static_cast<int64_t>(ClearTime());
    log.ApplyItemEquipArray();
    log.ApplyRewardArray();
}

}  // namespace

// Gives the index of the first limit that the clear time does not exceed. If none is met, find_if
// returns the end, whose distance from the start is the index of the last rank, so B needs no case
// of its own. With limits of 10, 20 and 30 seconds, a clear in exactly 20 gives 1 (S) and one in
// 31 gives 3 (B). The limits must ascend for this to pick the best rank.
int FeverBonus::GetFeverRankIndex() {
    const RankTimes& limits = Monster::Instance().isTorvanax() ? k_TorvanaxRankTimes : k_BossRankTimes;
    const auto isMet = [](const char* limit) { return ClearTime() <= GameData::ConstantFloat(limit); };
    return static_cast<int>(std::ranges::find_if(limits, isMet) - limits.begin());
}

std::string FeverBonus::GetFeverRank() {
    return k_RankNames.at(GetFeverRankIndex());
}

// Multiplies maximum health, kill rate and rank factor: 1000 health at a rate of 2 and a factor of
// 1.5 pays 3000. It reads the current monster, so call it while the beaten boss is still that one.
NumberSet FeverBonus::GetFeverBonusCoin() const {
    return Monster::Instance().maxHealth * GameData::Constant(MetaData::k_ConstantID_CoinEarnRateKill) *
           m_RankFactors.at(GetFeverRankIndex());
}

// Without this, a dungeon level that pays only powder would still carry the coins or card of an
// earlier boss. The starting level and experience and the earlier card level are left alone, as
// they are rewritten whenever their reward is granted.
void FeverBonus::ForgetRewards() {
    m_RewardCoin = {};
    m_RewardExp = m_RewardRodad = 0;
    m_RewardPowder = m_RewardMoonstone = 0;
    m_IsLevelUp = m_IsFirstCardReward = m_ShowCostumeReward = false;
    m_RewardCardID.clear();
}

void FeverBonus::GiveReward() {
    const Monster& monster = Monster::Instance();
    ForgetRewards();
    GiveCoinsAndExp();
    if (monster.isTorvanax()) {
        m_RewardRodad = GameData::ConstantInt(MetaData::k_ConstantID_TorvanaxRewardRodad);
        Save().IncreaseRodad(m_RewardRodad, 0, true, "torvanax_success");
        LogReward("rodad", static_cast<double>(m_RewardRodad));
    }

    const std::string killsKey = MetaData::k_Statistics_KaijuRewardPrefix + monster.monsterID;
    // Must be read before the count goes up below, or no clear would ever look like the first.
    // GiveCardOrPowder depends on this flag.
    m_IsFirstCardReward = static_cast<int>(StatisticsManager::Instance().GetStatistics(killsKey)) == 0;
    GiveCardOrPowder(monster.monsterID);
    StatisticsManager::Instance().IncreaseStatistics(killsKey, 1);
    Save().SaveCore();
    Save().SaveStatistics();

    AnalyticsLogManager::SendLog<UserDungeonEndLog>([&](UserDungeonEndLog& log) {
        log.dungeonclear = GetFeverRank();
        log.dungeontype = monster.monsterType;
        DescribeClear(log);
    });
}

void FeverBonus::GiveCoinsAndExp() {
    m_RewardCoin = GetFeverBonusCoin();
    Save().IncreaseCoin(m_RewardCoin, true, "boss");
    LogReward("coin", m_RewardCoin.ToDouble());

    const CityData& city = *GameData::Instance().cities.at(Save().currentCityID());
    // Both are taken before IncreaseExp, so they keep the point from which the gain started.
    m_StartExp = Save().exp();
    m_StartLevel = Save().level();
    m_RewardExp = Monster::Instance().isTorvanax() ? city.torvanaxExp : city.bossExp;
    // The HUD shows the new level once the rewards panel has counted up to it.
    if (MainCanvasManager::hasInstance()) MainCanvasManager::Instance().HoldLevel(true);
    m_IsLevelUp = Save().IncreaseExp(m_RewardExp);
    LogReward("exp", static_cast<double>(m_RewardExp));
}

// Pays a card on the first clear of a monster and powder on later ones, never both. A stage
// without a powder entry or a monster without cards grants nothing, and the members keep their
// cleared values.
void FeverBonus::GiveCardOrPowder(const std::string& monsterID) {
    const GameData& data = GameData::Instance();
    if (!m_IsFirstCardReward) {
        const auto& stagePowders = data.cities.at(Save().currentCityID())->stagePowders;
        if (!stagePowders.contains(Save().stage())) return;
        m_RewardPowder = stagePowders.at(Save().stage());
        Save().IncreasePowder(m_RewardPowder);
        LogReward("powder", m_RewardPowder);
        return;
    }

    const std::vector<std::string> cards = data.monsterKaijuCards.GetOrDefault(monsterID);
    if (cards.empty()) return;
    m_RewardCardID = cards.front();
    const auto owned = Save().GetKaijuCard(m_RewardCardID);
    // Read before AddKaijuCard changes the collection. A card not yet owned counts as level 1.
    m_BeforeCardLevel = owned ? owned->level : 1;
    Save().AddKaijuCard(m_RewardCardID, MetaData::AddKaijuCardType_Stage_Clear);
    LogReward("card", 1);
    // The card stores are saved here because GiveReward itself saves only the core and the
    // statistics.
    Save().SaveKaijuCards();
    Save().SaveKaijuCardNewMarks();
    Save().SaveCollection();
}

void FeverBonus::GiveReward_Dungeon() {
    const std::string& dungeonID = Dungeon::dungeonID;
    ForgetRewards();
    // Kept in a member because the current level may move on below, while the log must name the
    // level just cleared.
    m_DungeonLevel = Dungeon::GetCurrentLevel();
    const DungeonLevelData& level = *Dungeon::data().levelData.at(m_DungeonLevel);
    GiveDungeonCurrency(level);
    GiveCostume(level);

    Dungeon::FinishBuffs();
    Save().RemoveDungeonBuffs(dungeonID);
    Events().onDungeonClear.Raise();
    // Only clearing the highest level reached opens another. With a saved level of 5, clearing 5
    // raises it and makes the raised level current; replaying 3 changes neither.
    if (m_DungeonLevel >= Save().GetDungeon(dungeonID)->level) {
        Save().IncreaseDungeonLevel(dungeonID);
        Dungeon::SetCurrentLevel(Save().GetDungeon(dungeonID)->level);
    }
    Save().SaveCore();
    Save().SaveDungeons();
    if (m_ShowCostumeReward) Save().SaveCostumes();

    AnalyticsLogManager::SendLog<UserDungeonEndLog>([&](UserDungeonEndLog& log) {
        log.dungeontype = "moviedungeon";
        log.fieldid = dungeonID;
        log.subfieldid = std::to_string(m_DungeonLevel);
        DescribeClear(log);
    });
}

// Pays the one currency that the level names. With any other type nothing is granted and the
// amounts stay zero.
void FeverBonus::GiveDungeonCurrency(const DungeonLevelData& level) {
    if (level.rewardType == MetaData::k_Powder) {
        m_RewardPowder = level.rewardValue;
        Save().IncreasePowder(m_RewardPowder);
        LogReward("powder", level.rewardValue);
    } else if (level.rewardType == MetaData::k_Moonstone) {
        m_RewardMoonstone = level.rewardValue;
        Save().IncreaseMoonstone(m_RewardMoonstone);
        LogReward("moonstone", level.rewardValue);
    } else if (level.rewardType == MetaData::k_Rodad) {
        m_RewardRodad = level.rewardValue;
        Save().IncreaseRodad(m_RewardRodad);
        LogReward("rodad", level.rewardValue);
    }
}

void FeverBonus::GiveCostume(const DungeonLevelData& level) {
    const auto owned = Save().costumes().GetOrDefault(level.costumeID);
    // Grants only a costume that is new or better than the owned one: for a costumeLevel of 3, an
    // owned level 2 is raised, but an owned level 3 is left as it is.
    m_ShowCostumeReward = !level.costumeID.empty() && (!owned || owned->level < level.costumeLevel);
    // Written on both outcomes, so that a true from an earlier level does not linger.
    Dungeon::gainCostume = m_ShowCostumeReward;
    if (!m_ShowCostumeReward) return;
    Save().AddCostume(level.costumeID, level.costumeLevel);
    LogReward("costume", 1);
}
