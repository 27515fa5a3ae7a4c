/*
 * Switches the figure between a plain look and the changed one.
 */
#include "game/battle/monster/EnemyColorChanger.h"

#include "engine/render/SortingGroup.h"
#include "game/battle/monster/Monster.h"

DEFINE_COMPONENT(EnemyColorChanger)

void EnemyColorChanger::SetDefaultColor() {
    figure->look = {};
}

void EnemyColorChanger::SetChangedColor(bool isHit) {
    // Each call starts again from changedLook, so the brightness of repeated hits does not add up.
    figure->look = changedLook;
    if (isHit) figure->look.value += Monster::Instance().hitBrightness;
}
