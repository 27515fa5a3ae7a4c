/*
 * Derives the content folder from the running program's own path, so the working directory does
 * not matter: /a/build/preset/bin/game gives /a/build/content.
 */
#include "engine/assets/ShippedContent.h"

std::filesystem::path ShippedContent::Folder() {
    const std::filesystem::path presetFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return presetFolder.parent_path() / "content";
}
