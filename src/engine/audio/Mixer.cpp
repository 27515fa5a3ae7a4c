/*
 * Holds at most one output, a sound device or a WAV file, which owns the mix that Mixer::Start
 * adds voices to. The device pulls blocks from the mix on SDL's thread, while the file pulls them
 * at the end of a frame, as many as the elapsed time pays for. A frame step drives whichever
 * output is open. Closing the output also ends the mix's share in its voices.
 */
#include "engine/audio/Mixer.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/Limiter.h"
#include "engine/audio/Voice.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {
constexpr size_t k_BlockFrames = std::tuple_size_v<SoundBlock>;

/// The voices that are sounding.
class Mix {
public:
    void Add(std::shared_ptr<Voice> voice) {
        const std::scoped_lock lock(m_Mutex);
        m_Voices.push_back(std::move(voice));
    }

    SoundBlock NextBlock() {
        const std::scoped_lock lock(m_Mutex);
        SoundBlock sum{};
        // A voice may add its last, partly filled or fading block in the same call that returns
        // false, so removing it here cuts nothing off.
        std::erase_if(m_Voices, [&sum](const auto& voice) { return !voice->MixInto(sum); });
        return m_Limiter.Process(sum);
    }

private:
    // Guards the voices and the limiter: a device calls NextBlock on SDL's thread while the main
    // thread adds voices.
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<Voice>> m_Voices;
    Limiter m_Limiter;
};

/// Where the mix goes.
class Output {
public:
    virtual ~Output() = default;
    virtual void EndFrame() = 0;

    Mix mix;
};

/// While it lives, what is written to the standard error goes nowhere. A sound library that finds no device prints
/// a screenful about it on its own; SDL's one line, logged after, says the same.
class QuietStandardError {
public:
    QuietStandardError() : m_Saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_Saved < 0 || nowhere < 0) return;
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        if (m_Saved < 0) return;
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_Saved;
};

class DeviceOutput : public Output {
public:
    DeviceOutput() {
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        // With no changes allowed, SDL converts for the device and always asks for whole blocks.
        const SDL_AudioSpec format{.freq = k_SoundFramesPerSecond,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = 4 * k_BlockFrames,
                                   .callback = &Fill,
                                   .userdata = &mix};
        m_Device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    }

    ~DeviceOutput() override {
        // This must happen here, because the callback reads the mix, and the base class destroys
        // the mix right after this destructor.
        if (m_Device) SDL_CloseAudioDevice(m_Device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return m_Device != 0; }

    void EndFrame() override {
        if (m_IsResting == World::IsPaused()) return;
        m_IsResting = World::IsPaused();
        SDL_PauseAudioDevice(m_Device, m_IsResting);
    }

private:
    static void Fill(void* mix, Uint8* bytes, int size) {
        // A request for 1024 frames takes four blocks, about 23 ms of sound.
        for (size_t offset = 0; offset + sizeof(SoundBlock) <= static_cast<size_t>(size);
             offset += sizeof(SoundBlock)) {
            std::memcpy(bytes + offset, static_cast<Mix*>(mix)->NextBlock().data(), sizeof(SoundBlock));
        }
    }

    SDL_AudioDeviceID m_Device = 0;
    // SDL opens a device paused, so this starts as true, and the first EndFrame with the world
    // running sets it going.
    bool m_IsResting = true;
};

class FileOutput : public Output {
public:
    explicit FileOutput(const std::filesystem::path& file) : m_File(file, std::ios::binary) {
        if (!m_File) throw std::runtime_error(file.string() + ": cannot be written");
        // This only holds the header's place, since the sizes are not known until the last sample
        // is written.
        Write(WavHeader{});
    }

    ~FileOutput() override {
        // The write position is the file's whole size, and taking off the header leaves the size
        // of the samples.
        const auto size = static_cast<size_t>(m_File.tellp());
        m_File.seekp(0);
        Write(WavHeader::Of(2, static_cast<std::uint32_t>(size - sizeof(WavHeader))));
    }

    void EndFrame() override {
        // A repeated call within one frame must not count that frame's time twice.
        if (std::exchange(m_LastFrame, Time::Frame()) == Time::Frame()) return;
        m_FramesOwed += static_cast<double>(Time::UnscaledDelta()) * k_SoundFramesPerSecond;
        // At 60 frames a second each one owes 735 sound frames: two blocks of 256 are written, and
        // 223 are carried over, so rounding to blocks never adds up to a drift.
        while (m_FramesOwed >= k_BlockFrames) {
            for (const SoundFrame& frame : mix.NextBlock())
                Write(std::array{ToSample(frame.left), ToSample(frame.right)});
            m_FramesOwed -= k_BlockFrames;
        }
    }

private:
    static std::int16_t ToSample(float value) {
        // Full volume becomes 32767 or -32767. Without the clamp, a louder value would not fit the
        // 16 bits.
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * WavHeader::k_FullScale));
    }

    template <class T>
    void Write(const T& value) {
        m_File.write(reinterpret_cast<const char*>(&value), sizeof value);
    }

    std::ofstream m_File;
    // Starting from the current number means that the frame in which the capture begins adds no
    // sound.
    std::int64_t m_LastFrame = Time::Frame();
    double m_FramesOwed = 0;
};

std::unique_ptr<Output> g_Output;

const FrameStep k_FeedOutput(FramePhase::End, [] {
    if (g_Output) g_Output->EndFrame();
});
}  // namespace

bool Mixer::OpenDevice() {
    Close();
    auto device = std::make_unique<DeviceOutput>();
    if (!device->isOpen()) {
        Log::Info(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    g_Output = std::move(device);
    return true;
}

void Mixer::StartCapture(const std::filesystem::path& file) {
    // Closing first completes the header of a running capture before the new file, which may have
    // the same path, is opened. If the new one throws, no output is left.
    Close();
    g_Output = std::make_unique<FileOutput>(file);
}

void Mixer::Close() {
    g_Output.reset();
}

std::shared_ptr<Voice> Mixer::Start(const Asset<SoundClip>& clip, float gain, bool loop) {
    if (!g_Output) return nullptr;
    // The voice opens its decoder as it is built, which throws for a damaged clip. The caller then
    // gets null, just as without an output, and the game goes on in silence.
    try {
        auto voice = std::make_shared<Voice>(clip, gain, loop);
        // The mix keeps its own share, so the voice can play to its end after the caller has let
        // go.
        g_Output->mix.Add(voice);
        return voice;
    } catch (const std::runtime_error& damage) {
        Log::Error(damage.what());
        return nullptr;
    }
}
