#pragma once

#include <memory>

#include "tools/playtest/Playthrough.h"

class PlanetMovement;

/// The headquarters opened from the HUD over a battle of the campaign save, its globe spinning on its own with a pin
/// on every city that the world map shows, played headless on the fake clock in frames of 1/60 s as a play script
/// plays it. The battle under it is paused and undrawn, as it is for the player.
class HeadquartersOverBattle {
public:
    /// Returns once the headquarters show and the globe spins. The view has this size in pixels.
    explicit HeadquartersOverBattle(int width = 720, int height = 1280);

    /// Plays one frame.
    void Step();

    /// The pins that the world map placed, and those of them in front now.
    int pinCount() const;
    int frontPinCount() const;
    /// Whether the headquarters still show.
    bool isShown() const;
    Playthrough& play() { return *m_Play; }

private:
    std::unique_ptr<Playthrough> m_Play;
    PlanetMovement* m_Globe = nullptr;
};
