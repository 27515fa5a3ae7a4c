/*
 * Switches the effects of the current city's boost level on and off. The bonuses are added to
 * shared stats and taken out by value, so the level must not change while they are in force; Start
 * and Clear therefore call Finish first.
 */
#include "game/battle/flow/Boost.h"

#include "game/battle/InGameManager.h"
#include "game/core/Stats.h"
#include "game/hud/MainCanvasManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

namespace {
void SetStatBonus(const char* statKey, const char* percentKey, bool on) {
    // A constant of 20 percent becomes a bonus of about 0.2.
    const double value = GameData::Constant(percentKey) * static_cast<double>(0.01f);
    if (on) {
        Stats::Instance().Add(statKey, value);
    } else {
        Stats::Instance().Remove(statKey, value);
    }
}

// Levels are cumulative: level 2 speeds up spawning and prevents fires, and level 3 adds damage as
// well.
void SetEffects(int level, bool on) {
    if (level > 0) SetStatBonus(Stats::Key::SpawnSpeedByCard, MetaData::k_ConstantID_Boost1SpeedUpPercent, on);
    if (level > 1) InGameManager::Instance().preventFireEvent = on;
    if (level > 2) SetStatBonus(Stats::Key::DamageByCard, MetaData::k_ConstantID_Boost3DamagePercent, on);
    if (MainCanvasManager::hasInstance()) MainCanvasManager::Instance().UpdateBoostIcon();
}
}  // namespace

int Boost::level() {
    return Save().currentCity()->boostLevel;
}

void Boost::SetLevel(int level) {
    Save().currentCity()->boostLevel = level;
}

void Boost::Start() {
    Finish();
    // From level 0 this gives 1; at level 3 it stays 3.
    SetLevel(std::clamp(level() + 1, 1, MaxLevel));
    Save().currentCity()->boostReceived = true;
    Save().SaveCities();
    Apply();
}

void Boost::Apply() {
    started = true;
    SetEffects(level(), true);
}

void Boost::Finish() {
    if (!started) return;
    started = false;
    SetEffects(level(), false);
}

void Boost::Clear() {
    Finish();
    SetLevel(0);
}
