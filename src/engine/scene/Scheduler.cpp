/*
 * Steps coroutines and runs delayed calls out of two lists that may grow while they are walked.
 * Start runs a routine at once up to its first wait; Suspend then notes, on the routine being
 * stepped, what to resume and when, and ResumeDue picks it up from there in one of two passes per
 * frame. Stopping and cancelling only mark an entry. The memory goes later: calls at the end of
 * RunDueCalls, coroutine frames in ResumeEndOfFrameRoutines.
 */
#include "engine/scene/Scheduler.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

/// A started routine and what it is waiting for.
struct RoutineState {
    enum class Status { Running, Finished, Stopped };

    /// Stopping all of a component's routines only moves its epoch on; each notices when it is next asked.
    bool IsRunning() {
        if (status == Status::Running && (!owner || Scheduler::EpochOf(*owner) != epoch)) status = Status::Stopped;
        return status == Status::Running;
    }

    Ref<Component> owner;
    unsigned epoch = 0;
    Status status = Status::Running;
    Routine routine;

    // The innermost suspended coroutine, which is a nested one while `routine` itself awaits
    // another Routine.
    std::coroutine_handle<> waiter;
    Wait wait;
    double dueTime = 0;
    std::int64_t waitFrame = 0;
    std::shared_ptr<RoutineState> awaited;
};

namespace {
struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    double dueTime;
    double period;
    std::int64_t scheduledFrame;
    Callback callback;

    bool Matches(const Component& component, std::string_view wanted) const {
        return owner.Get() == &component && (wanted.empty() || name == wanted);
    }
};

/// Sums of frame times fall just short of round numbers; without this a 1 s wait would take 61 frames.
constexpr double k_TimeSlack = 1e-6;

// Held by pointer, so that a RoutineState& stays valid when a routine starts another and the
// vector grows.
std::vector<std::shared_ptr<RoutineState>> g_Routines;
std::vector<DelayedCall> g_Calls;
// Suspend relies on this being set, so waits work only inside a coroutine that Step is running.
RoutineState* g_Stepping = nullptr;

void Suspend(std::coroutine_handle<> waiter, Wait wait, std::shared_ptr<RoutineState> awaited) {
    RoutineState& state = *g_Stepping;
    state.waiter = waiter;
    state.dueTime = (wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow()) + wait.seconds - k_TimeSlack;
    state.waitFrame = Time::Frame();
    state.wait = std::move(wait);
    state.awaited = std::move(awaited);
}

bool IsDue(RoutineState& state) {
    if (state.awaited) {
        // The awaited routine's end is enough, whatever the frame; if it was stopped, the one
        // waiting for it is stopped too.
        if (state.awaited->IsRunning()) return false;
        if (state.awaited->status == RoutineState::Status::Stopped) state.status = RoutineState::Status::Stopped;
        return state.IsRunning();
    }
    if (state.wait.kind == Wait::Kind::EndOfFrame) return true;
    // Keeps a zero wait that began in a frame callback from ending in the same frame.
    if (state.waitFrame == Time::Frame()) return false;
    if (state.wait.kind == Wait::Kind::Condition) return state.wait.condition();
    return (state.wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow()) >= state.dueTime;
}
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(m_Frame, other.m_Frame);
    return *this;
}

Routine::~Routine() {
    if (m_Frame) m_Frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    // g_Stepping does not change here, so a wait inside the nested routine is still recorded on
    // the outermost one.
    m_Frame.promise().caller = caller;
    return m_Frame;
}

void Routine::await_resume() const {
    if (m_Frame && m_Frame.promise().exception) std::rethrow_exception(m_Frame.promise().exception);
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    Suspend(waiter, std::move(*this), nullptr);
}

bool RoutineHandle::IsRunning() const {
    return m_State && m_State->IsRunning();
}

void RoutineHandle::Stop() const {
    if (IsRunning()) m_State->status = RoutineState::Status::Stopped;
}

bool RoutineHandle::await_ready() const {
    // A stopped routine does not count as ready: the caller suspends, and IsDue then stops it as
    // well.
    return !m_State || m_State->status == RoutineState::Status::Finished;
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiter) const {
    Suspend(waiter, NextFrame(), m_State);
}

