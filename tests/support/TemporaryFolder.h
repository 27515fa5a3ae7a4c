/*
 * Makes a folder on construction and removes it with its contents on destruction; copying is
 * barred, since two owners would delete the same path.
 */
#pragma once

#include "services/support/Files.h"

/// An empty folder that goes with this object.
struct TemporaryFolder {
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path = Files::MakeTemporaryFolder();
};
