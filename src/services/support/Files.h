#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file reads and writes for the small files that the game keeps.
namespace Files {

/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// `Flushed` waits for the disk, which only files that cannot be made again are worth.
enum class Durability { Buffered, Flushed };

/// Gives the file its new bytes in one step, making its folder if need be. After an error the old bytes are intact.
std::error_code Replace(const std::filesystem::path& file, std::string_view bytes,
                        Durability durability = Durability::Flushed);

/// Whether `name` is safe as one step of a path or an address: letters, digits, "_", "-" and inner points only.
bool IsPlainName(std::string_view name);

/// Makes a new, empty folder among the system's temporary files.
std::filesystem::path MakeTemporaryFolder();

}  // namespace Files
