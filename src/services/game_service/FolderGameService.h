#pragma once

#include <filesystem>

#include "services/game_service/GameService.h"
#include "services/support/Replies.h"

class Services;

/// Keeps saved games and best scores as files in one folder, which may be synced between devices.
/// Signing in always succeeds, and the last write wins. A sign-out is remembered in a file of this device's own.
class FolderGameService : public GameService {
public:
    FolderGameService(Services& services, std::filesystem::path folder, std::filesystem::path signedOutFile)
        : m_Services(services), m_Folder(std::move(folder)), m_SignedOutFile(std::move(signedOutFile)) {}

    bool isSignedIn() const override { return m_IsSignedIn; }
    void ManagedSignIn(std::function<void()> onSkipped) override;
    void SignIn() override;
    void SignOut() override;

    void OpenSavedGame(const std::string& name, std::function<void(SavedGame, std::string)> onDone) override;
    void ReadSavedGame(const SavedGame& game, std::function<void(std::string, std::string)> onDone) override;
    void WriteSavedGame(const SavedGame& game, const std::string& bytes,
                        std::function<void(SavedGame, std::string)> onDone) override;

    void ReportScore(const std::string& leaderboard, long long score, std::function<void(bool)> onDone) override;
    /// The board shows only this folder's own best.
    void ShowLeaderboard(const std::string& leaderboard, std::function<void()> onClosed) override;

private:
    std::filesystem::path FileOf(const SavedGame& game) const { return m_Folder / (game.name + ".save"); }
    std::optional<long long> BestOn(const std::string& leaderboard) const;

    Services& m_Services;
    std::filesystem::path m_Folder;
    std::filesystem::path m_SignedOutFile;
    bool m_IsSignedIn = false;
    Replies m_Replies;
};
