/*
 * Creates cities, opens them by level and answers for the current one. The current city ID comes
 * from the dungeon state during a dungeon and from the saved core data otherwise, and methods that
 * use city() follow that switch. Since city() needs a record for the current ID, EnsureCurrentCity
 * is there to restore the first city when the ID is unknown to the save or the tables.
 */
#include <algorithm>

#include "game/core/EventManager.h"
#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/StageRules.h"

const std::string& SaveData::currentCityID() const {
    return Dungeon::isDungeon ? Dungeon::cityID : m_Core.currentCityID;
}

void SaveData::SetCurrentCityID(std::string_view cityID) {
    (Dungeon::isDungeon ? Dungeon::cityID : m_Core.currentCityID) = cityID;
}

CitySave& SaveData::city() const {
    return *m_Cities.at(currentCityID());
}

std::shared_ptr<CitySave> SaveData::GetCity(std::string_view cityID) const {
    return m_Cities.GetOrDefault(cityID);
}

bool SaveData::ContainsCity(std::string_view cityID) const {
    return m_Cities.contains(cityID);
}

int SaveData::GetCityCount() const {
    return static_cast<int>(m_Cities.size());
}

void SaveData::AddCity(std::string_view cityID) {
    const auto data = GameData::Instance().cities.GetOrDefault(cityID);
    if (!data || ContainsCity(cityID)) return;

    const auto added = std::make_shared<CitySave>();
    added->cityID = cityID;
    added->stage = 1;
    added->monsterHP = CalculateAccumulateHP(*data, added->stage);
    // The deck gets all its slots at once, each an empty string until a card is placed.
    added->kaijuCardIDList.resize(CitySave::k_DeckSize);
    added->nextBossID = SelectBossID(*data, added->bossIndex);
    added->nextTorvanaxID = SelectTorvanaxID(*data, added->torvanaxIndex);
    m_Cities.Add(cityID, added);
    for (int i = 0; i < CitySave::k_MissionCount; ++i) added->AddRandomMission();
}

void SaveData::RemoveCity(std::string_view cityID) {
    m_Cities.erase(cityID);
}

void SaveData::OpenFirstCity() {
    // The ID has to be set first, because both lines below read it. AddCity leaves an existing
    // city alone, so its progress survives.
    SetCurrentCityID(GameData::Instance().cities.keys().at(0));
    AddCity(currentCityID());
    city().phase = CitySave::Phase::Open;
}

void SaveData::EnsureCurrentCity() {
    if (!ContainsCity(currentCityID()) || !GameData::Instance().cities.contains(currentCityID())) OpenFirstCity();
}

void SaveData::EnsureReachedCities() {
    for (const auto& [id, data] : GameData::Instance().cities) {
        // An openLevel of 0 never counts as reached; an openLevel of 5 is reached from player
        // level 5 on.
        const bool isReached = data->use && data->openLevel >= 1 && data->openLevel <= level();
        if (!isReached) continue;
        AddCity(id);
        // Only locked cities move up, so repeated calls do not push an open city back.
        if (const auto saved = GetCity(id); saved->phase == CitySave::Phase::Lock)
            saved->phase = CitySave::Phase::CanDispatch;
    }
}

NumberSet SaveData::totalCityDps() const {
    NumberSet total;
    for (const auto& [id, saved] : m_Cities) total += saved->dpsExceptCardEffect;
    return total;
}

int SaveData::GetTotalCityStages() const {
    int total = 0;
    for (const auto& [id, saved] : m_Cities) {
        // Cities in other phases have a stage too, but do not count towards the total.
        if (saved->phase == CitySave::Phase::Open) total += saved->stage;
    }
    return total;
}

const std::vector<std::string>* SaveData::GetCityKaijuCards(std::string_view cityID) const {
    const auto saved = GetCity(cityID);
    return saved ? &saved->kaijuCardIDList : nullptr;
}

void SaveData::IncreaseStage() {
    // At the maximum stage the value simply stays there.
    SetStage(std::min(stage() + 1, GameData::ConstantInt(MetaData::k_ConstantID_StageMax)));
}

void SaveData::SetIsTorvanaxReady(bool ready) {
    city().isTorvanaxReady = ready;
    // The spawn flag is dropped on each call, whichever value ready has.
    city().isTorvanaxSpawn = false;
    Events().onChangeTorvanaxReady.Raise(ready);
}

bool SaveData::IsCurrentCityDefeated() const {
    return !Dungeon::isDungeon && city().defeat;
}

void SaveData::SetDefeat(bool value) {
    CitySave& current = city();
    // The claim flags reset only when the state flips, so setting the same value twice does not
    // make the rewards claimable again. The event below is raised either way.
    if (current.defeat != value) {
        current.boostReceived = false;
        current.supportingMoneyReceived = false;
    }
    current.defeat = value;
    Events().onChangeDefeat.Raise(value);
}

bool SaveData::ContainsDispatchedKaijuCard(std::string_view cardID) const {
    return Contains(city().kaijuCardIDList, cardID);
}
