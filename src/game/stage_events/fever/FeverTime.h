#pragma once

#include "engine/scene/PrefabSingleton.h"

class FeverBonus;

/// The seconds after a boss has fallen, in which swipes earn coins. The rewards are granted as it starts and presented
/// by the FeverBonus when it ends.
class FeverTime : public PrefabSingleton<FeverTime> {
public:
    float feverTimeSec = 5;
    float feverTimeSec_Dungeon = 5;
    /// Between two enemies of a dungeon, this many bursts of mana fly to the HUD over this many seconds.
    float dungeonManaDuration = 5.5f;
    int dungeonManaCount = 20;
    float dungeonManaEffectFinishDelay = 2;
    /// The number that a swipe shows, as a multiple of the city's DPS.
    float feverClickRewardRate = 1;
    Vec2 feverCameraFocusPosition{0};
    float feverCameraZoomRate = 100;
    float feverCameraZoomDamping = 20;
    Ref<FeverBonus> feverBonus;
    /// A city's fever has started.
    Event<> onEnterFever;
    /// A swipe has struck.
    Event<> onFeverHit;

    /// While true, the clocks of buffs and cards stand still.
    bool isDungeonFeverTime() const { return m_IsDungeonFeverTime; }

    void EnterFeverTime();
    /// Shows one hit. It deals no damage and grants nothing.
    void OnClickFeverButton();

    COMPONENT(FeverTime, Component,
              FIELDS(feverTimeSec, feverTimeSec_Dungeon, dungeonManaDuration, dungeonManaCount,
                     dungeonManaEffectFinishDelay, feverClickRewardRate, feverCameraFocusPosition, feverCameraZoomRate,
                     feverCameraZoomDamping, feverBonus, onEnterFever, onFeverHit))

protected:
    void OnCreated() override;

private:
    void EnterCityFever();
    void EnterDungeonFever();
    void ExitFeverTime();
    void ExitFeverTime_Dungeon(bool wasLastMonster);
    Routine ManaEffectCoro(float duration, int count);

    bool m_IsDungeonFeverTime = false;
};
