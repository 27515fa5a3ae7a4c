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

Asset<SoundClip> DialogueSoundDic::GetDialogSound(std::string_view key, int idx) {
    const auto element = dic.find(key);
    if (element == dic.end()) return nullptr;
    idxDic[element->first] = 0;
    const auto& clips = element->second.Sources;
    return static_cast<size_t>(idx) < clips.size() ? clips[static_cast<size_t>(idx)] : nullptr;
}

Asset<SoundClip> DialogueSoundDic::GetDialogSound(std::string_view key) {
    const auto element = dic.find(key);
    if (element == dic.end()) return nullptr;
    const auto& clips = element->second.Sources;
    size_t& next = idxDic[element->first];
    return clips[std::exchange(next, (next + 1) % clips.size())];
}
