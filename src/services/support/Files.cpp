/*
 * Reads and replaces whole files, and reports failures as an empty result or an error code, except
 * for the temporary folder, which throws. A replacement is written in full beside its target and
 * then renamed over it, so readers find either the old bytes or the new.
 */
#include "services/support/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Must be called straight after the failing call, before another one changes errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteNew(const fs::path& file, std::string_view bytes, Files::Durability durability) {
    std::FILE* stream = std::fopen(file.c_str(), "wbe");
    if (!stream) return LastError();
    std::error_code error;
    // Written as one item, so a result of 1 means all bytes went out. Empty input is left out
    // because fwrite would return 0 for it.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, stream) != 1) error = LastError();
    if (!error && std::fflush(stream) != 0) error = LastError();
    if (!error && durability == Files::Durability::Flushed && fsync(fileno(stream)) != 0) error = LastError();
    // The stream is closed even after an error, but the first error is the one kept.
    if (std::fclose(stream) != 0 && !error) error = LastError();
    return error;
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code Files::Replace(const fs::path& file, std::string_view bytes, Durability durability) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) return error;

    // The thread id keeps two writers of one file, in this process or another, out of each other's way.
    const fs::path partial = fmt::format("{}.{}.partial", file.string(), gettid());
    error = WriteNew(partial, bytes, durability);
    // The partial file lies in the same folder, so the rename stays within one file system.
    if (!error) fs::rename(partial, file, error);
    if (error) unlink(partial.c_str());
    return error;
}

bool Files::IsPlainName(std::string_view name) {
    constexpr std::size_t k_MaxLength = 128;
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    };
    // Refusing a leading point rules out "." and ".." as well as hidden files.
    return !name.empty() && name.size() <= k_MaxLength && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

fs::path Files::MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "torvanax-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so afterwards the pattern is the folder's
    // real path.
    if (!mkdtemp(pattern.data())) throw fs::filesystem_error("cannot make a temporary folder", pattern, LastError());
    return pattern;
}
