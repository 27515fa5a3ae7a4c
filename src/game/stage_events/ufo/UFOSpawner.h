#pragma once

#include "engine/scene/Component.h"
#include "game/tables/Table.h"

class UFO;
struct UfoRewardData;

/// Sends a city's one UFO out from time to time, and pays for shooting it down.
class UFOSpawner : public Component {
public:
    /// The flight area.
    Rect boundary;
    float duration = 20;
    float speed = 3;
    float stopPeriod = 5;
    float stopDuration = 3;
    /// The UFO that is out carries the first reward with an ad, whatever the odds.
    bool isAd = false;
    Ref<UFO> ufo;

    void Init();
    void InvokeUFOAfterRandomDelay();
    /// When no UFO may come now, this only starts the next wait.
    void SpawnUFO();
    void SpawnCustomUFO(bool ad);

    /// The first row at which the running sum of ratios reaches `draw`; null when there are no rows.
    static RowPtr<UfoRewardData> RewardAt(const RowList<UfoRewardData>& rewards, float draw);

    COMPONENT(UFOSpawner, Component, FIELDS(boundary, duration, speed, stopPeriod, stopDuration, isAd, ufo),
              ACTIONS(SpawnUFO, SpawnCustomUFO))

protected:
    void OnStarted() override;

private:
    bool CanSpawn() const;
    void OnChangeDefeat(bool defeated);
    void OnDestroyResult();
    RowPtr<UfoRewardData> ChooseReward() const;
    void OpenAdOffer();
    void OpenAdRewardPopup();
    void OpenAdSubRewardPopup();
    void StartRodadEffect_UFOPosition();
    void StartRodadEffect_Center();
    void StartRodadSubEffect_Center();

    RowList<UfoRewardData> m_UfoRewardList;
    float m_TotalRatio = 0;
    int m_RewardRodad = 0, m_SubRewardRodad = 0;
    Vec2 m_UfoPosition{0};
};
