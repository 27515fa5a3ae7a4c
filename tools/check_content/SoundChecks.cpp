// Every clip can be decoded, and every sound key that a table or markup names is configured.

#include <fmt/format.h>

#include "engine/audio/SoundDecoder.h"
#include "game/audio/CommonSoundManager.h"
#include "game/audio/SoundConfig.h"
#include "tools/check_content/Check.h"

namespace {
// Instantiates the sound manager's template, found by the name of its type, and reads the keys
// from its SoundConfig. The set owns copies of the keys, because the manager is destroyed before
// they are used.
std::set<std::string, std::less<>> ReadConfiguredKeys() {
    const Ref<SceneObject> manager = InstantiateInactive(Assets::Get<Template>(CommonSoundManager::StaticType().name));
    std::set<std::string, std::less<>> keys;
    for (const auto& sound : manager->Get<SoundConfig>()->soundList) keys.insert(sound.key);
    manager->Destroy();
    return keys;
}

void RequireKey(Findings& findings, std::string_view location, std::string_view key) {
    // Built on the first call and kept for the rest of the run, so the manager's template must be
    // mounted by then. An empty key means that no sound is asked for, and passes.
    static const auto keys = ReadConfiguredKeys();
    if (!key.empty() && !keys.contains(key)) findings.Add(location, fmt::format("there is no sound key \"{}\"", key));
}

const ContentCheck k_ClipsDecode([](const Content&, Findings& findings) {
    for (const AssetEntry* entry : Assets::Entries(SoundClip::k_Kind)) {
        // Opening is the whole test: the decoder is dropped at once, and an exception from loading
        // or opening becomes a finding at the clip's source.
        findings.Attempt(entry->source + ":1", [entry] { SoundDecoder::Open(SoundClip::Load(*entry)); });
    }
});

const ContentCheck k_KeysInTables([](const Content& content, Findings& findings) {
    for (const auto& [sheet, rows] : content.tables) {
        for (const TableRow& row : rows) {
            for (const auto& [column, cell] : row.cells) {
                // The column's name decides, in whichever sheet it stands: "hitSound" is checked,
                // "soundVolume" is not.
                if (column.ends_with("Sound")) RequireKey(findings, row.location, cell);
            }
        }
    }
});

const AttributeCheck k_KeysInMarkup([](const Content&, Findings& findings, const std::string& location,
                                       std::string_view field, std::string_view value) {
    // Two tests are needed because the match is case-sensitive: "clickSoundKey" ends with
    // "SoundKey", but a plain "soundKey" does not.
    if (field == "soundKey" || field.ends_with("SoundKey")) RequireKey(findings, location, value);
});
}  // namespace
