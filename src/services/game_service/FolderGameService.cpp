/*
 * Keeps the sign-out, the saved games and the best scores in plain files, and hands its answers to
 * m_Replies instead of calling back directly. Each saved game has a file of its own, while the
 * scores of all boards share one JSON file that is read afresh for each report and each showing.
 * Only the signed-in flag lives in memory, and it starts out false in every run.
 */
#include "services/game_service/FolderGameService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/Presenter.h"
#include "services/Services.h"
#include "services/support/Files.h"

namespace {

constexpr const char* k_LeaderboardFile = "leaderboards.json";

}  // namespace

void FolderGameService::ManagedSignIn(std::function<void()> onSkipped) {
    std::error_code error;
    // The mere presence of the file is the sign-out; what it contains is never read.
    if (std::filesystem::exists(m_SignedOutFile, error)) {
        m_Replies.Post(std::move(onSkipped));
    } else {
        SignIn();
    }
}

void FolderGameService::SignIn() {
    std::error_code ignored;
    // Removing a file that is not there is no error, so this also serves a player who never signed
    // out.
    std::filesystem::remove(m_SignedOutFile, ignored);
    m_Replies.Post([this] {
        // The flag is set within the reply, just before the event, so listeners already find
        // isSignedIn() true.
        m_IsSignedIn = true;
        onSignInSucceeded.Raise();
    });
}

void FolderGameService::SignOut() {
    m_IsSignedIn = false;
    // Should the file not be written, the next run signs in again by itself, which loses nothing.
    if (const std::error_code error = Files::Replace(m_SignedOutFile, "")) {
        Log::Warning(fmt::format("The sign-out cannot be kept in {}: {}.", m_SignedOutFile.string(), error.message()));
    }
}

void FolderGameService::OpenSavedGame(const std::string& name, std::function<void(SavedGame, std::string)> onDone) {
    // The name becomes part of a path in FileOf, so it is checked before a game counts as open.
    // The disk is not touched here.
    const bool isOpen = Files::IsPlainName(name);
    m_Replies.Post(std::move(onDone), SavedGame{name, isOpen}, isOpen ? "" : "Not a name for a saved game");
}

void FolderGameService::ReadSavedGame(const SavedGame& game, std::function<void(std::string, std::string)> onDone) {
    const auto bytes = Files::Read(FileOf(game));
    // Only a file that is known not to exist is an empty slot: saving over an empty slot asks nobody.
    std::error_code error;
    // For a missing file `exists` gives false and leaves `error` clear, so bytes and error text
    // both come back empty. A file that is there, or a lookup that itself fails, gives the error
    // text.
    const bool isUnreadable = !bytes && (std::filesystem::exists(FileOf(game), error) || error);
    m_Replies.Post(std::move(onDone), bytes.value_or(""), isUnreadable ? "The saved game cannot be read" : "");
}

void FolderGameService::WriteSavedGame(const SavedGame& game, const std::string& bytes,
                                       std::function<void(SavedGame, std::string)> onDone) {
    const std::error_code error = Files::Replace(FileOf(game), bytes);
    m_Replies.Post(std::move(onDone), game, error ? error.message() : "");
}

void FolderGameService::ReportScore(const std::string& leaderboard, long long score, std::function<void(bool)> onDone) {
    const std::filesystem::path file = m_Folder / k_LeaderboardFile;
    // With exceptions off, missing or broken text parses to a discarded value, which is no object,
    // so the scores start from an empty one.
    auto scores = nlohmann::json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (!scores.is_object()) scores = nlohmann::json::object();
    nlohmann::json& best = scores[leaderboard];
    // A new board begins as null and takes any score, even a negative one. With 500 stored, 300
    // changes nothing and 700 replaces it.
    if (!best.is_number_integer() || best.get<long long>() < score) best = score;
    m_Replies.Post(std::move(onDone), !Files::Replace(file, scores.dump(2)));
}

void FolderGameService::ShowLeaderboard(const std::string& leaderboard, std::function<void()> onClosed) {
    m_Services.presenter->ShowLeaderboard(leaderboard, BestOn(leaderboard),
                                          [this, onClosed = std::move(onClosed)] { m_Replies.Post(onClosed); });
}

std::optional<long long> FolderGameService::BestOn(const std::string& leaderboard) const {
    const auto scores = nlohmann::json::parse(Files::Read(m_Folder / k_LeaderboardFile).value_or(""), nullptr, false);
    // On a const object `[]` may only be used with a key that exists, so `contains` has to be
    // asked first.
    if (!scores.is_object() || !scores.contains(leaderboard) || !scores[leaderboard].is_number_integer()) return {};
    return scores[leaderboard].get<long long>();
}
