/*
 * Serves reads and writes from a map in memory and notes the changed keys, which Commit then hands
 * to the database together with the map. Opening takes the folder lock first, then saves a copy of
 * a damaged log, and only then opens the database and reads it all. If the database turns out to
 * be damaged, its files are renamed and an empty one takes their place. A store without a folder
 * has no database, so its commits merely forget the changed keys.
 */
#include "services/store/PreferenceStore.h"

#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "services/store/FolderLock.h"
#include "services/store/StoreDatabase.h"
#include "services/store/WriteAheadLog.h"
#include "services/support/Digest.h"
#include "services/support/Files.h"

namespace fs = std::filesystem;

namespace {

/// "preferences.damaged-1.db", or the next number that is free.
fs::path FreeName(const fs::path& folder, std::string_view why) {
    // The log's name must be free as well, because KeepDamagedLog can leave a log without a
    // database beside it. If only "preferences.damaged-1.db-wal" exists, the answer is
    // "preferences.damaged-2.db".
    for (int number = 1;; ++number) {
        fs::path candidate = folder / fmt::format("preferences.{}-{}.db", why, number);
        if (!fs::exists(candidate) && !fs::exists(candidate.string() + "-wal")) return candidate;
    }
}

// The label "level 3/a" becomes "level_3_a". The digits come from a hash of the text, so the same
// label and text give the same name again, while another text gets a file of its own.
std::string KeptFileName(std::string_view label, std::string_view text) {
    constexpr std::size_t k_MaxLabelLength = 60;
    std::string plain(label.substr(0, k_MaxLabelLength));
    for (char& c : plain) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return fmt::format("unreadable-{}-{}.txt", plain, Digest::Hex(Digest::Sha256(text)).substr(0, 12));
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const fs::path& folder)
    : m_Folder(folder), m_Lock(std::make_unique<FolderLock>(folder)) {
    // The lock was taken in the initializer list, outside this try, so its own message reaches the
    // caller unchanged.
    try {
        Open();
    } catch (const std::runtime_error& error) {
        throw StoreError(fmt::format("The save in {} cannot be opened: {}.", folder.string(), error.what()));
    }
}

PreferenceStore::~PreferenceStore() {
    // The members still exist while this body runs, so the last write happens with the folder
    // locked.
    Commit();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return m_Values.contains(key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = m_Values.find(key);
    return entry == m_Values.end() ? std::string(fallback) : entry->second;
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    const auto [entry, isNew] = m_Values.try_emplace(std::string(key));
    // A new key already holds an empty text here, so without `isNew` setting it to an empty text
    // would not count as a change. Writing the value a key already has leaves nothing pending.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    m_ChangedKeys.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    // A changed key with no entry in m_Values is what marks a deletion for the commit. Deleting an
    // absent key leaves nothing pending.
    if (m_Values.erase(std::string(key)) > 0) m_ChangedKeys.emplace(key);
}

void PreferenceStore::DeleteAll() {
    // The keys must be noted before the map is cleared, or the commit would not know what to
    // delete.
    for (const auto& [key, value] : m_Values) m_ChangedKeys.insert(key);
    m_Values.clear();
}

bool PreferenceStore::Commit() {
    // Kept texts that are still unwritten wait too: while nothing has changed, no commit replaces
    // the text they copy.
    if (!hasPendingChanges()) return true;
    try {
        // The copies come first: this commit may replace the very text they keep.
        WriteKeptTexts();
        if (m_Database) m_Database->Write(m_ChangedKeys, m_Values);
    } catch (const std::runtime_error& error) {
        // Only the first failure in a row is reported; a commit that succeeds resets the flag, and
        // the next failure is news again.
        if (!std::exchange(m_IsFailing, true)) {
            Report(StoreProblem::Kind::WriteFailed,
                   fmt::format(
                       "The game could not be saved in {}: {}. The last save is intact, and saving is tried again.",
                       m_Folder.string(), error.what()));
        }
        return false;
    }
    // Reached only after the write went through, so a failure leaves every changed key pending.
    m_ChangedKeys.clear();
    m_IsFailing = false;
    return true;
}

fs::path PreferenceStore::KeepUnreadable(std::string_view label, std::string_view text) {
    const auto [kept, isNew] = m_KeptTexts.try_emplace(KeptFileName(label, text), text);
    fs::path file = m_Folder / kept->first;
    // A text kept before is not written again. A store in memory keeps the text in the map only,
    // though it still gives a path.
    if (!isNew || !m_Database) return file;
    // A copy that fails is queued, and Commit must write it before it touches the database.
    if (Files::Replace(file, text)) m_UnwrittenKeptTexts.insert(kept->first);
    Log::Warning(fmt::format("A part of the save could not be read; it is kept as {}.", file.string()));
    return file;
}

void PreferenceStore::SetAsideDamaged(std::string_view reason) {
    // Nothing is said here without a copy: either there was nothing to keep, or CopyAside has
    // already reported its failure.
    if (const auto copy = CopyAside("damaged")) {
        Report(
            StoreProblem::Kind::FileDamaged,
            fmt::format("The save is damaged ({}). It is kept as {}, and a new game begins.", reason, copy->string()));
    }
}

void PreferenceStore::SetAsideReplaced() {
    if (const auto copy = CopyAside("replaced"))
        Log::Info(fmt::format("The game replaced is kept as {}.", copy->string()));
}

std::optional<fs::path> PreferenceStore::CopyAside(std::string_view why) {
    if (!m_Database || m_Values.empty()) return std::nullopt;
    const fs::path copy = FreeName(m_Folder, why);
    try {
        // What is in memory, which may be newer than the file.
        StoreDatabase::Keys keys;
        // The copy starts as a new database, so every key has to be passed as changed.
        for (const auto& [key, value] : m_Values) keys.insert(key);
        StoreDatabase(copy).Write(keys, m_Values);
        return copy;
    } catch (const std::runtime_error& error) {
        Report(StoreProblem::Kind::WriteFailed,
               fmt::format("A copy of the save could not be kept as {}: {}.", copy.string(), error.what()));
        return std::nullopt;
    }
}

std::optional<StoreProblem> PreferenceStore::TakeProblem() {
    return std::exchange(m_Problem, std::nullopt);
}

void PreferenceStore::Open() {
    KeepDamagedLog();
    try {
        m_Database = std::make_unique<StoreDatabase>(m_Folder / k_FileName);
        m_Values = m_Database->ReadAll();
    } catch (const DatabaseError& error) {
        // Other errors say nothing against the file, so it stays where it is and the constructor
        // turns them into a StoreError.
        if (!error.isDamage) throw;
        // Closes the database before its files are renamed. It may be open, as the error can also
        // come from ReadAll; m_Values is then still empty, as a new game needs.
        m_Database.reset();
        SetDamagedFileAside(error.what());
        m_Database = std::make_unique<StoreDatabase>(m_Folder / k_FileName);
    }
}

void PreferenceStore::KeepDamagedLog() {
    const fs::path log = (m_Folder / k_FileName).string() + "-wal";
    if (!WriteAheadLog::IsDamaged(log)) return;
    // Opening drops the frames from the damage on, so they are kept first, for whoever can mend them.
    const fs::path copy = FreeName(m_Folder, "damaged").string() + "-wal";
    std::error_code error;
    // A copy rather than a rename, so that the database can still use the log's good frames.
    // Opening goes on even if the copy fails.
    fs::copy_file(log, copy, error);
    Log::Warning(error ? fmt::format("The save's log is damaged, and could not be kept: {}.", error.message())
                       : fmt::format("The save's log is damaged; it is kept as {}.", copy.string()));
}

void PreferenceStore::SetDamagedFileAside(const std::string& reason) {
    const fs::path file = m_Folder / k_FileName;
    const fs::path aside = FreeName(m_Folder, "damaged");
    // The log holds the newest frames, and belongs with the file it was written for.
    if (const std::string log = file.string() + "-wal"; fs::exists(log)) fs::rename(log, aside.string() + "-wal");
    // A rename that fails throws, which ends the opening before a new database is made under the
    // old name.
    fs::rename(file, aside);
    Report(StoreProblem::Kind::FileDamaged,
           fmt::format("The save is damaged ({}). It is kept as {}, and a new game begins.", reason, aside.string()));
}

void PreferenceStore::WriteKeptTexts() {
    for (const std::string& name : m_UnwrittenKeptTexts) {
        if (const std::error_code error = Files::Replace(m_Folder / name, m_KeptTexts.at(name))) {
            // Commit catches this as a runtime_error and leaves the database alone. All names stay
            // queued, and those already written are simply written again next time.
            throw std::system_error(error);
        }
    }
    m_UnwrittenKeptTexts.clear();
}

void PreferenceStore::Report(StoreProblem::Kind kind, std::string message) {
    Log::Warning(message);
    // A newer problem replaces one that nobody has taken yet; the log has both.
    m_Problem = StoreProblem{kind, std::move(message)};
}
