#pragma once

/// The runner mini-game's best score on the game service's leaderboard.
class RunnerLeaderboard {
public:
    /// Reports the player's best run, when there is one; the answer is not awaited.
    static void ReportScore();
};
