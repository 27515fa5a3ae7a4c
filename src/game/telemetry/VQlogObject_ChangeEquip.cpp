/*
 * Logs a deck change in two calls: the first stores the kind of change and the old deck, the
 * second reads the deck now in the save and hands both to one record. The save must therefore be
 * updated in between.
 */
#include "game/telemetry/VQlogObject_ChangeEquip.h"

#include "game/state/SaveData.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/records/UserItemEquipChange.h"

void VQlogObject_ChangeEquip::SetBeforeEquipLog(std::string_view changeType, std::vector<std::string> deck) {
    m_ChangeType = changeType;
    m_DeckBefore = std::move(deck);
}

void VQlogObject_ChangeEquip::SetAfterEquipLog(std::string_view cityId, std::string_view dungeonId) {
    if (!m_ChangeType.empty() && !cityId.empty()) {
        // A dungeon that the save does not contain falls through to the city's deck.
        if (!dungeonId.empty() && Save().ContainsDungeon(dungeonId)) {
            Send(EquipChangeTypes::playType_dungeon, dungeonId, Save().GetDungeon(dungeonId)->kaijuCardIDList, cityId,
                 dungeonId);
        } else if (const auto city = Save().GetCity(cityId)) {
            Send(EquipChangeTypes::playType_stage, cityId, city->kaijuCardIDList, cityId, {});
        }
    }
    // Has to follow Send, which still reads both members; without it a second call would log the
    // same change again.
    ClearEquipTempLog();
}

void VQlogObject_ChangeEquip::Send(const char* playType, std::string_view stageId,
                                   const std::vector<std::string>& deckNow, std::string_view cityId,
                                   std::string_view dungeonId) const {
    AnalyticsLogManager::SendLog<UserItemEquipChange>([&](UserItemEquipChange& log) {
        log.equipchangetype = m_ChangeType;
        log.SetPlayStageInfo(playType, stageId);
        log.UpdateCard(m_DeckBefore, deckNow, cityId, dungeonId);
    });
}
