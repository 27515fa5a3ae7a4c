#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <stop_token>
#include <thread>

/// Runs blocking jobs, each on a thread of its own. Destruction asks them all to stop and waits for them.
class Workers {
public:
    Workers() = default;
    ~Workers();

    /// Main thread only. A job that throws is ended and logged; it should rather tell its caller.
    void Run(std::function<void(std::stop_token)> job);

private:
    struct Worker {
        std::atomic<bool> isDone = false;
        std::jthread thread;
    };

    std::list<Worker> m_Workers;
};
