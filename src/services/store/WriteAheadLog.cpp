/*
 * Walks a write-ahead log front to back and decides whether a bad frame cost more than an
 * unfinished last transaction. The header is checked first, then each frame that carries the
 * header's salts, with one checksum running through both. Nothing is written to the log.
 */
#include "services/store/WriteAheadLog.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "services/support/Files.h"

namespace {

constexpr std::size_t k_HeaderSize = 32;
constexpr std::size_t k_FrameHeaderSize = 24;
// The magic number tells in which byte order the checksums read the log.
constexpr uint32_t k_MagicLittleEndian = 0x377f0682;
constexpr uint32_t k_MagicBigEndian = 0x377f0683;

uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

/// The log's running checksum, carried from the header through every frame.
class Checksum {
public:
    // Both sums start at zero and depend on all the bytes before, so frames must be added in file
    // order with none left out.
    explicit Checksum(bool isBigEndian) : m_IsBigEndian(isBigEndian) {}

    void Add(std::string_view bytes) {
        // Takes eight bytes a turn as two words. The second line uses the first sum as just
        // updated, and both wrap at 32 bits.
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            m_Sums[0] += Word(bytes, at) + m_Sums[1];
            m_Sums[1] += Word(bytes, at + 4) + m_Sums[0];
        }
    }

    // The stored sums are big-endian whatever the magic number says; it only governs how the
    // summed words are read.
    bool Matches(std::string_view bytes, std::size_t at) const {
        return BigEndian(bytes, at) == m_Sums[0] && BigEndian(bytes, at + 4) == m_Sums[1];
    }

private:
    uint32_t Word(std::string_view bytes, std::size_t at) const {
        return m_IsBigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at);
    }

    bool m_IsBigEndian;
    std::array<uint32_t, 2> m_Sums{};
};

}  // namespace

bool WriteAheadLog::IsDamaged(const std::filesystem::path& file) {
    const auto read = Files::Read(file);
    // A missing, unreadable or shorter log holds no complete header, hence no committed frame to
    // lose.
    if (!read || read->size() < k_HeaderSize) return false;
    const std::string_view log = *read;
    const uint32_t magic = BigEndian(log, 0);
    if (magic != k_MagicBigEndian && magic != k_MagicLittleEndian) return true;

    Checksum checksum(magic == k_MagicBigEndian);
    checksum.Add(log.substr(0, 24));
    if (!checksum.Matches(log, 24)) return true;
    const uint32_t pageSize = BigEndian(log, 8);
    const std::string_view salts = log.substr(16, 8);
    // With pages of 4096 bytes a frame takes 4120, so frames start at 32, 4152 and so on. An
    // incomplete one at the end is not looked at.
    const std::size_t frameSize = k_FrameHeaderSize + pageSize;

    bool hasBadFrame = false;
    for (std::size_t at = k_HeaderSize; pageSize > 0 && at + frameSize <= log.size(); at += frameSize) {
        // Frames left from before the log was last restarted carry other salts, and are no longer part of it.
        if (log.substr(at + 8, 8) != salts) continue;
        // This field is non-zero only in the frame that commits a transaction.
        const bool closesTransaction = BigEndian(log, at + 4) != 0;
        // After a bad frame the running sums are useless, so later frames are judged by their
        // salts and commit field alone.
        if (hasBadFrame) {
            if (closesTransaction) return true;
            continue;
        }
        checksum.Add(log.substr(at, 8));
        checksum.Add(log.substr(at + k_FrameHeaderSize, pageSize));
        hasBadFrame = !checksum.Matches(log, at + 16);
    }
    return false;
}
