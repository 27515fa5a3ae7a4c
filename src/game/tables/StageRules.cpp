/*
 * Computes stage HP, boss rotation and coin payouts from the constants and a city's row.
 */
#include "game/tables/StageRules.h"

#include "game/core/Stats.h"
#include "game/tables/GameData.h"

namespace {

// The remainder wraps the index: with three ids, index 5 gives the third. The empty check prevents
// a remainder by zero.
std::string InRotation(const std::vector<std::string>& ids, int index) {
    return ids.empty() ? std::string() : ids[static_cast<size_t>(index) % ids.size()];
}

}  // namespace

NumberSet GetStageBaseHP(int stage) {
    if (stage <= 0) return {};
    const NumberSet start = GameData::Constant(MetaData::k_ConstantID_MonsterHP_Default);
    return start * NumberSet::Pow(GameData::Constant(MetaData::k_ConstantID_MonsterHP_Base), stage);
}

NumberSet CalculateHP(const CityData& city, int stage, NumberSet accumulateHP) {
    // Only the growth over the previous stage is added. With base HP 20, 40 and 80 and a factor of
    // 3 on stage 2, the results are 20, (20 + 20) * 3 = 120 and 120 + 40 = 160.
    const NumberSet hp = accumulateHP + (GetStageBaseHP(stage) - GetStageBaseHP(stage - 1));
    return city.stageHpMultiplies.contains(stage) ? hp * city.stageHpMultiplies.at(stage) : hp;
}

NumberSet CalculateAccumulateHP(const CityData& city, int stage) {
    NumberSet hp;
    for (int step = 1; step <= stage; ++step) hp = CalculateHP(city, step, hp);
    return hp;
}

std::string SelectBossID(const CityData& city, int bossIndex) {
    return InRotation(city.bossMonsterIDList, bossIndex);
}

std::string SelectTorvanaxID(const CityData& city, int torvanaxIndex) {
    return InRotation(city.torvanaxIDList, torvanaxIndex);
}

NumberSet CoinsForDamage(NumberSet hp, std::string_view rateKey) {
    return hp * NumberSet(GameData::Constant(rateKey)) * NumberSet(Stats::Instance().Get(Stats::Key::CoinBonus));
}
