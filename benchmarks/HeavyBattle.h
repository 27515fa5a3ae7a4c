#pragma once

#include <chrono>
#include <memory>

#include "tools/playtest/Playthrough.h"

/// A heavy battle: the committed save with every building at its top grade, auto-click on and a wave that never dies,
/// played headless on a fake clock exactly as a play script plays it, in frames of 1/60 s.
///
/// The content's spawn rates keep that save's fight to a few dozen units, so each building sends several units where
/// it would send one, as many as it takes for at least `k_FightingUnits` to be on the screen.
class HeavyBattle {
public:
    static constexpr int k_FightingUnits = 200;

    /// Starts from the title and returns once the crowd fights. The view has this size in pixels.
    explicit HeavyBattle(int width = 720, int height = 1280);

    /// Units on the screen that walk, fly or attack.
    static int CountFightingUnits();
    /// How many units a building sends where the game alone would send one.
    int unitFactor() const { return *m_UnitFactor; }
    /// Changes that from the next action on, and lets the crowd grow or shrink to match.
    void SetUnitFactor(int factor);

    Playthrough& play() { return *m_Play; }

private:
    double MeanFightingUnits(int seconds);

    std::unique_ptr<Playthrough> m_Play;
    std::shared_ptr<int> m_UnitFactor = std::make_shared<int>(1);
};

/// Milliseconds since `start`, on the real clock.
inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
