/*
 * Turns earned exp into levels and hands out what a level brings. IncreaseExp drives it: the exp
 * total is compared with a growing threshold, a gained level goes to AddAllKindLevelReward, and
 * listeners are told afterwards. Card packs wait in m_LevelRewards until they are removed, while a
 * mana reward takes effect at once.
 */
#include "game/core/EventManager.h"
#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/state/Amounts.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

int64_t SaveData::maxLevel() {
    const auto& rewards = GameData::Instance().levelRewards;
    // This relies on the table being in level order, with the highest level last.
    return rewards.empty() ? 0 : rewards.back().first;
}

// With a factor of 10, levels 1, 2 and 3 need 10, 30 and 60 exp. These are totals, because gaining
// a level does not take exp away.
int64_t SaveData::GetExpRequiredForNextLevel(int64_t level) {
    return TruncateAmount(GameData::Constant(MetaData::k_ConstantID_LevelExpFactor)) * (level * (level + 1) / 2);
}

bool SaveData::IncreaseExp(int64_t value) {
    if (value <= 0 || m_Core.level >= maxLevel()) return false;
    m_Core.exp += value;
    const bool gainsLevel = m_Core.exp >= GetExpRequiredForNextLevel(m_Core.level);
    // One call gains at most one level; any exp beyond that stays in the total and is compared
    // again on the next call.
    if (gainsLevel) {
        ++m_Core.level;
        AddAllKindLevelReward(static_cast<int>(m_Core.level));
        Events().onLevelUp.Raise();
    }
    Events().onChangeExp.Raise();
    return gainsLevel;
}

void SaveData::AddAllKindLevelReward(int level) {
    const auto reward = GameData::Instance().levelRewards.GetOrDefault(level);
    if (!reward || level > maxLevel()) return;
    if (reward->firstRewardType == MetaData::k_LevelRewardType_CardPack) {
        AddLevelReward(level);
        // Saved at once: the level itself may be saved before the wallet is, and the pack is promised only here.
        SaveLevelRewards();
    }
    if (reward->firstRewardType == MetaData::k_LevelRewardType_UnlockMaxCost) IncreaseMaxMana();
}

void SaveData::AddLevelReward(int level) {
    AddOnce(m_LevelRewards, level);
}

bool SaveData::ContainsLevelReward(int level) const {
    return Contains(m_LevelRewards, level);
}

void SaveData::RemoveLevelReward(int level) {
    RemoveFirst(m_LevelRewards, level);
}

int SaveData::GetReceiveLevelRewardCount(int level) const {
    return m_ReceiveLevelRewardCounts.GetOrDefault(level);
}

void SaveData::AddReceiveLevelRewardCount(int level) {
    ++m_ReceiveLevelRewardCounts[level];
}

void SaveData::IncreaseMaxMana() {
    if (m_Core.maxMana >= MetaData::k_FinalMaxMana) return;
    ++m_Core.maxMana;
    Events().onChangeMaxMana.Raise();
}
