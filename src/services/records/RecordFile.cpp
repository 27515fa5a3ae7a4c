/*
 * Appends records as lines of JSON and trims the oldest ones when the file reaches its cap. m_Size
 * follows the file's length, so Write need not ask the disk: Open reads it and each write adds to
 * it.
 */
#include "services/records/RecordFile.h"

#include <date/date.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/os/Clock.h"
#include "services/support/Files.h"
#include "services/support/JsonLine.h"

RecordFile::RecordFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : m_File(std::move(file)), m_MaxBytes(maxBytes) {
    Open();
}

void RecordFile::Write(std::string_view channel, std::string_view name, std::string_view json) {
    const std::string time = date::format("%FT%TZ", std::chrono::floor<std::chrono::milliseconds>(Clock::UtcNow()));
    const std::string line =
        JsonLine().Add("time", time).Add("channel", channel).Add("name", name).AddJson("data", json).text() + "\n";
    // A line longer than the cap could never fit. Leaving here also keeps the subtraction below
    // from wrapping around.
    if (line.size() > m_MaxBytes) return;
    // With a cap of 1000, a line of 100 leaves up to 500 old bytes, and a line of 700 only up to
    // 300.
    if (m_Size + line.size() > m_MaxBytes) KeepNewest(std::min(m_MaxBytes / 2, m_MaxBytes - line.size()));
    if (m_Size + line.size() > m_MaxBytes) return;
    m_Stream << line << std::flush;
    m_Size += line.size();
}

void RecordFile::Open() {
    std::error_code error;
    std::filesystem::create_directories(m_File.parent_path(), error);
    m_Stream = std::ofstream(m_File, std::ios::app | std::ios::binary);
    if (!m_Stream) Log::Warning(fmt::format("Records cannot be written to {}.", m_File.string()));
    const std::uintmax_t size = std::filesystem::file_size(m_File, error);
    m_Size = error ? 0 : size;
}

void RecordFile::KeepNewest(std::uintmax_t maxBytes) {
    std::string lines = Files::Read(m_File).value_or("");
    if (lines.size() > maxBytes) {
        // The search starts one byte before the tail to be kept, so a tail that begins exactly at
        // a line start survives whole. For "aaa\nbbbbb\n" and a limit of 6 it finds index 3 and
        // keeps "bbbbb\n". With no line end found, everything goes.
        const auto lastDropped = lines.find('\n', lines.size() - maxBytes - 1);
        lines.erase(0, lastDropped == std::string::npos ? lastDropped : lastDropped + 1);
    }
    // The old lines then stay, and Write drops what would not fit; the next record tries again.
    if (const std::error_code error = Files::Replace(m_File, lines, Files::Durability::Buffered)) {
        Log::Warning(fmt::format("Records cannot be trimmed in {}: {}.", m_File.string(), error.message()));
    }
    Open();
}
