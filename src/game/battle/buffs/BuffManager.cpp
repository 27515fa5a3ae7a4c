/*
 * Takes buffs through start, update and finish. AddBuff starts a buff before it joins the list;
 * OnFrame updates the live ones and hands those already expired to RemoveBuff, which takes them
 * off the list before finishing them. Stat buffs are also announced by event when they come and
 * go, and a defeat is passed on to the buffs in the list.
 */
#include "game/battle/buffs/BuffManager.h"

#include "game/battle/buffs/BuffAutoClick.h"
#include "game/core/EventManager.h"
#include "game/core/StatBuff.h"

DEFINE_COMPONENT(BuffManager)

void BuffManager::OnEnabled() {
    Events().onChangeDefeat.Add(this, &BuffManager::OnChangeDefeat);
}

void BuffManager::OnDisabled() {
    Events().onChangeDefeat.Remove(this, &BuffManager::OnChangeDefeat);
}

void BuffManager::AddBuff(std::unique_ptr<Buff> buff) {
    // The old auto-click must finish before the new one starts, or its finish would clear the
    // flags that the new one has just set.
    if (dynamic_cast<const BuffAutoClick*>(buff.get())) RemoveAutoClick();
    Buff& added = *buff;
    added.OnStartBuff();
    m_BuffList.push_back(std::move(buff));
    if (const auto* statBuff = dynamic_cast<const StatBuff*>(&added)) Events().onAddStatBuff.Raise(*statBuff);
}

void BuffManager::RemoveBuff(const Buff& buff) {
    const auto place = std::ranges::find(m_BuffList, &buff, &std::unique_ptr<Buff>::get);
    if (place == m_BuffList.end()) return;
    // Holding the buff here keeps it alive through its finish and the event below, although the
    // list has let go of it.
    const std::unique_ptr<Buff> removed = std::move(*place);
    m_BuffList.erase(place);
    removed->OnFinishBuff();
    if (const auto* statBuff = dynamic_cast<const StatBuff*>(&buff)) Events().onRemoveStatBuff.Raise(*statBuff);
}

void BuffManager::RemoveAutoClick() {
    for (const auto& buff : m_BuffList) {
        // RemoveBuff erases from the list that this loop walks, so the loop has to end here.
        if (dynamic_cast<const BuffAutoClick*>(buff.get())) return RemoveBuff(*buff);
    }
}

void BuffManager::OnFrame() {
    // Expired buffs are gathered first and removed after the loop, since erasing inside it would
    // invalidate the iteration.
    std::vector<const Buff*> finished;
    for (const auto& buff : m_BuffList) {
        if (buff->expired) {
            finished.push_back(buff.get());
        } else {
            buff->OnUpdate();
        }
    }
    for (const Buff* buff : finished) RemoveBuff(*buff);
}

void BuffManager::OnChangeDefeat(bool isDefeat) {
    if (!isDefeat) return;
    for (const auto& buff : m_BuffList) buff->OnDefeat();
}
