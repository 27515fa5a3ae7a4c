#pragma once

/// The runner mini-game's best score on the game service's leaderboard.
class RunnerLeaderboard {
public:
    /// The achievement that keeps the best run, in whole metres.
    static constexpr const char* k_Achievement = "KaijuRunPlay";
    static constexpr const char* k_Leaderboard = "Ded! Ezuvo!";

    /// Reports the player's best run, when there is one; the answer is not awaited.
    static void ReportScore();
};
