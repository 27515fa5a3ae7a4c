#include "game/text/GameTexts.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/tables/GameData.h"
#include "game/text/FontChanger.h"
#include "game/text/FontManager.h"
#include "game/text/TextChanger.h"

namespace {
[[maybe_unused]] const bool k_IsInstalled =
    (Text::SetLookup([](std::string_view id) { return GameData::Instance().GetText(id); }), true);

/// The title scene and the global UI are on screen before the boot texts, and then the full ones, are read.
void ReloadWhenTextsArrive() {
    static std::pair<bool, bool> known;
    const std::pair now(GameData::Instance().isInitialized(), GameData::Instance().isLoaded());
    if (std::exchange(known, now) != now) Text::ReloadAll();
}

const FrameStep k_ReloadStep(FramePhase::Particles, &ReloadWhenTextsArrive);
}  // namespace

void GameTexts::ResetTextAndFontInChildrens(const SceneObject& root) {
    FontManager::UseCurrentLanguage();
    for (const auto& changer : root.GetAllInChildren<TextChanger>(Search::All)) changer->Reset();
    for (const auto& changer : root.GetAllInChildren<FontChanger>(Search::All)) changer->Reset();
}
