#pragma once

#include "engine/scene/PrefabSingleton.h"

class Survivor;

/// Sends one of the survivors below it into the streets from time to time, and counts the rescues.
class SurvivorManager : public PrefabSingleton<SurvivorManager> {
public:
    /// The shortest and the longest wait between two attempts, in seconds.
    Vec2 spawnPeriod{30, 60};
    /// Where the last rescue took place.
    Vec2 rescuePosition{0};

    bool CanSpawn() const;
    /// Sends out any one of them, whether `CanSpawn` or not.
    void Spawn();
    void TestSpawn() { Spawn(); }
    /// The last one sent out.
    const Ref<Survivor>& spawnedSurvivor() const { return m_SpawnedSurvivor; }

    COMPONENT(SurvivorManager, Component, FIELDS(spawnPeriod), ACTIONS(TestSpawn))

protected:
    void OnCreated() override;
    void OnEnabled() override { ResetTimer(); }
    void OnFrame() override;

private:
    bool IsAnyOut() const;
    void ResetTimer();
    void OnRescue(Vec2 position);
    static void ShowSurvivorToast();

    std::vector<Ref<Survivor>> m_SurvivorArray;
    Ref<Survivor> m_SpawnedSurvivor;
    float m_SpawnTime = 0, m_ElapsedTime = 0;
};
