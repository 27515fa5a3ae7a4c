#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Guarded.h"
#include "engine/scene/Handler.h"

/// A list of handlers. A raise walks a snapshot in subscription order, skipping those whose owner has died;
/// an exception ends only the handler that threw.
template <class... Args>
class Event {
public:
    void Add(Handler<Args...> handler) { Edit().push_back(std::move(handler)); }

    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Handler<Args...>(owner, std::move(function)));
    }

    /// Removes the latest equal handler, if there is one.
    void Remove(const Handler<Args...>& handler) {
        List& handlers = Edit();
        for (size_t index = handlers.size(); index-- > 0;) {
            if (handlers[index] == handler) {
                handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(index));
                return;
            }
        }
    }

    template <class Owner, class Function>
    void Remove(const Owner& owner, Function function) {
        Remove(Handler<Args...>(owner, function));
    }

    void RemoveAllOf(const Tracked* owner) {
        std::erase_if(Edit(), [owner](const auto& handler) { return handler.Owner() == owner; });
    }

    void Clear() { m_Handlers.reset(); }
    bool IsEmpty() const { return !m_Handlers || m_Handlers->empty(); }

    void Raise(const Args&... args) const {
        const std::shared_ptr<const List> snapshot = m_Handlers;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) Guarded(handler.Owner(), [&] { handler(args...); });
    }

private:
    using List = std::vector<Handler<Args...>>;

    /// The list is copied only when a raise is walking it, so raising never allocates.
    List& Edit() {
        if (!m_Handlers) m_Handlers = std::make_shared<List>();
        if (m_Handlers.use_count() > 1) m_Handlers = std::make_shared<List>(*m_Handlers);
        std::erase_if(*m_Handlers, [](const auto& handler) { return !handler; });
        return *m_Handlers;
    }

    std::shared_ptr<List> m_Handlers;
};
