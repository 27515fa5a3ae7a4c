/*
 * Mirrors one mission on the HUD. The item shares the mission object with the city, so each
 * onMissionChange, whichever trigger it names, simply redraws from current values.
 */
#include "game/shop/missions/MissionUIItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/TextFormat.h"
#include "game/shop/missions/MissionManager.h"
#include "game/state/records/MissionSave.h"
#include "game/tables/SpriteDictionary.h"
#include "game/tables/records/RewardData.h"

DEFINE_COMPONENT(MissionUIItem)

void MissionUIItem::OnCreated() {
    Events().onMissionChange.Add(this, &MissionUIItem::UpdateUI);
}

void MissionUIItem::Init(std::shared_ptr<MissionSave> mission) {
    m_Mission = std::move(mission);
    UpdateUI();
}

void MissionUIItem::UpdateUI() {
    // A claimed or null mission hides the item, and the return below keeps a null one from being
    // dereferenced.
    SetActive(MissionManager::IsPlayed(m_Mission.get()));
    if (!IsActive()) return;
    progressText->SetText(Format("{0}/{1}", m_Mission->value, m_Mission->goal));
    progressImage->fill = MissionManager::Progress(*m_Mission);
    iconImage->SetSprite(icons->GetSprite(m_Mission->data()->triggerType));
    newImage->SetActive(m_Mission->cleared());
}