unsigned Scheduler::EpochOf(const Component& owner) {
    return owner.m_RoutineEpoch;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.m_Frame) return {};
    if (!owner.IsActiveInHierarchy()) {
        Log::Warning(owner.Object().Path() + ": a routine cannot start on an inactive object");
        return {};
    }
    const auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->epoch = owner.m_RoutineEpoch;
    state->waiter = routine.m_Frame;
    state->routine = std::move(routine);
    g_Routines.push_back(state);
    Step(*state);
    return RoutineHandle(state);
}

void Scheduler::Step(RoutineState& state) {
    // Steps nest when a routine starts another, so the outer one is put back afterwards.
    RoutineState* const outer = std::exchange(g_Stepping, &state);
    state.waiter.resume();
    g_Stepping = outer;
    if (!state.routine.m_Frame.done()) return;
    state.status = RoutineState::Status::Finished;
    Guarded(state.owner, [&] { state.routine.await_resume(); });
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    // The count is fixed up front: routines started during the pass have already had their first
    // step in Start.
    for (size_t index = 0, count = g_Routines.size(); index < count; ++index) {
        RoutineState& state = *g_Routines[index];
        if ((state.wait.kind == Wait::Kind::EndOfFrame) != atEndOfFrame || !state.IsRunning()) continue;
        try {
            if (IsDue(state)) Step(state);
        } catch (const std::exception& exception) {
            state.status = RoutineState::Status::Stopped;
            ReportException(state.owner, exception);
        }
    }
}

void Scheduler::ResumeRoutines() {
    ResumeDue(false);
}

void Scheduler::ResumeEndOfFrameRoutines() {
    ResumeDue(true);
    // By index, and before the list shrinks: the destructors of a routine's locals may start others.
    for (size_t index = 0; index < g_Routines.size(); ++index) {
        RoutineState& state = *g_Routines[index];
        if (state.IsRunning()) continue;
        state.awaited = nullptr;
        // Emptying `routine` marks the entry for the erase below, and the coroutine's locals die
        // at the end of this scope.
        const Routine ended = std::move(state.routine);
    }
    std::erase_if(g_Routines, [](const auto& state) { return !state->routine.m_Frame; });
}

void Scheduler::Schedule(Component& owner, std::string_view name, double delay, double period, Callback callback) {
    g_Calls.push_back({&owner, std::string(name), Time::Now() + delay, period, Time::Frame(), std::move(callback)});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (DelayedCall& call : g_Calls) {
        // Not erased here, because a callback may cancel while RunDueCalls is walking the list by
        // index.
        if (call.Matches(owner, name)) call.owner = nullptr;
    }
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) {
    return std::ranges::any_of(g_Calls, [&](const DelayedCall& call) { return call.Matches(owner, name); });
}

void Scheduler::RunDueCalls() {
    for (size_t index = 0, count = g_Calls.size(); index < count; ++index) {
        DelayedCall& call = g_Calls[index];
        if (!call.owner || call.scheduledFrame == Time::Frame() || Time::Now() < call.dueTime - k_TimeSlack) continue;
        const Component* owner = call.owner;
        // Copied, because the callback may schedule another call and so move the entries that
        // `call` refers to.
        const Callback callback = call.callback;
        if (call.period > 0) {
            // With a period of 0.5 and a due time of 2.0, running at 2.1 gives 2.5 and keeps the
            // rhythm; running at 3.2 gives 3.2, so the missed calls shrink to one in the next
            // frame.
            call.dueTime = std::max(call.dueTime + call.period, Time::Now());
        } else {
            call.owner = nullptr;
        }
        Guarded(owner, callback);
    }
    std::erase_if(g_Calls, [](const DelayedCall& call) { return !call.owner; });
}

int Scheduler::RoutineCount() {
    return static_cast<int>(g_Routines.size());
}

int Scheduler::CallCount() {
    return static_cast<int>(g_Calls.size());
}

void Scheduler::Reset() {
    g_Calls.clear();
    // With everything stopped, the pass below resumes none of these and only destroys their
    // frames.
    for (const auto& state : g_Routines) state->status = RoutineState::Status::Stopped;
    ResumeEndOfFrameRoutines();
}
