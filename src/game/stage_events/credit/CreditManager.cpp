/*
 * Runs the credits game from one attempt to the next. Retry resets the world and starts level 0,
 * whose timer leads through the later levels while OnFrame adds to the score. GameOver freezes
 * time, compares the score with the saved best and logs the run. Retry is also the way into the
 * first attempt, so what an attempt needs must be reset there.
 */
#include "game/stage_events/credit/CreditManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/SceneLoader.h"
#include "game/app/bundles/AssetBundleLoader.h"
#include "game/audio/SoundEvent.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/cloud/RunnerLeaderboard.h"
#include "game/shop/achievements/AchievementManager.h"
#include "game/stage_events/credit/CreditTextChanger.h"
#include "game/stage_events/credit/ObstacleSpawner.h"
#include "game/stage_events/credit/Player.h"
#include "game/stage_events/credit/PlayerSpawner.h"
#include "game/state/SaveData.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/records/BattleLogs.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"
#include "services/game_service/GameService.h"

DEFINE_COMPONENT(CreditManager)

namespace {

constexpr const char* k_DungeonType = "credit";
constexpr const char* k_LevelTimer = "IncreaseLevel";
// The sound numbers are positions in the SoundEvent on this object and must match its order.
constexpr int k_JumpSound = 0;
constexpr int k_GameOverSound = 1;
constexpr float k_BgmFadeSeconds = 0.5f;

GameService& Service() {
    return *Services::Instance().gameService;
}

/// Reports and logs count whole metres, the fraction cut off.
int64_t WholeMetres(float score) {
    return static_cast<int64_t>(score);
}

}  // namespace

const CreditLevel* CreditManager::curLevel() const {
    if (levels.empty()) return nullptr;
    // The clamp keeps an index set from outside within the list.
    return &levels[static_cast<size_t>(std::clamp(curLevelIndex, 0, static_cast<int>(levels.size()) - 1))];
}

float CreditManager::speed() const {
    const CreditLevel* level = curLevel();
    return level ? level->speed : 1;
}

void CreditManager::OnCreated() {
    m_SoundEvent = Get<SoundEvent>();
    retryButton->onClick.Add(this, &CreditManager::Retry);
    exitButton->onClick.Add(this, &CreditManager::Exit);
    rankButton->onClick.Add(this, &CreditManager::ShowLeaderboardUI);
}

void CreditManager::OnStarted() {
    Time::SetTargetFrameRate(60);
    SceneLoader::Instance().FadeIn();
    AchievementManager::Instance().Init();
    // Comes before the first attempt so that the label shows the saved best, or is hidden, from
    // the start.
    LoadHighScore();
    Retry();
    // The music that Retry asked for is still loading, so only the last scene's sound stops here.
    SoundManager::StopAll();
}

void CreditManager::OnFrame() {
    if (isGameOver) return;
    score += Time::Delta() * scorePerSec;
    ShowScore();
}

void CreditManager::ShowScore() {
    // The screen rounds where reports cut: 120.6 is shown as 121 and reported as 120.
    scoreText->SetText(Format(scoreFormat, std::lround(score)));
}

void CreditManager::Retry() {
    obstacleSpawner->DestroyAllObstacles();
    gameOverObject->SetActive(false);
    retryButton->SetActive(false);
    score = 0;
    isGameOver = false;
    ShowScore();
    playerSpawner->Respawn();
    if (player) player->SetDead(false);
    // Undoes the zero that GameOver set; without it a new attempt would stand still.
    Time::SetScale(1);
    // Switched off and on, the credits start over from their first row.
    creditTextChanger->SetActive(false);
    creditTextChanger->SetActive(true);
    SetLevel(0);
    StartRoutine(PlayCreditMusic(0));
}

void CreditManager::SetLevel(int index) {
    // Tests the index asked for, not the clamped one. With a single level, IncreaseLevel asks for
    // 1 and gets level 0 again, but no second start is logged.
    if (index == 0) {
        AnalyticsLogManager::SendLog<UserDungeonStartLog>([](UserDungeonStartLog& log) {
            log.dungeonstarttype = "dungeon";
            log.dungeontype = k_DungeonType;
        });
    }
    // Drops the timer of the level before, so that a retry in the middle of a level does not leave
    // two running.
    CancelCalls();
    const CreditLevel* level = nullptr;
    if (!levels.empty()) {
        // The last level repeats: of three, IncreaseLevel asks for index 3 and gets 2, and the
        // spawner and the timer start afresh.
        curLevelIndex = std::min(index, static_cast<int>(levels.size()) - 1);
        level = curLevel();
    }
    // A scene without levels runs with nothing coming at the runner, rather than reading past its list.
    if (!level) return obstacleSpawner->Init({}, 0);
    obstacleSpawner->Init(level->obstacles, level->obstaclePeriod);
    CallAfter(level->duration, {this, &CreditManager::IncreaseLevel}, k_LevelTimer);
}

