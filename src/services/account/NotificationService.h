#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

/// A reminder for a player who has left the game.
struct Reminder {
    int id = 0;
    std::string title;
    std::string message;
    std::string meta;
    std::chrono::seconds delay{};
};

/// Reminders and pushed messages. This base only keeps the list of pending reminders, and no push ever comes.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// `onPush` gets the metadata of each pushed message as JSON text.
    virtual void RegisterForPush(const std::string& /*sender*/, std::function<void(std::string)> /*onPush*/) {}

    /// Replaces a pending reminder of the same id.
    virtual void Schedule(const Reminder& notification) { m_Pending[notification.id] = notification; }
    virtual void Cancel(int id) { m_Pending.erase(id); }
    virtual void CancelAll() { m_Pending.clear(); }

    const std::map<int, Reminder>& pending() const { return m_Pending; }

private:
    std::map<int, Reminder> m_Pending;
};
