// Listens to what the mixer really puts out.

#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDecoder.h"
#include "game/audio/CommonSoundManager.h"
#include "game/audio/SoundConfig.h"
#include "tests/game/audio/SoundTest.h"

namespace {
using enum SameClipPlayType;
/// The left channel.
using Samples = std::vector<float>;

// Cuts out the samples from start to end, both in seconds. The indices are capped at the number of
// samples, so a late end merely shortens the span, but a span that would be empty throws;
// otherwise a check for silence could pass on nothing.
std::span<const float> Between(const Samples& samples, double start, double end) {
    const auto index = [&](double seconds) {
        return std::min(samples.size(), static_cast<size_t>(seconds * k_SoundFramesPerSecond));
    };
    if (index(end) <= index(start)) throw std::out_of_range("the recording is too short");
    return std::span(samples).subspan(index(start), index(end) - index(start));
}

// The projection finds the sample furthest from zero but hands back the sample itself, so a trough
// of -0.8 needs the outer abs to become 0.8. The span must not be empty.
float Peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

Samples Decode(const Asset<SoundClip>& clip) {
    Samples samples;
    const auto decoder = SoundDecoder::Open(clip);
    SoundBlock block;
    // Ends when the decoder returns 0. A block may be filled only in part, so no more than its
    // first count frames are taken.
    while (const size_t count = decoder->Read(block)) {
        for (const SoundFrame& frame : std::span(block).first(count)) samples.push_back(frame.left);
    }
    return samples;
}

/// How loud the track is in the recording, given the second at which it began. Other tracks average out.
double GainOf(const Samples& track, double began, const Samples& recording, double start, double end) {
    // A voice starts with the block that is due, and the limiter lags one more.
    const size_t blockSize = SoundBlock().size();
    // The integer division drops the fraction, so a start inside a block counts from that block's
    // beginning: began = 0 gives a delay of one block, and a start in the third block gives three.
    const size_t delay = (static_cast<size_t>(began * k_SoundFramesPerSecond) / blockSize + 1) * blockSize;
    double product = 0, power = 0;
    // Taken by reference because the sample's address gives its index in the whole recording, not
    // just in the window.
    for (const float& heard : Between(recording, start, end)) {
        // The track is not wrapped here: at throws if the window reaches back before the track
        // began or on past its end.
        const float played = track.at(static_cast<size_t>(&heard - recording.data()) - delay);
        product += heard * played;
        power += played * played;
    }
    // This is a least-squares fit: where the recording is 0.5 times the track, product is half of
    // power and the result is 0.5.
    return product / power;
}

// Records the mixer's output into a file for the length of a test. The path is set before the
// constructor's body uses it, and the mixer is closed before the file is removed.
class MixerCaptureTest : public SoundTest {
protected:
    MixerCaptureTest() { Mixer::StartCapture(m_File); }

    ~MixerCaptureTest() override {
        Mixer::Close();
        std::filesystem::remove(m_File);
    }

