#pragma once

#include <filesystem>

/// Holds a data folder for this process. The system lets go when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws StoreError when it cannot, or when another holder has it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_Descriptor = -1;
};
