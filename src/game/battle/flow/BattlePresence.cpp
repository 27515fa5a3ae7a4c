#include "game/battle/flow/BattlePresence.h"

#include "engine/scene/Time.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"

void BattlePresence::OnCityBattleStart(const std::string& cityID) {
    s_CityInPlay = cityID;
    const std::optional<Departure> departure = std::exchange(s_Departure, std::nullopt);
    const auto city = departure && departure->cityID == cityID ? Save().GetCity(cityID) : nullptr;
    // A city that has never been worked has earned nothing to move on.
    if (!city || city->lastActionTime == DateTime::MinValue()) return;
    const DateTime present = city->lastActionTime.AddSeconds(Time::UnscaledNow() - departure->shownAt);
    // A clock set back meanwhile leaves the last action where it was rather than put it ahead of now.
    city->lastActionTime = std::max(city->lastActionTime, std::min(present, DateTime::UtcNow()));
}

void BattlePresence::OnLeaveBattle() {
    const std::optional<std::string> cityID = std::exchange(s_CityInPlay, std::nullopt);
    s_Departure.reset();
    // The way into the dungeon, like the run itself, keeps the city's own reckoning.
    if (!cityID || Dungeon::isDungeon) return;
    // Unscaled time runs only while frames are drawn, so not in the background.
    s_Departure = Departure{*cityID, Time::UnscaledNow()};
}
