/*
 * Writes the fixed three-minute bonus into the badge as "+03:00", then switches the badge on.
 */
#include "game/battle/buffs/AutoClickBonus.h"

#include "engine/ui/Text.h"
#include "game/core/TextFormat.h"

DEFINE_COMPONENT(AutoClickBonus)

void AutoClickBonus::ShowBonus() {
    constexpr int k_BonusMinutes = 3;
    bonusText->SetText(Format("+{0:00}:00", k_BonusMinutes));
    SetActive(true);
}
