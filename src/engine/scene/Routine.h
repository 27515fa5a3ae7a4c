#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RoutineState;

/// A frame-stepped coroutine. Nothing runs until a component starts it (`StartRoutine`) or another routine awaits it.
///
///     Routine Boss::WarnCoro(float seconds) {
///         co_await Seconds(seconds);
///         co_await FlashCoro();  // runs in place, as part of this routine
///     }
///
/// Take parameters by value, and never write one as a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !m_Frame; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Names a started routine. Awaiting it waits for its end; if it was stopped, the waiter ends too.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// Does nothing when it is not running. A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_State(std::move(state)) {}

    std::shared_ptr<RoutineState> m_State;
};

/// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    Kind kind = Kind::GameTime;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::RealTime};
}

/// Resumes after this frame's late callbacks, animation and layout.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Scaled time. A wait of 0 s still costs a frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// Tests at once, then every frame. The condition may capture `this` and the routine's locals by reference.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
