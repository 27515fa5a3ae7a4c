/*
 * Checks the voice that speaks the dialogue lines: which clip it picks, how it fades, mutes and
 * loads. The fixture gives "Line" two clips of three seconds, and the tests play them through the
 * shared DialogueSoundManager and inspect its audio source. DirectPlaySound picks a clip by its
 * page, while PlaySound goes through them in turn. The last test leaves the player aside and
 * measures the shipped recordings.
 */
#include "engine/audio/SoundDecoder.h"
#include "game/audio/SoundManager.h"
#include "game/core/StringUtils.h"
#include "game/text/LanguageUtils.h"
#include "game/tutorial/Dialogue.h"
#include "game/tutorial/DialogueSoundManager.h"
#include "tests/game/tutorial/TutorialTest.h"

namespace {

class DialogueSoundTest : public TutorialTest {
protected:
    DialogueSoundTest() {
        for (const char* name : {"first", "second"}) {
            Voice().dialogues.dic["Line"].Sources.push_back(std::make_shared<SoundClip>(name, 3.0f));
        }
    }

    static DialogueSoundManager& Voice() { return DialogueSoundManager::Instance(); }
};

TEST_F(DialogueSoundTest, ALineThatIsFadingDoesNotCutTheNext) {
    Voice().DirectPlaySound("Line", 0);
    Voice().StopAllSounds();
    // The next line starts 0.2 s into the fade of the first. A fade that ran on would lower its
    // volume or stop it, which the checks one second later would show.
    RunSeconds(0.2);
    Voice().DirectPlaySound("Line", 1);
    RunSeconds(1);
    EXPECT_TRUE(Voice().isSpeaking());
    EXPECT_EQ(Voice().audioSource->volume, 1);
    // Now 3.2 s after the start of a clip of 3 s, so it has ended by itself.
    RunSeconds(2.2);
    EXPECT_FALSE(Voice().isSpeaking());
}

TEST_F(DialogueSoundTest, ClipsAreChosenByPageOrInTurn) {
    const int live = Voice().DirectPlaySound("Line", 1);
    // Asking for the page that is already playing returns the same number instead of starting it
    // again. With two clips, page 2 is out of range and gives -1, as does an unknown line.
    EXPECT_EQ(Voice().DirectPlaySound("Line", 1), live);
    EXPECT_EQ(Voice().DirectPlaySound("Line", 2), -1);
    EXPECT_EQ(Voice().DirectPlaySound("Unknown", 0), -1);
    // The turn wraps after the last clip, and the direct plays above have not moved it on.
    for (const char* name : {"first", "second", "first"}) {
        Voice().PlaySound("Line");
        EXPECT_EQ(Voice().audioSource->clip->name, name);
    }
}

TEST_F(DialogueSoundTest, ALoaderReadsALineWhenItIsSpokenAndKeepsOnlyTheLastLine) {
    std::vector<std::string> asked;
    Voice().dialogues.dic.clear();
    Voice().dialogues.loader = [&asked](std::string_view key) {
        asked.emplace_back(key);
        DialogueElement element;
        // "Silent" loads as a line without clips, which must give a null clip and not an error.
        if (key != "Silent") element.Sources.push_back(std::make_shared<SoundClip>(std::string(key), 1.0f));
        return element;
    };
    EXPECT_TRUE(Voice().dialogues.dic.empty());
    EXPECT_EQ(Voice().FindDirectSoundclip("First", 0)->name, "First");
    EXPECT_EQ(Voice().FindSoundclip("First")->name, "First");
    EXPECT_EQ(Voice().FindDirectSoundclip("Silent", 0), nullptr);
    EXPECT_EQ(Voice().FindSoundclip("Second")->name, "Second");
    // "First" was wanted twice but loaded once, since the line at hand is reused. Each new line
    // replaces the one before, so a single entry is left.
    EXPECT_EQ(asked, (std::vector<std::string>{"First", "Silent", "Second"}));
    EXPECT_EQ(Voice().dialogues.dic.size(), 1u);
    EXPECT_TRUE(Voice().dialogues.dic.contains("Second"));
}

TEST_F(DialogueSoundTest, ALineStartsMutedWhileTheSoundsAreOffAndTheVoiceHasAMuteOfItsOwn) {
    SoundManager::SetMuteSounds(true);
    Voice().DirectPlaySound("Line", 0);
    EXPECT_TRUE(Voice().audioSource->mute);
    SoundManager::SetMuteSounds(false);
    // The general mute is taken over when a line starts, so a new line is played to see the
    // change. The voice's own mute below acts on the current source at once.
    Voice().DirectPlaySound("Line", 1);
    EXPECT_FALSE(Voice().audioSource->mute);
    Voice().SetMuteSounds(true);
    EXPECT_TRUE(Voice().audioSource->mute);
}

/// The time for which the clip is louder than its hiss and its radio chirps.
double SecondsOfSpeech(const Asset<SoundClip>& clip) {
    const auto decoder = SoundDecoder::Open(clip);
    size_t loudFrames = 0;
    SoundBlock block;
    while (const size_t count = decoder->Read(block)) {
        // One frame above the threshold makes its whole block count, so the result moves in steps
        // of a block. Only the first `count` frames are looked at, as the last block may be partly
        // filled.
        if (std::ranges::any_of(std::span(block).first(count), [](SoundFrame frame) { return frame.left > 0.1f; })) {
            loudFrames += count;
        }
    }
    return static_cast<double>(loudFrames) / k_SoundFramesPerSecond;
}

TEST_F(DialogueSoundTest, EveryLanguageSpeaksEveryLineAudiblyAndInTime) {
    for (const SystemLanguage language : LanguageUtils::languageArray) {
        const auto bundle = ShippedContent::OpenBundle("dialog_" + ToLower(EnumName(language)));
        for (const auto& [id, line] : Tables().dialogues) {
            // Each page has a recording of its own, named by text, language and page number from
            // 0.
            for (size_t page = 0; page < Dialogue::SplitPages(line->msg()).size(); ++page) {
                const std::string name = fmt::format("{}/{}/{}", line->textID, EnumName(language), page);
                const auto clip = bundle->Find<SoundClip>(name);
                // This has to end the test, because the checks below use the clip.
                ASSERT_TRUE(clip) << name;
                EXPECT_GT(SecondsOfSpeech(clip), 0.5) << name;
                // The defeat screen shows its lines without a voice.
                if (line->autoCloseSec > 0 && !id.starts_with("Dialogue_Defeat_")) {
                    EXPECT_LT(clip->length, line->autoCloseSec) << name;
                }
            }
        }
    }
}

}  // namespace
