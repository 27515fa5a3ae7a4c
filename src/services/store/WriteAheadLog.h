#pragma once

#include <filesystem>

/// Reads the store's log the way SQLite checks it when it opens, which silently ignores every frame from the first bad
/// one on.
class WriteAheadLog {
public:
    /// True when committed frames would be lost: the header fails its checksum, or a frame fails its checksum and a
    /// later one still closes a transaction. A torn last transaction, as a kill leaves it, is no damage.
    static bool IsDamaged(const std::filesystem::path& file);
};
