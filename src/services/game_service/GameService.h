#pragma once

#include <functional>
#include <string>

#include "engine/scene/Event.h"

/// A saved game that was asked for by name.
struct SavedGame {
    std::string name;
    bool isOpen = false;
};

/// The player's sign-in, saved games and leaderboards. In every answer an empty error text means success.
class GameService {
public:
    virtual ~GameService() = default;

    virtual bool isSignedIn() const = 0;
    /// Ends in exactly one of `onSignInSucceeded`, `onSignInFailed` and `onSkipped` (the service has stopped asking,
    /// as it does once the player has signed out).
    virtual void ManagedSignIn(std::function<void()> onSkipped) = 0;
    /// The sign-in that the player asked for: it always asks, and ends in `onSignInSucceeded` or `onSignInFailed`.
    virtual void SignIn() = 0;
    /// Until the player signs in again, also in later runs, managed sign-ins are skipped.
    virtual void SignOut() = 0;

    /// Conflicts between devices are resolved without asking.
    virtual void OpenSavedGame(const std::string& name, std::function<void(SavedGame, std::string error)> onDone) = 0;
    /// A saved game that was never written reads as empty.
    virtual void ReadSavedGame(const SavedGame& game,
                               std::function<void(std::string bytes, std::string error)> onDone) = 0;
    virtual void WriteSavedGame(const SavedGame& game, const std::string& bytes,
                                std::function<void(SavedGame, std::string error)> onDone) = 0;

    /// `onDone` may be empty.
    virtual void ReportScore(const std::string& leaderboard, long long score, std::function<void(bool)> onDone) = 0;
    /// Shows the board's best scores until the player closes it. `onClosed` may be empty.
    virtual void ShowLeaderboard(const std::string& leaderboard, std::function<void()> onClosed) = 0;

    Event<> onSignInSucceeded;
    Event<> onSignInFailed;
};
