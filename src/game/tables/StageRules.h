#pragma once

#include <string>
#include <string_view>

#include "game/core/NumberSet.h"

struct CityData;

/// The HP of a stage before any of the city's factors; zero for stage 0.
NumberSet GetStageBaseHP(int stage);
/// A stage's HP from that of the stage before it. A city's factor for one stage scales all that was accumulated up to
/// there, so it is a hump that later stages outgrow, not a lasting multiplier.
NumberSet CalculateHP(const CityData& city, int stage, NumberSet accumulateHP);
/// A stage's HP, accumulated from stage 1.
NumberSet CalculateAccumulateHP(const CityData& city, int stage);

/// The boss after bossIndex beaten ones: the city's list over and over. The empty text for a city without bosses.
std::string SelectBossID(const CityData& city, int bossIndex);
std::string SelectTorvanaxID(const CityData& city, int torvanaxIndex);

/// The coins that damage of that much HP pays at one of the earn rates of the constants, such as "CoinEarnRateKill",
/// with the player's coin bonus.
NumberSet CoinsForDamage(NumberSet hp, std::string_view rateKey);
