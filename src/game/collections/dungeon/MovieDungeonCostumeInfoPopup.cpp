/*
 * Collects the levels of one dungeon that award a costume and writes level, name and effect of
 * each into a row of texts. It works in one pass from Init and leaves the texts untouched unless
 * exactly three such levels exist.
 */
#include "game/collections/dungeon/MovieDungeonCostumeInfoPopup.h"

#include "engine/ui/Text.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(MovieDungeonCostumeInfoPopup)

namespace {
constexpr size_t k_SlotCount = 3;
}

void MovieDungeonCostumeInfoPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    const GameData& tables = GameData::Instance();
    std::vector<std::pair<int, const DungeonLevelData*>> rewards;
    for (const auto& [level, reward] : tables.dungeons.at(popupInfo.paramArray.at(0))->levelData) {
        // The plain pointer borrows the reward from the table, which goes on owning it while the
        // rows are filled.
        if (!reward->costumeID.empty()) rewards.emplace_back(level, reward.get());
    }
    // The screen has a place for three, and shows them only when they fill it.
    if (rewards.size() != k_SlotCount) return;
    for (size_t slot = 0; slot < k_SlotCount; ++slot) {
        const auto& [level, reward] = rewards[slot];
        const CostumeData& costume = *tables.costumes.at(reward->costumeID).at(reward->costumeLevel);
        if (slot < levelTexts.size()) levelTexts[slot]->SetText(FormatGameText(MetaData::k_TextID_Level, level));
        if (slot < nameTexts.size()) nameTexts[slot]->SetTextId(costume.nameTextID);
        if (slot < effectTexts.size()) {
            // A costume without an effect type gets a fixed text; otherwise the type completes the
            // text key, and the formatted value goes into that text.
            effectTexts[slot]->SetText(
                costume.effectType.empty()
                    ? ToGameText("OperatorRoom_No_Costum")
                    : FormatGameText("Skill_" + costume.effectType, FormatNumber(costume.effectValue, 2)));
        }
    }
}
