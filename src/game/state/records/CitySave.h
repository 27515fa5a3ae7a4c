#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/NumberSet.h"
#include "game/core/OrderedMap.h"
#include "game/state/records/BuildingSave.h"
#include "game/state/records/MissionSave.h"

struct CityData;

/// The progress of one city: its stage, buildings, card deck and missions.
struct CitySave {
    enum class Phase { Lock, CanDispatch, Open };
    static constexpr int k_DeckSize = 3;
    static constexpr int k_MissionCount = 3;

    std::string cityID;
    Phase phase = Phase::Lock;
    int stage = 0;
    bool isTorvanaxReady = false;
    bool isTorvanaxSpawn = false;
    NumberSet monsterHP;
    /// One card id per slot; a free slot is empty.
    std::vector<std::string> kaijuCardIDList;
    OrderedMap<std::string, std::shared_ptr<BuildingSave>> buildings;
    std::string nextBossID;
    std::string nextTorvanaxID;
    std::string lastBuildingID;
    bool defeat = false;
    DateTime lastActionTime;
    int waveIndex = 0;
    int bossIndex = 0;
    int torvanaxIndex = 0;
    /// Not stored: zero after a load until UpdateDPS.
    NumberSet dps;
    /// Stored, so that a city that is not being played still earns.
    NumberSet dpsExceptCardEffect;
    /// By trigger type.
    OrderedMap<std::string, std::shared_ptr<MissionSave>> missions;
    int boostLevel = 0;
    bool supportingMoneyReceived = false;
    /// Not stored.
    NumberSet supportingMoneyReward;
    bool boostReceived = false;

    const CityData& data() const;
    int buildingCount() const;
    double torvanaxHpMultiplier() const;
    /// Capped, but negative when the device clock was set back.
    TimeSpan absentTimeSpan() const;
    NumberSet absentIncome() const;

    void ChangePhase(Phase target);
    void UpdateActionTime();
    void UpdateDPS();
    /// Sets `supportingMoneyReward` from the city's DPS and the player's level.
    void UpdateSupportingMoneyReward();

    /// The card that held the slot loses its city.
    void SetCard(int index, std::string_view cardID);
    void RemoveCard(std::string_view cardID);

    bool IsValidMission(const MissionData& mission) const;
    /// Null when no mission fits.
    std::shared_ptr<MissionSave> AddRandomMission(std::string_view excludedTriggerType = {});
    std::shared_ptr<MissionSave> AddMission(std::string_view missionID);
    void RemoveAllMissions();
    /// Replaces the missions that no longer fit.
    void ValidateMissions();
};
