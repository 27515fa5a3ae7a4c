#pragma once

#include "game/telemetry/LoggingRulesHost.h"

/// Answers the rules from the running game.
class GameRulesHost : public LoggingRulesHost {
public:
    /// Makes the rules use the game's host for the rest of the run.
    static void InstallForRun();

    GameLanguage language() const override;
    std::string currentMonsterID() const override;
    bool isDungeonFeverTime() const override;
    bool isBossOnField() const override;
    bool isTorvanaxOnField() const override;
    void SetExtensionMana(int slots) override;
    void UpdateDungeonBuffIcons(bool lit) override;
    void SetMutes(bool musicMuted, bool soundMuted) override;
    void OnResetSave() override;
};
