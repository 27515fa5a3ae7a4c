#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// A failure that SQLite reported.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

    /// The file's contents are at fault, as opposed to the disk or the permissions.
    bool isDamage;
};

/// The SQLite file under the preference store. Every operation throws DatabaseError when it fails.
class StoreDatabase {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Opens or creates the file and checks it. A damaged file is left as it was found.
    explicit StoreDatabase(const std::filesystem::path& file);

    Values ReadAll();
    /// In one transaction, gives each of `keys` its entry in `values`, or removes it when it has none.
    void Write(const Keys& keys, const Values& values);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void CheckIntegrity();
    void WriteEntry(const std::string& key, const Values& values);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    /// True when the statement gave a row.
    bool Step(sqlite3_stmt* statement);
    DatabaseError LastError() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
    Statement m_Put;
    Statement m_Remove;
};
