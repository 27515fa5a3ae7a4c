#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/core/NumberSet.h"

class Services;

/// A new game played by the rules alone, with no battle scene, screen or sound: the city's damage wears the stage's
/// monster down, its coins buy levels and boosts, and the time brings cards, heroes and restarts. Every choice comes
/// from the seed and the clock is fake, so the same seed must leave the same save on every machine.
class RulesGame {
public:
    /// Saves into `dataFolder`, which it creates.
    RulesGame(std::uint64_t seed, const std::filesystem::path& dataFolder);
    ~RulesGame();

    /// Plays on for that many game minutes, saving as the game does, and restarting from the store halfway.
    void Play(int minutes);
    /// The numbers that the rules reached, one `name value` a line, floats in hexadecimal so that no bit is lost.
    std::string Figures() const;

private:
    void PlayStep();
    void Fight(double seconds);
    void ClearStage();
    void Spend();
    void Draw();
    void Restart();

    std::unique_ptr<Services> m_Services;
    int m_Minute = 0;
    /// What is left of the monster on the field; a restart brings a fresh one.
    NumberSet m_MonsterHealthLeft;
    int m_Kills = 0;
};
