/*
 * Plays the credits' runner unaided until a condition holds. Each turn of the loop in Jumps tests
 * the condition, gives up on a lost run or a passed deadline, and then either holds a finger down
 * to jump or lets frames run. TimeToNextObstacle supplies the timing, from positions and speeds as
 * they are at that moment.
 */
#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "game/stage_events/credit/CreditManager.h"
#include "game/stage_events/credit/Obstacle.h"
#include "game/stage_events/credit/Player.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Condition.h"
#include "tools/playtest/Finger.h"

namespace {

/// How far ahead of the runner, in seconds of the obstacle's travel, a jump clears it best.
constexpr float k_LeadSeconds = 0.3f;
constexpr double k_HoldSeconds = 0.3;

CreditManager& Runner() {
    if (!CreditManager::hasInstance()) Fail("there is no runner here");
    return CreditManager::Instance();
}

/// Seconds until the nearest obstacle still ahead reaches the runner; absent when none comes.
std::optional<float> TimeToNextObstacle(const CreditManager& runner, const Player& player) {
    std::optional<float> nearest;
    for (const Ref<Obstacle>& obstacle : World::FindAll<Obstacle>()) {
        const float gap = obstacle->Position().x - player.Position().x;
        const float speed = obstacle->speed * (obstacle->useGameSpeed ? runner.speed() : 1);
        // Leaves out obstacles already passed and those that stand still, which also keeps the
        // division below from meeting a zero. At a speed of 2, scaled by a runner's speed of 5, a
        // gap of 4 is 0.4 s away: too early to jump. A gap of 2 is 0.2 s away, and due.
        if (gap <= 0 || speed <= 0) continue;
        if (!nearest || gap / speed < *nearest) nearest = gap / speed;
    }
    return nearest;
}

/// Jumps over whatever comes, as a player with good timing would, until the condition holds.
void Jumps(Playthrough& play, Arguments& arguments) {
    arguments.Require("until");
    // The condition's words are set aside so that they can be tested afresh on every turn.
    const Arguments words = arguments.TakeBefore("within");
    const double patience = arguments.Accept("within") ? arguments.TakeSeconds() : 10;
    // Refuses leftover words before the game moves on.
    arguments.Finish();
    const double deadline = Time::RealNow() + patience;
    const Vec2 spot = View::rect().Center();
    // Tested ahead of the checks inside, so a condition that holds wins even if the run has just
    // been lost or the time is up.
    for (Condition now = Condition::Test(play, words); !now.holds; now = Condition::Test(play, words)) {
        // Fetched anew each turn, so leaving the credits midway ends in a clear failure.
        CreditManager& runner = Runner();
        if (runner.isGameOver) Fail("the runner was knocked over at {} m", runner.score);
        if (Time::RealNow() >= deadline) Fail("still not so after {} s: {}", patience, now.finding);
        const Player* player = runner.player.Get();
        const std::optional<float> due = player ? TimeToNextObstacle(runner, *player) : std::nullopt;
        // Jumps only from the ground, so no second touch lands in mid-air. Without a player or a
        // coming obstacle, the loop just lets time pass.
        if (player && player->isGrounded() && due && *due < k_LeadSeconds) {
            Finger(play).Hold(spot, k_HoldSeconds);
        } else {
            play.RunFrames();
        }
    }
}

const Command k_Runner("runner", "jumps until CONDITION [within TIME]",
                       "In the credits, jumps over each obstacle in time until it is so.",
                       [](Playthrough& play, Arguments& arguments) {
                           arguments.Require("jumps");
                           Jumps(play, arguments);
                       });

}  // namespace
