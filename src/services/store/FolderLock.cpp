/*
 * Takes an exclusive lock on the folder without waiting, and holds it through an open descriptor
 * for as long as the object lives.
 */
#include "services/store/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "services/store/PreferenceStore.h"

namespace {

[[noreturn]] void ThrowUnusable(const std::filesystem::path& folder, const std::error_code& error) {
    throw StoreError(fmt::format("The data folder {} cannot be used: {}.", folder.string(), error.message()));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) ThrowUnusable(folder, error);

    // Locking the folder itself needs no lock file, so it also works on a full disk.
    m_Descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Descriptor < 0) ThrowUnusable(folder, {errno, std::generic_category()});
    if (flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0) return;

    // Read before `close`, which may overwrite errno.
    error = {errno, std::generic_category()};
    // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
    close(m_Descriptor);
    if (error != std::errc::operation_would_block) ThrowUnusable(folder, error);
    throw StoreError(fmt::format(
        "Torvanax is already running on {}. Close the other copy, or give this one its own folder with --data-dir.",
        folder.string()));
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the lock. O_CLOEXEC keeps it from passing to programs
    // started through exec, which would otherwise hold the lock on.
    close(m_Descriptor);
}
