#pragma once

#include <functional>
#include <memory>
#include <utility>

/// How a service answers: on a later frame, on the main thread, and not at all once the service is gone.
class Replies {
public:
    Replies() = default;
    Replies(const Replies&) = delete;
    Replies& operator=(const Replies&) = delete;

    /// Callable from any thread. An empty action is skipped.
    void Post(std::function<void()> action) const;

    template <class... Parameters, class... Values>
        requires(sizeof...(Values) > 0)
    void Post(std::function<void(Parameters...)> callback, Values... values) const {
        if (!callback) return;
        Post([callback = std::move(callback), ... values = std::move(values)]() mutable {
            callback(std::move(values)...);
        });
    }

private:
    std::shared_ptr<const bool> m_Alive = std::make_shared<const bool>();
};
