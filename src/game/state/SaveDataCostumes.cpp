/*
 * Keeps owned costumes and their effects in step: a grant applies an effect, while an upgrade or a
 * removal first withdraws the old one.
 */
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"

void SaveData::AddCostume(std::string_view costumeID, int level) {
    const CostumeSave granted{std::string(costumeID), level};
    if (!granted.data()) return;

    if (const auto owned = m_Costumes.GetOrDefault(costumeID)) {
        if (owned->level >= level) return;
        // The old effect is withdrawn while the record still holds the old level: going from 2 to
        // 3, level 2 is removed before level 3 is added.
        owned->RemoveEffect();
        owned->level = level;
    } else {
        m_Costumes.Add(costumeID, std::make_shared<CostumeSave>(granted));
    }
    granted.AddEffect();
}

void SaveData::ApplyCostume(std::string_view costumeID) {
    if (m_Costumes.contains(costumeID)) SetCurrentCostumeID(costumeID);
}

std::string SaveData::currentCostumeID() {
    // With nothing owned, as after RemoveAllCostumes, the read itself grants and wears the
    // default, so this getter can change the save.
    if (m_Costumes.empty()) {
        AddCostume(MetaData::k_CostumeID_Default, 0);
        ApplyCostume(MetaData::k_CostumeID_Default);
    }
    return m_Core.currentCostumeID.empty() ? MetaData::k_CostumeID_Default : m_Core.currentCostumeID;
}

int SaveData::currentCostumeLevel() {
    const auto costume = m_Costumes.GetOrDefault(currentCostumeID());
    return costume ? costume->level : 0;
}

void SaveData::RemoveAllCostumes() {
    for (const auto& [id, costume] : m_Costumes) costume->RemoveEffect();
    m_Costumes.clear();
    SetCurrentCostumeID("");
}
