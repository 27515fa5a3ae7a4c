/*
 * Serves voice clips by text id, from what is already in dic or else through the loader. Both
 * lookups go through Find and share idxDic, so asking for a given page restarts the turns.
 */
#include "game/tutorial/DialogueSoundDic.h"

#include "engine/assets/Assets.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Parse.h"
#include "game/text/LanguageUtils.h"

void DialogueSoundDeck::LoadKeys() {
    const std::string language(EnumName(LanguageUtils::GetLanguage()));
    const auto list = Assets::Find<TextAsset>("DialogueSound/DialogueKey_" + language);
    if (!list) return;
    const std::vector<std::string_view> keys = SplitWords(list->text, "\r\n");
    DialogueKeys.assign(keys.begin(), keys.end());
}

const DialogueElement* DialogueSoundDic::Find(std::string_view key) {
    if (const auto element = dic.find(key); element != dic.end()) return &element->second;
    if (!loader) return nullptr;
    DialogueElement loaded = loader(key);
    // A text without a voice leaves the stored one in place and asks the loader again next time.
    if (loaded.Sources.empty()) return nullptr;
    // A line that is still being spoken holds its own clip.
    dic.clear();
    return &dic.emplace(key, std::move(loaded)).first->second;
}

Asset<SoundClip> DialogueSoundDic::GetDialogSound(std::string_view key, int idx) {
    const DialogueElement* element = Find(key);
    if (!element) return nullptr;
    idxDic[std::string(key)] = 0;
    const auto& clips = element->Sources;
    // A negative idx turns into a huge size_t and so gives null too.
    return static_cast<size_t>(idx) < clips.size() ? clips[static_cast<size_t>(idx)] : nullptr;
}

Asset<SoundClip> DialogueSoundDic::GetDialogSound(std::string_view key) {
    const DialogueElement* element = Find(key);
    if (!element) return nullptr;
    const auto& clips = element->Sources;
    size_t& next = idxDic[std::string(key)];
    // Three clips give 0, 1, 2, 0. The modulo needs a list that is not empty.
    return clips[std::exchange(next, (next + 1) % clips.size())];
}
