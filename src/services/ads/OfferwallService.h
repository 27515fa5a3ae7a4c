#pragma once

#include <functional>
#include <optional>
#include <string>

/// Placements (named moments at which the service may show something), funnel events, and a wall of offers that pays
/// in a currency of its own.
class OfferwallService {
public:
    enum class Content { RequestFailed, Nothing, Ready };
    using SuccessCallback = std::function<void(bool succeeded)>;

    virtual ~OfferwallService() = default;

    virtual bool isConnected() const = 0;
    virtual void Connect(const std::string& key, SuccessCallback onDone) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void TrackEvent(const std::string& name, int value) = 0;

    virtual void RequestContent(const std::string& placement, std::function<void(Content)> onDone) = 0;
    /// For a placement whose content is ready.
    virtual void ShowContent(const std::string& placement, std::function<void()> onDismissed) = 0;

    /// Answers with none when the balance cannot be had.
    virtual void GetBalance(std::function<void(std::optional<int>)> onDone) = 0;
    virtual void Spend(int amount, SuccessCallback onDone) = 0;
    virtual void Award(int amount, SuccessCallback onDone) = 0;

    /// Called when the player has completed an offer.
    std::function<void()> onCurrencyEarned;
};
