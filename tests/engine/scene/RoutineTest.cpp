/*
 * Starts coroutines and delayed calls on a component and checks when they resume, which clock they
 * follow and what ends them. The fixture's routines append to `notes` after their waits, so the
 * order of the notes is the order of resumption. The note "never" marks a step that must not be
 * reached.
 */
#include "engine/scene/World.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {
class Routines : public EngineTest {
protected:
    // Member initialisers run before this body, so `owner` already holds an inactive probe.
    Routines() { owner->SetActive(true); }

    // Both parameters are taken by value: the coroutine keeps its own copies, where a reference to
    // an argument would dangle after the first wait.
    Routine WaitThenNote(Wait wait, std::string note) {
        co_await std::move(wait);
        notes.push_back(note);
    }

    Routine Outer() {
        notes.emplace_back("first step");
        co_await WaitThenNote(Seconds(0), "inner");
        notes.emplace_back("outer");
    }

    Routine Follow(RoutineHandle other) {
        co_await other;
        notes.emplace_back("followed");
    }

    Routine HideOwner() {
        co_await NextFrame();
        owner->SetActive(false);
        notes.emplace_back("ran on");
        owner->SetActive(true);
        co_await NextFrame();
        notes.emplace_back("never");
    }

    Routine DestroyOwner() {
        co_await NextFrame();
        owner->Object().Destroy();
        notes.emplace_back("ran on");
        co_await NextFrame();
        notes.emplace_back("never");
    }

    static Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    Ref<Probe> owner = Probe::Make("owner");
    std::vector<std::string> notes;
};
}  // namespace

TEST_F(Routines, TheFirstStepRunsInsideTheStartAndAZeroWaitCostsAFrame) {
    const RoutineHandle handle = owner->StartRoutine(Outer());
    EXPECT_THAT(notes, ElementsAre("first step"));
    RunFrames();
    // The inner routine ends and the outer one continues within the same frame; only the zero wait
    // costs one.
    EXPECT_THAT(notes, ElementsAre("first step", "inner", "outer"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OnlyGameSecondsFollowTheTimeScale) {
    Time::SetScale(0.5f);
    owner->StartRoutine(WaitThenNote(Seconds(1), "game"));
    owner->StartRoutine(WaitThenNote(RealSeconds(1), "real"));
    owner->StartRoutine(WaitThenNote(Until([this] { return !notes.empty(); }), "condition"));
    // 60 frames make a real second, so at half scale one game second takes 120. Nothing is due
    // after 59; frame 60 brings "real", and the condition, checked after it in that frame, already
    // sees the note.
    RunFrames(59);
    EXPECT_TRUE(notes.empty());
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("real", "condition"));
    RunFrames(60);
    EXPECT_EQ(notes.back(), "game");
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    owner->StartRoutine(HideOwner());
    // Started second, so the owner is hidden before this one's turn comes. Switching the owner on
    // again revives neither routine.
    owner->StartRoutine(WaitThenNote(NextFrame(), "never"));
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("ran on"));
}

// Destroying waits for the end of the frame, so a routine that destroys its own object, and the others of that object
// that are due in the same frame, still run to their next wait; nothing resumes afterwards.
TEST_F(Routines, OneThatDestroysItsOwnerRunsOnToItsNextWait) {
    const RoutineHandle destroyer = owner->StartRoutine(DestroyOwner());
    const RoutineHandle sibling = owner->StartRoutine(WaitThenNote(NextFrame(), "sibling"));
    const RoutineHandle later = owner->StartRoutine(WaitThenNote(Seconds(1), "never"));
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("ran on", "sibling"));
    EXPECT_FALSE(owner);
    for (const auto& handle : {destroyer, sibling, later}) EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AwaitingAStoppedRoutineEndsTheWaiter) {
    const RoutineHandle stopped = owner->StartRoutine(WaitThenNote(Seconds(1), "never"));
    const RoutineHandle waiter = owner->StartRoutine(Follow(stopped));
    // The counterpart: a routine that finishes, instead of being stopped, lets its waiter go on.
    owner->StartRoutine(Follow(owner->StartRoutine(WaitThenNote(NextFrame(), "finished"))));
    stopped.Stop();
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("finished", "followed"));
    EXPECT_FALSE(waiter.IsRunning());
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutine) {
    owner->StartRoutine(Throw());
    owner->StartRoutine(WaitThenNote(NextFrame(), "other"));
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("other"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("owner (Probe): boom")));
}

TEST_F(Routines, DelayedCallsFireOnInactiveObjectsUntilCancelledOrDestroyed) {
    owner->CallRepeating(0.1, 0.5, [this] { notes.emplace_back("tick"); });
    owner->CallAfter(0.2, [this] { notes.emplace_back("never"); }, "cancelled");
    // Hiding would stop routines, but delayed calls go on. Ticks fall at 0.1 s and 0.6 s; the one
    // at 1.1 s comes after the destruction.
    owner->SetActive(false);
    owner->CancelCalls("cancelled");
    RunSeconds(1);
    owner->Object().Destroy();
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("tick", "tick"));
}
