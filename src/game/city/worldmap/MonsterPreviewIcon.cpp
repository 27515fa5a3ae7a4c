/*
 * Shows a monster's icon, or for an empty id turns the group transparent and leaves the sprite as
 * it was.
 */
#include "game/city/worldmap/MonsterPreviewIcon.h"

#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(MonsterPreviewIcon)

void MonsterPreviewIcon::Init(std::string_view monsterID) {
    Get<Group>()->SetOpacity(monsterID.empty() ? 0 : 1);
    if (!monsterID.empty()) {
        monsterImage->SetSprite(GlobalUI::Instance().GetSprite_MonsterIcon(std::string(monsterID) + "_Icon"));
    }
}
