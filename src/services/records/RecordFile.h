#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "services/records/RecordSink.h"

/// Appends each record to a file as one line of JSON. When the file would outgrow its cap, the older half goes.
/// Records are best effort: one that cannot be written is lost.
class RecordFile : public RecordSink {
public:
    RecordFile(std::filesystem::path file, std::uintmax_t maxBytes);

    bool isEnabled() const override { return true; }
    void Write(std::string_view channel, std::string_view name, std::string_view json) override;

private:
    void Open();
    void KeepNewest(std::uintmax_t maxBytes);

    std::filesystem::path m_File;
    std::uintmax_t m_MaxBytes;
    std::uintmax_t m_Size = 0;
    std::ofstream m_Stream;
};
