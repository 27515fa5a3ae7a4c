#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"

/// The voice of one text: a clip for each page.
struct DialogueElement {
    std::vector<Asset<SoundClip>> Sources;
};

/// The ids of the texts that are voiced.
struct DialogueSoundDeck {
    std::vector<std::string> DialogueKeys;

    /// Keeps the list when the current language has none.
    void LoadKeys();
};

/// The loaded voices by text id. With a loader, a text's voice is loaded when it is first asked for, and only the last
/// text's is kept: the lines of every dialogue in the game would otherwise be held from the title on.
struct DialogueSoundDic {
    std::map<std::string, DialogueElement, std::less<>> dic;
    /// The clips of a text in the current language, none when it is not voiced.
    std::function<DialogueElement(std::string_view key)> loader;
    /// The next page of each text that is played in turn.
    std::map<std::string, size_t, std::less<>> idxDic;

    /// Also starts the key's turns again. Null when there is no such clip.
    Asset<SoundClip> GetDialogSound(std::string_view key, int idx);
    /// The key's clips in turn, round and round.
    Asset<SoundClip> GetDialogSound(std::string_view key);

private:
    /// Null when the text has no voice.
    const DialogueElement* Find(std::string_view key);
};