void CreditManager::IncreaseLevel() {
    SetLevel(curLevelIndex + 1);
}

void CreditManager::GameOver() {
    // Two obstacles may be touched in one step: the run ends, is logged and sounds only once.
    if (isGameOver) return;
    // Stops the level timer, so that no new level begins after the end.
    CancelCalls();
    isGameOver = true;
    if (player) player->SetDead(true);
    gameOverObject->SetActive(true);
    retryButton->SetActive(true);
    Time::SetScale(0);
    SoundManager::StopAll();
    // Has to follow StopAll, which would silence it.
    if (m_SoundEvent) m_SoundEvent->PlaySoundIndex(k_GameOverSound);
    // Reads the saved best again, so the comparison is with the save whenever one is loaded. With
    // 120 saved, a run of 120.4 is a new best and is reported as 120.
    LoadHighScore();
    if (score > m_HighScore) {
        m_HighScore = score;
        ShowHighScore();
        // Without a loaded save the new best is shown and kept in memory only. LogRunEnd would do
        // nothing either.
        if (!Save().isLoaded()) return;
        RecordBestRun();
    }
    LogRunEnd();
}

void CreditManager::RecordBestRun() const {
    // Only the leaderboard needs a sign-in; the event and the save go ahead without one.
    if (Service().isSignedIn())
        Service().ReportScore(RunnerLeaderboard::k_Leaderboard, WholeMetres(m_HighScore), nullptr);
    Events().onKaijuRunPlay.Raise(WholeMetres(score));
    // Comes after the event, so that what its listeners change in the achievements can be saved
    // with it.
    Save().SaveAchievements();
}

void CreditManager::LogRunEnd() const {
    if (!Save().isLoaded()) return;
    AnalyticsLogManager::SendLog<UserDungeonEndLog>([this](UserDungeonEndLog& log) {
        log.dungeonresult = "1";
        log.dungeontype = k_DungeonType;
        log.elapsedtime = 0;
        log.recordarray.clear();
        log.rewardarray.clear();
        log.recordarray.push_back({"score", WholeMetres(score)});
    });
}

void CreditManager::LoadHighScore() {
    // Without a loaded save m_HighScore keeps its value, so the best of this session lasts from
    // run to run. With one, a missing achievement counts as 0 and hides the label.
    if (Save().isLoaded()) {
        const auto achievement = Save().GetAchievement(RunnerLeaderboard::k_Achievement);
        m_HighScore = achievement ? static_cast<float>(achievement->value) : 0;
    }
    if (m_HighScore > 0) {
        ShowHighScore();
    } else {
        highScoreText->SetActive(false);
    }
}

void CreditManager::ShowHighScore() {
    highScoreText->SetText(Format(highScoreFormat, std::lround(m_HighScore)));
    highScoreText->SetActive(true);
}

void CreditManager::ShowLeaderboardUI() {
    if (Service().isSignedIn()) {
        // The board covers the road: the run waits behind it, as it would behind the system's own screen.
        const float scale = Time::Scale();
        Time::SetScale(0);
        Service().ShowLeaderboard(RunnerLeaderboard::k_Leaderboard,
                                  Handler<>(this, [scale] { Time::SetScale(scale); }));
        return;
    }
    GlobalUI::Instance().ShowCommonToast(ToGameText("LoginNotice_GooglePlay"));
}

void CreditManager::Exit() {
    // Holds the run still while the scene changes.
    Time::SetScale(0);
    SceneLoader::Instance().GotoInGame();
    SoundManager::StopAll();
}

void CreditManager::PlayJumpSound() {
    if (m_SoundEvent) m_SoundEvent->PlaySoundIndex(k_JumpSound);
}

// Fades the music in, whereas Retry starts it at once with a fade of 0.
void CreditManager::PlayBgm() {
    StartRoutine(PlayCreditMusic(k_BgmFadeSeconds));
}

Routine CreditManager::PlayCreditMusic(float fadeSeconds) {
    // The clip is kept after the first load, so later attempts play it without waiting for the
    // bundle.
    if (!m_BgmClip) {
        co_await AssetBundleLoader::LoadAssetBundle(MetaData::k_BgmAssetBundleFileName);
        m_BgmClip = AssetBundleLoader::LoadAsset<SoundClip>(MetaData::k_BgmAssetBundleFileName,
                                                            MetaData::k_AssetBundle_Bgm_Credit);
        // The bundle is needed only until the clip has been taken from it; m_BgmClip holds the
        // clip from then on.
        AssetBundleLoader::UnloadLoadedAssetbundle(MetaData::k_BgmAssetBundleFileName);
    }
    SoundManager::PlayMusic(m_BgmClip, volume, true, false, fadeSeconds, fadeSeconds,
                            SoundManager::SameClipPlayType::StopAndPlay);
}
