#pragma once

#include <vector>

#include "engine/scene/PrefabSingleton.h"
#include "game/stage_events/credit/CreditLevel.h"

class Button;
class CreditTextChanger;
class ObstacleSpawner;
class Player;
class PlayerSpawner;
class SoundEvent;
struct SoundClip;
class Text;

/// The credits scene: an endless runner under the rolling names. It counts the distance, raises the level as time
/// goes, ends the run when an obstacle is touched, keeps the best run as an achievement, and leads back to the battle.
class CreditManager : public PrefabSingleton<CreditManager> {
public:
    bool isGameOver = false;
    /// Metres a second of game time.
    float scorePerSec = 10;
    Ref<Text> scoreText;
    Ref<Text> highScoreText;
    Ref<SceneObject> gameOverObject;
    Ref<Button> retryButton;
    Ref<Button> exitButton;
    Ref<Button> rankButton;
    Ref<CreditTextChanger> creditTextChanger;
    Ref<ObstacleSpawner> obstacleSpawner;
    Ref<PlayerSpawner> playerSpawner;
    /// The runner of this run, made by the player spawner.
    Ref<Player> player;
    /// The easiest first; the last one repeats.
    std::vector<CreditLevel> levels;
    int curLevelIndex = 0;
    float volume = 1;
    float score = 0;
    /// The score and the best run, formatted with the metres rounded.
    std::string scoreFormat = "{0:00000}M";
    std::string highScoreFormat = "HI {0:00000}M";

    /// Null when the scene has no levels.
    const CreditLevel* curLevel() const;
    float speed() const;
    float highScore() const { return m_HighScore; }

    void Retry();
    void Exit();
    void ShowLeaderboardUI();
    /// Ends the run; a second touch in the same step changes nothing.
    void GameOver();
    void SetLevel(int index);
    void IncreaseLevel();
    void PlayJumpSound();
    /// The credits music, faded in and out.
    void PlayBgm();

    COMPONENT(CreditManager, Component,
              FIELDS(isGameOver, scorePerSec, scoreText, highScoreText, gameOverObject, retryButton, exitButton,
                     rankButton, creditTextChanger, obstacleSpawner, playerSpawner, levels, curLevelIndex, volume,
                     score, scoreFormat, highScoreFormat),
              OPTIONAL(player), ACTIONS(Retry, Exit, ShowLeaderboardUI, GameOver, IncreaseLevel))

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void LoadHighScore();
    void ShowHighScore();
    void ShowScore();
    void RecordBestRun() const;
    void LogRunEnd() const;
    Routine PlayCreditMusic(float fadeSeconds);

    float m_HighScore = 0;
    Asset<SoundClip> m_BgmClip;
    Ref<SoundEvent> m_SoundEvent;
};