    // Closes the mixer first so that the file is complete, so everything that is to be heard must
    // have been played before this call.
    Samples Recording() const {
        Mixer::Close();
        std::ostringstream bytes;
        bytes << std::ifstream(m_File, std::ios::binary).rdbuf();
        return Decode(std::make_shared<SoundClip>("Recording", 0, bytes.str()));
    }

private:
    // The process id keeps test processes that run side by side out of each other's file.
    std::filesystem::path m_File = std::filesystem::temp_directory_path() / fmt::format("mix-{}.wav", getpid());
};

TEST_F(MixerCaptureTest, MusicLoopsWithoutAGapOrAClick) {
    const Asset<SoundClip> clip = Shipped("Bgm_Tutorial");
    SoundManager::PlayMusic(clip, 1, true, false, 0, 0, MultiPlay);
    RunSeconds(clip->length + 2);

    const Samples track = Decode(clip), recording = Recording();
    const size_t lag = SoundBlock().size();
    // Makes sure that the loop's seam and a full second after it were recorded.
    ASSERT_GT(recording.size(), track.size() + k_SoundFramesPerSecond);
    float worst = 0;
    for (size_t index = lag; index < recording.size(); ++index) {
        worst = std::max(worst, std::abs(recording[index] - track[(index - lag) % track.size()]));
    }
    EXPECT_LT(worst, 0.001);
    // A jump from the last sample to the first would be a click in the music itself, and a silent
    // ending would hide a gap at the seam.
    EXPECT_NEAR(track.front(), track.back(), 0.05);
    EXPECT_GT(Peak(Between(track, clip->length - 0.1, clip->length)), 0.01);
}

TEST_F(MixerCaptureTest, MusicCrossFades) {
    const int first = SoundManager::PlayMusic(Shipped("Bgm_Wave"), 1, true, false, 0, 2, MultiPlay);
    RunSeconds(2);
    SoundManager::GetAudio(first)->Stop();
    SoundManager::PlayMusic(Shipped("Bgm_Boss"), 1, true, false, 2, 2, MultiPlay);
    RunSeconds(4);

    const Samples wave = Decode(Shipped("Bgm_Wave")), boss = Decode(Shipped("Bgm_Boss")), recording = Recording();
    EXPECT_NEAR(GainOf(wave, 0, recording, 1, 1.9), 1, 0.01);
    // The fades run from 2 s to 4 s, so this window lies evenly around their middle: the outgoing
    // track falls from 0.7 to 0.3 and averages 0.5.
    EXPECT_NEAR(GainOf(wave, 0, recording, 2.6, 3.4), 0.5, 0.15);
    EXPECT_NEAR(GainOf(boss, 2, recording, 2.6, 3.4), 0.5, 0.15);
    EXPECT_NEAR(GainOf(wave, 0, recording, 4.1, 5.5), 0, 0.15);
    EXPECT_NEAR(GainOf(boss, 2, recording, 4.1, 5.5), 1, 0.01);
}

TEST_F(MixerCaptureTest, MutesAreSilentForLiveAndNewPlays) {
    const auto playOnEveryChannel = [] {
        SoundManager::PlayMusic(Shipped("Bgm_Boss"), 1, true, false, 0, 0, MultiPlay);
        SoundManager::PlaySound(Shipped("BossWarning"), true, MultiPlay);
        SoundManager::PlayUISound(Shipped("UILevelUp"));
        RunSeconds(0.5);
    };
    const auto muteChannels = [](bool mute) {
        SoundManager::SetMuteMusic(mute);
        SoundManager::SetMuteSounds(mute);
        SoundManager::SetMuteUISounds(mute);
    };
    playOnEveryChannel();
    muteChannels(true);
    playOnEveryChannel();
    // Set before the channel mutes are lifted, so that there is no moment between 0.5 s and 1.5 s
    // without a mute.
    SoundManager::SetMuteAll(true);
    muteChannels(false);
    playOnEveryChannel();
    SoundManager::SetMuteAll(false);
    RunSeconds(0.5);

    const Samples recording = Recording();
    EXPECT_GT(Peak(Between(recording, 0, 0.5)), 0.1);
    // The window's edges leave room for the lag after each switch.
    EXPECT_EQ(Peak(Between(recording, 0.53, 1.49)), 0);
    EXPECT_GT(Peak(Between(recording, 1.55, 1.95)), 0.1);
}

TEST_F(MixerCaptureTest, FortyEffectsAtOnceDoNotClip) {
    SoundManager::PlayMusic(Shipped("Bgm_Boss"), 1, true, false, 0, 0, MultiPlay);
    const auto& sounds = CommonSoundManager::Instance().soundConfig->soundList;
    for (size_t index = 0; index < 40; ++index) SoundManager::PlaySound(sounds.at(index).clips.at(0));
    RunSeconds(2);
    for (int copy = 0; copy < 40; ++copy) SoundManager::PlaySound(Shipped("CommonSmashAtk"));
    RunSeconds(2);

    const Samples recording = Recording();
    for (const double start : {0, 2}) {
        const auto burst = Between(recording, start, start + 2);
        EXPECT_THAT(Peak(burst), testing::AllOf(testing::Gt(0.7), testing::Le(Limiter::k_Ceiling + 0.001)));
        // Cutting the peaks off at the ceiling would leave many samples on it.
        EXPECT_LT(std::ranges::count_if(burst, [](float sample) { return std::abs(sample) > 0.945f; }), 100);
    }
}

TEST_F(MixerCaptureTest, ADamagedClipIsReportedAndPlaysAsSilence) {
    for (const std::string bytes :
         {"", "OggS and then nonsense", "RIFF and then nonsense, for more than a header's length"}) {
        SoundManager::PlaySound(std::make_shared<SoundClip>("Broken", 0.1f, bytes));
    }
    RunSeconds(0.2);
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(Peak(Recording()), 0);
    EXPECT_EQ(SoundManager::GetSameAudioCount("Broken"), 0);
}

TEST_F(MixerCaptureTest, ADevicePlaysAVoiceToItsEndAndAMissingOneIsNoError) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    EXPECT_FALSE(Mixer::OpenDevice());
    EXPECT_FALSE(Mixer::Start(Shipped("UITick"), 1, false));

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Mixer::OpenDevice());
    const std::weak_ptr<Voice> voice = Mixer::Start(Shipped("UITick"), 1, false);
    // The test holds only a weak pointer, so a voice that is still alive here is kept by the
    // mixer.
    EXPECT_FALSE(voice.expired());
    RunFrames();
    // The device plays in real time, which game frames cannot hurry, so the test really sleeps; it
    // gives up after about 1000 × 10 ms = 10 s.
    for (int tries = 0; tries < 1000 && !voice.expired(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(voice.expired());
}
}  // namespace
