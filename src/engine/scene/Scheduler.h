#pragma once

#include <string_view>

#include "engine/scene/Handler.h"
#include "engine/scene/Routine.h"

class Component;

/// Runs routines and delayed calls for their components, in the order they were started.
class Scheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void ResumeRoutines();
    static void ResumeEndOfFrameRoutines();

    /// A period of 0 calls once.
    static void Schedule(Component& owner, std::string_view name, double delay, double period, Callback callback);
    /// The empty name stands for all of the owner's calls.
    static void Cancel(const Component& owner, std::string_view name);
    static bool IsPending(const Component& owner, std::string_view name);
    static void RunDueCalls();
    /// How many routines and delayed calls are waiting, which a long game must keep level.
    static int RoutineCount();
    static int CallCount();

    static void Reset();

private:
    friend struct RoutineState;
    static void Step(RoutineState& state);
    static void ResumeDue(bool atEndOfFrame);
    static unsigned EpochOf(const Component& owner);
};
