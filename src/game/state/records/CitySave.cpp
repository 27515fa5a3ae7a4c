/*
 * Keeps one city's income, card slots and missions, combining its own state with table rows and
 * the player-wide save. UpdateDPS sums the buildings into two totals: the supporting money is
 * taken from the full one, absent income from the one without card effects. Missions are keyed by
 * trigger type, so a city holds at most one of each, and IsValidMission governs both random draws
 * and later clean-up.
 */
#include "game/state/records/CitySave.h"

#include <algorithm>

#include "engine/os/Random.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/Stats.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

const CityData& CitySave::data() const {
    return *GameData::Instance().cities.at(cityID);
}

int CitySave::buildingCount() const {
    // Entries at level 0 are still building sites and don't count.
    return static_cast<int>(
        std::ranges::count_if(buildings, [](const auto& entry) { return entry.second->level > 0; }));
}

double CitySave::torvanaxHpMultiplier() const {
    const std::vector<double>& multipliers = data().torvanaxHpMultiplierList;
    // The last multiplier serves every later index: with 3 entries, index 5 reads entry 2. The
    // list must not be empty.
    return multipliers.at(std::min(static_cast<size_t>(torvanaxIndex), multipliers.size() - 1));
}

TimeSpan CitySave::absentTimeSpan() const {
    const TimeSpan cap = TimeSpan::FromHours(GameData::Constant(MetaData::k_ConstantID_AbsentIncomeMaxHour));
    return std::min(DateTime::UtcNow() - lastActionTime, cap);
}

NumberSet CitySave::absentIncome() const {
    // The minimum date means that no action time was recorded; without this test the city would
    // earn the full capped span.
    if (lastActionTime == DateTime::MinValue()) return {};
    NumberSet perSecond = dpsExceptCardEffect;
    if (const auto hero = Save().GetHero(Save().GetCityHero(cityID))) {
        // The city's hero adds a share on top: a DPS of 100 with a factor of 0.5 earns 150 per
        // second.
        perSecond += dpsExceptCardEffect * Save().GetHeroDpsPercentFactor(hero->heroID, hero->level);
    }
    // A clock set back makes the span negative, which earns nothing rather than a debt.
    return perSecond * std::max(absentTimeSpan().totalSeconds(), 0.0) *
           GameData::Constant(MetaData::k_ConstantID_AbsentIncomeMultiplier) *
           Stats::Instance().Get(Stats::Key::AbsentCoinBonus);
}

void CitySave::ChangePhase(Phase target) {
    phase = target;
    Events().onChangeCityPhase.Raise();
}

void CitySave::UpdateActionTime() {
    lastActionTime = DateTime::UtcNow();
}

void CitySave::UpdateDPS() {
    dps = {};
    dpsExceptCardEffect = {};
    for (const auto& [id, building] : buildings) {
        const NumberSet buildingDps = building->dps();
        dps += buildingDps;
        // The building's dps already contains both card multipliers, so they are divided out
        // again.
        dpsExceptCardEffect += buildingDps / building->damageMultiplierByCard() / building->speedMultiplierByCard();
    }
}

void CitySave::UpdateSupportingMoneyReward() {
    // Clamped to between 1 and the highest level, because the value selects a table row.
    const auto level = static_cast<int>(std::max<int64_t>(std::min(Save().level(), Save().maxLevel()), 1));
    // Uses the stored dps, so run UpdateDPS first when the buildings or their bonuses have
    // changed.
    supportingMoneyReward = dps * GameData::Instance().levelRewards.at(level)->supportingMoneyRate;
}

void CitySave::SetCard(int index, std::string_view cardID) {
    // A shorter list is filled up with empty ids, so that each deck slot can be indexed.
    if (std::ssize(kaijuCardIDList) < k_DeckSize) kaijuCardIDList.resize(k_DeckSize);
    std::string& slot = kaijuCardIDList.at(static_cast<size_t>(index));
    // The old card has to be looked up before its id is overwritten on the next line.
    if (const auto previous = Save().GetKaijuCard(slot)) previous->UnsetCity();
    slot = cardID;
}

// Only empties the slot; unlike SetCard, it does not call UnsetCity on the card.
void CitySave::RemoveCard(std::string_view cardID) {
    // By a copy, because the id may be the text of one of these slots.
    std::ranges::replace(kaijuCardIDList, std::string(cardID), std::string());
}

bool CitySave::IsValidMission(const MissionData& mission) const {
    // A mission without a city id fits every city.
    if (!mission.cityID.empty() && mission.cityID != cityID) return false;

    const std::string& playedCityID = Save().currentCityID();
    // The stage condition applies only while Tokyo is the city being played, whichever city this
    // record belongs to.
    if (playedCityID == MetaData::k_CityID_Tokyo && Save().stage() < mission.openTokyoStage) return false;

    const std::string& type = mission.triggerType;
    const bool isRescue = type == MetaData::k_MissionTriggerType_Survivor;
    const bool needsEarth =
        isRescue || type == MetaData::k_MissionTriggerType_KillWave || type == MetaData::k_MissionTriggerType_UFO;
    // Rescue, wave and UFO missions are refused while the Moon is being played.
    if (needsEarth && playedCityID == MetaData::k_CityID_Moon) return false;

    return !isRescue ||
           static_cast<double>(Save().totalCitizen()) < GameData::Constant(MetaData::k_ConstantID_SurvivorMax);
}

std::shared_ptr<MissionSave> CitySave::AddRandomMission(std::string_view excludedTriggerType) {
    std::vector<std::string> candidates;
    for (const auto& [id, mission] : GameData::Instance().missions) {
        // A type already running is skipped, since AddMission would overwrite its entry and lose
        // the progress.
        const bool isTypeFree = mission->triggerType != excludedTriggerType && !missions.contains(mission->triggerType);
        if (isTypeFree && IsValidMission(*mission)) candidates.push_back(id);
    }
    return candidates.empty() ? nullptr : AddMission(Random::Game().Pick(candidates));
}

std::shared_ptr<MissionSave> CitySave::AddMission(std::string_view missionID) {
    const auto row = GameData::Instance().missions.at(missionID);
    auto mission = std::make_shared<MissionSave>(MissionSave{.missionID = row->missionID, .goal = row->triggerValue});
    missions[row->triggerType] = mission;
    Events().onMissionAdd.Raise();
    return mission;
}

void CitySave::RemoveAllMissions() {
    missions.clear();
}

void CitySave::ValidateMissions() {
    // Collected first, because erasing from the map inside the loop over it could invalidate the
    // iteration.
    std::vector<std::string> invalidTypes;
    for (const auto& [type, mission] : missions) {
        const MissionData* row = mission->data();
        // A mission whose row is gone from the table is kept, as there is nothing to check it
        // against.
        if (row && !IsValidMission(*row)) invalidTypes.push_back(type);
    }
    for (const std::string& type : invalidTypes) missions.erase(type);
    // Drawn after all removals, so the freed types are open again. Fewer may come back than were
    // removed if too few missions fit.
    for (size_t i = 0; i < invalidTypes.size(); ++i) AddRandomMission();
}
