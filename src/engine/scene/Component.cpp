/*
 * Moves a component between created, running and destroyed, and hands its routines and timed calls
 * to the scheduler. RefreshRunning needs m_IsCreated, so CreateIfDue has to come first for
 * OnEnabled to follow in the same activation. Lifecycle callbacks go through Call, which logs a
 * std::exception instead of passing it on.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

const TypeInfo& Component::StaticType() {
    static const TypeInfo type{.name = "Component"};
    return type;
}

void Component::SetEnabled(bool enabled) {
    m_IsEnabled = enabled;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Scheduler::Start(*this, std::move(routine));
}

void Component::CallAfter(double seconds, Callback callback, std::string_view name) {
    Scheduler::Schedule(*this, name, seconds, 0, std::move(callback));
}

void Component::CallRepeating(double firstDelay, double period, Callback callback, std::string_view name) {
    Scheduler::Schedule(*this, name, firstDelay, period, std::move(callback));
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::Cancel(*this, name);
}

bool Component::IsCallPending(std::string_view name) const {
    return Scheduler::IsPending(*this, name);
}

bool Component::RunAction(std::string_view name, std::string_view argument) {
    const Action* action = Type().FindAction(name);
    // The action runs outside Call, so its exception reaches the caller.
    if (action) action->run(*this, argument);
    return action != nullptr;
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& exception) {
        ReportException(this, exception);
    }
}

void Component::CreateIfDue() {
    if (m_IsCreated || !IsActiveInHierarchy()) return;
    // Set before the callback, so hiding and showing the object inside OnCreated cannot run it
    // twice.
    m_IsCreated = true;
    Call(&Component::OnCreated);
}

void Component::RefreshRunning() {
    const bool running = m_IsCreated && m_IsEnabled && IsActiveInHierarchy();
    // The new state is stored before any callback: a SetEnabled(false) inside OnEnabled then sees
    // true turn to false and runs OnDisabled at once.
    if (std::exchange(m_IsRunning, running) == running) return;
    if (running) {
        World::AddRunning(*this);
        Call(&Component::OnEnabled);
    } else {
        World::RemoveRunning(*this);
        Call(&Component::OnDisabled);
    }
}

void Component::NotifyDestroyed() {
    if (m_IsCreated && !std::exchange(m_IsDestroyed, true)) Call(&Component::OnDestroyed);
}
