#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Lets a deck popup log a change: it remembers the deck before the change and sends the record after it.
class VQlogObject_ChangeEquip {
public:
    void SetBeforeEquipLog(std::string_view changeType, std::vector<std::string> deck);
    /// An empty `dungeonId` means the city's deck. The pending change is used up either way.
    void SetAfterEquipLog(std::string_view cityId, std::string_view dungeonId);
    void ClearEquipTempLog() { *this = {}; }

private:
    void Send(const char* playType, std::string_view stageId, const std::vector<std::string>& deckNow,
              std::string_view cityId, std::string_view dungeonId) const;

    std::string m_ChangeType;
    std::vector<std::string> m_DeckBefore;
};
