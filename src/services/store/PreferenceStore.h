#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

class FolderLock;
class StoreDatabase;

/// The store cannot be used at all; `what()` is a sentence for the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something that the store survived but that the player should hear about.
struct StoreProblem {
    enum class Kind { WriteFailed, FileDamaged };
    Kind kind;
    std::string message;
};

/// Texts by key, kept in one SQLite file in the data folder. It guarantees that
/// - reads see writes at once, and neither touches the disk;
/// - everything written between two commits reaches the disk together or not at all (`Services` commits once a frame);
/// - a commit that fails loses nothing: it is reported and its changes go with the next one;
/// - a damaged file is set aside, never deleted;
/// - only one process at a time uses a folder.
class PreferenceStore {
public:
    static constexpr std::string_view k_FileName = "preferences.db";

    /// A store that lives in memory only.
    PreferenceStore();
    /// Opens or creates the store in `folder`. Throws StoreError when it is in use or cannot be opened.
    explicit PreferenceStore(const std::filesystem::path& folder);
    /// Commits what is still pending.
    ~PreferenceStore();

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the pending changes as one transaction. False when they are still pending.
    bool Commit();
    bool hasPendingChanges() const { return !m_ChangedKeys.empty(); }

    /// Copies text that could not be understood to a file beside the store, before a save replaces it.
    /// The same text under the same label is kept once. Gives the file it is kept in.
    std::filesystem::path KeepUnreadable(std::string_view label, std::string_view text);
    /// What was kept since the store was opened, by file name.
    const std::map<std::string, std::string>& keptTexts() const { return m_KeptTexts; }

    /// Before a new game replaces what the store holds, copies all of it to a file beside the store, as a damaged file
    /// is kept. The damaged copy is reported; the replaced one, which the player asked for, only logged.
    void SetAsideDamaged(std::string_view reason);
    void SetAsideReplaced();

    /// Hands over the newest problem, once. A run of failed commits counts as one. Problems are also logged.
    std::optional<StoreProblem> TakeProblem();

private:
    void Open();
    void KeepDamagedLog();
    void SetDamagedFileAside(const std::string& reason);
    std::optional<std::filesystem::path> CopyAside(std::string_view why);
    void WriteKeptTexts();
    void Report(StoreProblem::Kind kind, std::string message);

    std::filesystem::path m_Folder;
    std::unique_ptr<FolderLock> m_Lock;
    std::unique_ptr<StoreDatabase> m_Database;
    std::map<std::string, std::string, std::less<>> m_Values;
    std::set<std::string, std::less<>> m_ChangedKeys;
    std::map<std::string, std::string> m_KeptTexts;
    std::set<std::string> m_UnwrittenKeptTexts;
    std::optional<StoreProblem> m_Problem;
    bool m_IsFailing = false;
};
