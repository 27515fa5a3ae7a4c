#include "services/store/StoreDatabase.h"

#include <sqlite3.h>

namespace {

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

StoreDatabase::StoreDatabase(const std::filesystem::path& file)
    : m_Connection(nullptr, sqlite3_close), m_Put(nullptr, sqlite3_finalize), m_Remove(nullptr, sqlite3_finalize) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    m_Connection.reset(connection);
    if (opened != SQLITE_OK) throw LastError();

    // Closing folds the log into the file, which must not happen to a file that turns out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // As the only user we need no shared-memory file, so an existing store opens even on a full disk.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity();
    Execute("PRAGMA journal_mode = WAL");
    // Commits do not wait for the disk. A kill loses nothing; a power cut may lose the last frames, each as a whole.
    Execute("PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    m_Put = Prepare("INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
    m_Remove = Prepare("DELETE FROM preferences WHERE key = ?1");
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

StoreDatabase::Values StoreDatabase::ReadAll() {
    Values values;
    const Statement select = Prepare("SELECT key, value FROM preferences");
    while (Step(select.get())) values.emplace(ColumnText(select.get(), 0), ColumnText(select.get(), 1));
    return values;
}

void StoreDatabase::Write(const Keys& keys, const Values& values) {
    try {
        Execute("BEGIN");
        for (const std::string& key : keys) WriteEntry(key, values);
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        // Some failures have rolled back already, so the result of this says nothing new.
        sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreDatabase::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    const std::string verdict = Step(check.get()) ? ColumnText(check.get(), 0) : std::string();
    if (verdict != "ok") throw DatabaseError("it fails the integrity check", true);
}

void StoreDatabase::WriteEntry(const std::string& key, const Values& values) {
    const auto entry = values.find(key);
    sqlite3_stmt* statement = entry == values.end() ? m_Remove.get() : m_Put.get();
    sqlite3_reset(statement);
    BindText(statement, 1, key);
    if (entry != values.end()) BindText(statement, 2, entry->second);
    Step(statement);
}

StoreDatabase::Statement StoreDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) throw LastError();
    return {statement, sqlite3_finalize};
}

void StoreDatabase::Execute(const char* sql) {
    if (sqlite3_exec(m_Connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw LastError();
}

bool StoreDatabase::Step(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw LastError();
    return result == SQLITE_ROW;
}

DatabaseError StoreDatabase::LastError() const {
    // Our statements are fixed, so a plain SQL error means that the file's format or schema is not what we wrote.
    const int code = sqlite3_errcode(m_Connection.get());
    return {sqlite3_errmsg(m_Connection.get()),
            code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR};
}
