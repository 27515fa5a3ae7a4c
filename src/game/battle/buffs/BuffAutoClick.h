#pragma once

#include "game/core/Buff.h"
#include "game/core/TimeSpan.h"

/// Taps for the player. Its time runs on while the battle is paused; only the taps are skipped.
class BuffAutoClick : public Buff {
public:
    static constexpr float k_AutoClickPerSec = 8;
    /// How long an auto-click lasts at the most while the tester's switch is on.
    static constexpr float k_DebugDuration = 10;
    static inline bool enabled = false;
    /// Whether the running auto-click was bought with premium currency.
    static inline bool paid = false;

    BuffAutoClick(float duration, bool isPaid) : m_OwnDuration(duration), m_IsPaid(isPaid) {}
    BuffAutoClick(const BuffAutoClick&) = delete;
    BuffAutoClick& operator=(const BuffAutoClick&) = delete;
    ~BuffAutoClick() override;

    static TimeSpan remain();
    /// Seconds between taps.
    static constexpr float rate() { return 1 / k_AutoClickPerSec; }
    static float duration() { return m_Duration; }
    static void AddDuration(float value) { m_Duration += value; }

    void OnStartBuff() override;
    void OnFinishBuff() override;
    void OnUpdate() override;

private:
    static inline float m_ElapsedAutoClick = 0;
    static inline float m_ElapsedTotal = 0;
    static inline float m_Duration = 0;

    float m_OwnDuration;
    bool m_IsPaid;
    bool m_IsRunning = false;
};
