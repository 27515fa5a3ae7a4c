/*
 * Picks a decoder by the clip's first bytes: those of an Ogg stream go to vorbisfile, and anything
 * else must be a WAV file. Both give stereo frames, with a mono channel copied to both sides, and
 * share ownership of the clip because they read its bytes in place. Damage found on opening is
 * thrown, while later on Read can only report a count of 0, as at the end.
 */
#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/WavHeader.h"

namespace {
[[noreturn]] void ThrowUnplayable(const SoundClip& clip) {
    throw std::runtime_error("the sound \"" + clip.name + "\" is damaged");
}

class WavDecoder : public SoundDecoder {
public:
    explicit WavDecoder(Asset<SoundClip> clip) : m_Clip(std::move(clip)) {
        if (m_Clip->encoded.size() < sizeof m_Header) ThrowUnplayable(*m_Clip);
        std::memcpy(&m_Header, m_Clip->encoded.data(), sizeof m_Header);
        const bool isMonoOrStereo = m_Header.channels == 1 || m_Header.channels == 2;
        // Comparing with a header built from the same channel count and data size checks the tags,
        // rate, sample width and derived sizes all at once.
        if (!isMonoOrStereo || m_Header != WavHeader::Of(m_Header.channels, m_Header.dataSize))
            ThrowUnplayable(*m_Clip);
    }

    size_t Read(std::span<SoundFrame> frames) override {
        // The limit comes from the bytes present, not from the header's dataSize, so a file cut
        // short just ends early. An incomplete last frame is dropped: 6 bytes left in stereo make
        // one frame of 4.
        const size_t count = std::min(frames.size(), (m_Clip->encoded.size() - m_Offset) / m_Header.frameSize);
        for (SoundFrame& frame : frames.first(count)) {
            frame.left = NextSample();
            frame.right = m_Header.channels == 2 ? NextSample() : frame.left;
        }
        return count;
    }

    void Rewind() override { m_Offset = sizeof m_Header; }

private:
    float NextSample() {
        std::int16_t sample = 0;
        std::memcpy(&sample, m_Clip->encoded.data() + m_Offset, sizeof sample);
        m_Offset += sizeof sample;
        return static_cast<float>(sample) / WavHeader::k_FullScale;
    }

    Asset<SoundClip> m_Clip;
    WavHeader m_Header;
    size_t m_Offset = sizeof m_Header;
};

class VorbisDecoder : public SoundDecoder {
public:
    explicit VorbisDecoder(Asset<SoundClip> clip) : m_Clip(std::move(clip)) { OpenStream(); }
    ~VorbisDecoder() override { ov_clear(&m_Stream); }

    // The order matters, since a stream that failed to open has no info to read.
    bool isPlayable() { return m_IsOpen && ov_info(&m_Stream, -1)->rate == k_SoundFramesPerSecond; }

    size_t Read(std::span<SoundFrame> frames) override {
        float** channels = nullptr;
        const long count = ov_read_float(&m_Stream, &channels, static_cast<int>(frames.size()), nullptr);
        // vorbisfile may give fewer frames than asked for, which is no end yet. A negative count
        // reports a fault in the data and is treated as the end.
        if (count <= 0) return 0;
        const float* right = channels[ov_info(&m_Stream, -1)->channels > 1 ? 1 : 0];
        for (size_t index = 0; index < static_cast<size_t>(count); ++index) {
            frames[index] = {channels[0][index], right[index]};
        }
        return static_cast<size_t>(count);
    }

    void Rewind() override {
        ov_clear(&m_Stream);
        OpenStream();
    }

private:
    void OpenStream() {
        m_Unread = m_Clip->encoded;
        // With a read function alone the stream cannot seek, which is why Rewind clears it and
        // opens it again from the first byte.
        m_IsOpen = ov_open_callbacks(&m_Unread, &m_Stream, nullptr, 0, {.read_func = &TakeBytes}) == 0;
    }

    static size_t TakeBytes(void* destination, size_t size, size_t count, void* source) {
        auto& unread = *static_cast<std::string_view*>(source);
        const size_t taken = unread.copy(static_cast<char*>(destination), size * count);
        unread.remove_prefix(taken);
        return taken / size;
    }

    Asset<SoundClip> m_Clip;
    // The stream keeps a pointer to this view and moves it forward as it reads, so the decoder
    // must stay at one address while it is open.
    std::string_view m_Unread;
    OggVorbis_File m_Stream{};
    bool m_IsOpen = false;
};
}  // namespace

std::unique_ptr<SoundDecoder> SoundDecoder::Open(Asset<SoundClip> clip) {
    if (!clip->encoded.starts_with("OggS")) return std::make_unique<WavDecoder>(std::move(clip));
    // The clip is copied, not moved, because the error below still needs its name.
    auto decoder = std::make_unique<VorbisDecoder>(clip);
    if (!decoder->isPlayable()) ThrowUnplayable(*clip);
    return decoder;
}
