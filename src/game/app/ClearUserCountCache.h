#pragma once

#include "engine/scene/Component.h"
#include "game/app/FileIO.h"

/// How many players have cleared each stage: fetched once a run from the address in the settings, and kept in a file
/// for runs without a network.
class ClearUserCountCache : public Component {
public:
    std::string filename = "ClearUserCount.csv";
    int timeout = 10;
    float rateAdjust = 1.2f;

    static bool isLoaded() { return s_IsLoaded; }
    /// False without a table. A stage that the table lacks counts 0.
    static bool TryGetCount(std::string_view cityId, int stage, int& count);
    /// The share of players relative to the most-cleared stage; false when there is nothing to compare with.
    bool TryGetRate(std::string_view cityId, int stage, float& rate) const;
    /// Forgets the table, as the end of a run does.
    static void Forget();

    COMPONENT(ClearUserCountCache, Component, FIELDS(filename, timeout, rateAdjust))

protected:
    void OnStarted() override;

private:
    static constexpr float m_Min = 0.0001f;

    Routine LoadCoro();
    Routine TryLoadRemoteCoro();
    Routine Parse(std::string text);
    void TryLoadLocal() const;
    static void Take(CityStageCounts counts);
    static void UpdateMax();

    static inline CityStageCounts cityStageCount;
    static inline bool s_IsLoaded = false;
    static inline int m_Max = 0;
};
