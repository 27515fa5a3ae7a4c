/*
 * Counts a card's cool time down inside its save record, from the card's duration to zero, and
 * stands still while time is frozen.
 */
#include "game/battle/buffs/BuffCardCoolTime.h"

#include "engine/scene/Time.h"
#include "game/core/StatBuff.h"
#include "game/state/SaveData.h"
#include "game/tables/records/KaijuCardData.h"

BuffCardCoolTime::BuffCardCoolTime(std::string_view cardID) : m_Save(Save().GetKaijuCard(cardID)) {}

BuffCardCoolTime::~BuffCardCoolTime() {
    // When destroyed early, this buff can no longer count the saved wait down, so it clears it.
    if (!expired && m_Save) m_Save->coolTime = 0;
}

void BuffCardCoolTime::OnStartBuff() {
    if (m_Save) m_Save->coolTime = m_Save->data().durationSec;
}

void BuffCardCoolTime::OnUpdate() {
    if (StatBuff::IsTimeFrozen()) return;
    if (m_Save) m_Save->coolTime = std::max(0.0f, m_Save->coolTime - Time::Delta());
    // Without a record there is nothing to wait for, and the buff expires at its first unfrozen
    // update.
    expired = !m_Save || m_Save->coolTime <= 0;
}
