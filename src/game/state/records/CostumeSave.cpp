/*
 * Finds a costume's row by id and then by level, and adds its bonus to the shared Stats or takes
 * it out. A missing row or an empty effect type changes nothing.
 */
#include "game/state/records/CostumeSave.h"

#include "game/core/Stats.h"
#include "game/state/Amounts.h"
#include "game/tables/GameData.h"

const CostumeData* CostumeSave::data() const {
    const auto& costumes = GameData::Instance().costumes;
    const auto levels = costumes.find(costumeID);
    return levels == costumes.end() ? nullptr : levels->second.GetOrDefault(level).get();
}

void CostumeSave::AddEffect() const {
    const CostumeData* row = data();
    if (row && !row->effectType.empty()) Stats::Instance().Add(row->effectType, PercentToFraction(row->effectValue));
}

// Call this before changing the level, which selects the row and so the amount removed.
void CostumeSave::RemoveEffect() const {
    const CostumeData* row = data();
    if (row && !row->effectType.empty()) Stats::Instance().Remove(row->effectType, PercentToFraction(row->effectValue));
}
