/*
 * Follows plays through the sound manager without listening to them: a play returns an id, and the
 * tests use it to look up the audio, its source's volume and its mute, or they count the live
 * plays of a clip. The fixture's run calls advance time, so lengths, fades and pauses are checked
 * in seconds. A play that is fading out still counts as live, and a lookup gives nothing once the
 * play has ended.
 */
#include "game/audio/CommonSoundManager.h"
#include "game/audio/SoundEventAdvanced.h"
#include "tests/game/audio/SoundTest.h"

namespace {
using enum SameClipPlayType;

class SoundManagerTest : public SoundTest {
protected:
    static int Count() { return SoundManager::GetSameAudioCount("Beep"); }
    // Needs the id of a live play, since the result of the lookup is used unchecked.
    static float VolumeOf(int id) { return SoundManager::GetAudio(id)->audioSource->volume; }

    const Asset<SoundClip> beep = std::make_shared<SoundClip>("Beep", 1.2f);
};

TEST_F(SoundManagerTest, SameClipRulesLookAtOneChannel) {
    EXPECT_EQ(SoundManager::PlaySound(nullptr), -1);
    const int first = SoundManager::PlaySound(beep);
    SoundManager::PlaySound(beep);
    EXPECT_EQ(SoundManager::PlaySound(beep, Skip), first);
    const int interface = SoundManager::PlayUISound(beep, Skip);
    const int replacement = SoundManager::PlaySound(beep, StopAndPlay);
    // These are the two first sounds, the interface play and the replacement. Skip did not hold
    // back the interface play because the sounds are on another channel, and the two stopped
    // sounds are still fading.
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(SoundManager::PlaySound(beep, Skip), replacement) << "the others are fading out";

    RunSeconds(0.6);
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(SoundManager::GetUISoundAudio(interface));
    EXPECT_TRUE(SoundManager::GetSoundAudio(replacement));
}

TEST_F(SoundManagerTest, APlayEndsAfterItsUnpausedUnscaledLengthAndItsSourceIsUsedAgain) {
    // Game time stands still, yet the plays must end. They run for 1.1 + 0.15 = 1.25 s, just past
    // the clip's 1.2 s, while the 5 paused seconds do not count.
    Time::SetScale(0);
    for (int round = 0; round < 2; ++round) {
        for (int play = 0; play < 12; ++play) SoundManager::PlaySound(beep);
        RunSeconds(1.1);
        SoundManager::PauseAll();
        RunSeconds(5);
        EXPECT_EQ(Count(), 12);
        SoundManager::ResumeAll();
        RunSeconds(0.15);
        EXPECT_THAT(SoundManager::GetSameAudioCounts(), testing::IsEmpty());
        // Still 12 after the second round, so its plays took over the sources of the first.
        EXPECT_EQ(SoundManager::Instance().Object().ChildCount(), 12);
    }
}

TEST_F(SoundManagerTest, VolumesMultiplyAndFadesAreLinear) {
    SoundManager::SetGlobalVolume(0.5f);
    SoundManager::SetGlobalSoundsVolume(0.5f);
    // 0.5 × 0.5 × 0.8 = 0.2.
    EXPECT_FLOAT_EQ(VolumeOf(SoundManager::PlaySound(beep, 0.8f, MultiPlay)), 0.2f);

    const int music = SoundManager::PlayMusic(beep, 1, true, false, MultiPlay);
    RunSeconds(0.5);
    // The volume for sounds leaves music alone, and the fade-in is half done: 0.5 × 0.5 = 0.25.
    EXPECT_NEAR(VolumeOf(music), 0.25, 0.01);
    RunSeconds(3);
    SoundManager::StopAllMusic(2);
    RunSeconds(1.5);
    // After 1.5 s of a 2 s fade a quarter is left: 0.5 × 0.25 = 0.125.
    EXPECT_NEAR(VolumeOf(music), 0.125, 0.01);
    RunSeconds(0.6);
    EXPECT_FALSE(SoundManager::GetAudio(music));
}

TEST_F(SoundManagerTest, AMuteSilencesItsChannelsLivePlaysAtOnceAndEveryPlayAfter) {
    const auto isMuted = [](int id) { return SoundManager::GetAudio(id)->audioSource->mute; };
    const int sound = SoundManager::PlaySound(beep, true, MultiPlay);
    const int music = SoundManager::PlayMusic(beep, 1, true, false, MultiPlay);
    SoundManager::SetMuteSounds(true);
    EXPECT_TRUE(isMuted(sound));
    EXPECT_TRUE(isMuted(SoundManager::PlaySound(beep, true, MultiPlay)));
    EXPECT_FALSE(isMuted(music) || isMuted(SoundManager::PlayUISound(beep)));

    SoundManager::SetMuteAll(true);
    EXPECT_TRUE(isMuted(music));
    SoundManager::SetMuteAll(false);
    EXPECT_FALSE(isMuted(music));
    EXPECT_TRUE(isMuted(sound)) << "the channel's own mute still holds";
    SoundManager::SetMuteSounds(false);
    EXPECT_FALSE(isMuted(sound));
}

TEST_F(SoundManagerTest, ASceneLoadSparesOnlyPersistentMusicAndMusicThatHasJustBegun) {
    AddAsset("scene", "Next", "<Scene/>");
    const int persistent = SoundManager::PlayMusic(beep, 1, true, true, MultiPlay);
    const int passing = SoundManager::PlayMusic(beep, 1, true, false, MultiPlay);
    const int sound = SoundManager::PlaySound(beep, true, MultiPlay);
    // Makes the earlier plays older than the load, while the fresh one begins with no frame in
    // between.
    RunFrames();
    const int fresh = SoundManager::PlayMusic(beep, MultiPlay);
    Scenes::LoadNow("Next");
    EXPECT_TRUE(SoundManager::GetAudio(persistent) && SoundManager::GetAudio(fresh));
    EXPECT_FALSE(SoundManager::GetAudio(passing) || SoundManager::GetAudio(sound));
}

TEST_F(SoundManagerTest, PlaysOnACallersOwnSourceNeverUseUpTheCap) {
    const Ref<SceneObject> own = Build(R"(<AudioSource clip="TankShot"/>)");
    // With a null clip the source plays its own TankShot. Five plays are more than the three that
    // a key allows at once, and none of them is counted.
    for (int play = 0; play < 5; ++play) SoundManager::PlaySound(nullptr, own, false, MultiPlay);
    EXPECT_TRUE(own->Get<AudioSource>()->isPlaying());
    EXPECT_EQ(SoundManager::GetSameAudioCount("TankShot"), 0);
    RunSeconds(3);
    // The end of a play must not switch off an object that belongs to the caller.
    EXPECT_TRUE(own->IsActive());
}

TEST_F(SoundManagerTest, AKeyPlaysUpToItsCapAndItsFirstEntryWins) {
    Build(R"(<Object with="CommonSoundManager SoundConfig">
               <soundList key="Shot" clips="TankShot"/><soundList key="Shot" clips="Gun"/><soundList key="Mute"/>
             </Object>)");
    // The first three keys have nothing to play, and of the four shots the last is over the cap of
    // 3.
    for (const char* key : {"", "Unknown", "Mute", "Shot", "Shot", "Shot", "Shot"}) CommonSoundManager::PlaySound(key);
    EXPECT_EQ(SoundManager::GetSameAudioCounts(), (SoundManager::AudioCounts{{"TankShot", 3}}));
    RunSeconds(3);
    CommonSoundManager::PlaySound("Shot");
    EXPECT_EQ(SoundManager::GetSameAudioCount("TankShot"), 1);
}

TEST_F(SoundManagerTest, ALoopingEventSoundPlaysUntilItIsStopped) {
    const auto event = Build(R"(<SoundEventAdvanced><indexSoundList clips="Gun" loop="true"/></SoundEventAdvanced>)")
                           ->Get<SoundEventAdvanced>();
    // Only index 0 exists; -1 and 1 lie just outside the list of one entry and must start nothing.
    for (const int index : {-1, 0, 1}) event->PlaySoundIndex(index);
    RunSeconds(3);
    EXPECT_EQ(SoundManager::GetSameAudioCount("Gun"), 1);
    event->StopSoundIndex(0);
    RunSeconds(0.6);
    EXPECT_EQ(SoundManager::GetSameAudioCount("Gun"), 0);
}
}  // namespace
