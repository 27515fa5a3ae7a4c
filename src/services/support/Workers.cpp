#include "services/support/Workers.h"

#include <exception>

#include "engine/core/Log.h"

Workers::~Workers() {
    // All are told first, so that their last moments overlap.
    for (Worker& worker : m_Workers) worker.thread.request_stop();
}

void Workers::Run(std::function<void(std::stop_token)> job) {
    m_Workers.remove_if([](const Worker& worker) { return worker.isDone.load(); });
    Worker& worker = m_Workers.emplace_back();
    worker.thread = std::jthread([job = std::move(job), &isDone = worker.isDone](std::stop_token stop) {
        try {
            job(std::move(stop));
        } catch (const std::exception& error) {
            // Escaping the thread would end the whole game.
            Log::Error(error.what());
        }
        isDone = true;
    });
}
