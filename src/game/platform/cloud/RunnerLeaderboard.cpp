#include "game/platform/cloud/RunnerLeaderboard.h"

#include "game/state/SaveData.h"
#include "services/Services.h"
#include "services/game_service/GameService.h"

namespace {

constexpr const char* k_RunnerAchievement = "KaijuRunPlay";
constexpr const char* k_RunnerLeaderboard = "Ded! Ezuvo!";

}  // namespace

void RunnerLeaderboard::ReportScore() {
    const auto achievement = Save().GetAchievement(k_RunnerAchievement);
    if (achievement && achievement->value != 0) {
        Services::Instance().gameService->ReportScore(k_RunnerLeaderboard, achievement->value, nullptr);
    }
}
