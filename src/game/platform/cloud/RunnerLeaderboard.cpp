/*
 * Passes the value stored for the runner achievement to the game service; a missing entry or a 0
 * reports nothing.
 */
#include "game/platform/cloud/RunnerLeaderboard.h"

#include "game/state/SaveData.h"
#include "services/Services.h"
#include "services/game_service/GameService.h"

void RunnerLeaderboard::ReportScore() {
    const auto achievement = Save().GetAchievement(k_Achievement);
    if (achievement && achievement->value != 0) {
        Services::Instance().gameService->ReportScore(k_Leaderboard, achievement->value, nullptr);
    }
}
