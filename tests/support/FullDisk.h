/*
 * Replaces the write calls of SQLite's default VFS with ones that draw on a shared budget. The
 * counter is static because SQLite takes plain function pointers, so two live objects would share
 * it. The destructor restores the default system calls.
 */
#pragma once

#include <array>
#include <cerrno>

#include <sqlite3.h>
#include <unistd.h>

/// Lets SQLite make so many more writes, then refuses all others as a full disk does.
class FullDisk {
public:
    explicit FullDisk(int writesLeft) {
        s_WritesLeft = writesLeft;
        for (const char* call : k_Calls)
            Vfs()->xSetSystemCall(Vfs(), call, reinterpret_cast<sqlite3_syscall_ptr>(&WriteAt));
        Vfs()->xSetSystemCall(Vfs(), "write", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { Vfs()->xSetSystemCall(Vfs(), nullptr, nullptr); }

private:
    static constexpr std::array k_Calls = {"pwrite", "pwrite64"};
    static inline int s_WritesLeft = 0;

    static sqlite3_vfs* Vfs() { return sqlite3_vfs_find(nullptr); }
    static bool HasRoom() {
        errno = ENOSPC;
        // With a budget of 2, two writes pass and the third returns -1 with ENOSPC in errno, as
        // the system call would.
        return s_WritesLeft-- > 0;
    }
    static ssize_t Write(int file, const void* bytes, size_t count) {
        return HasRoom() ? write(file, bytes, count) : -1;
    }
    static ssize_t WriteAt(int file, const void* bytes, size_t count, off_t offset) {
        return HasRoom() ? pwrite(file, bytes, count, offset) : -1;
    }
};
