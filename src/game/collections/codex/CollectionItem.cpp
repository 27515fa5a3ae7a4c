/*
 * Keeps a codex tile in step with the save. OnCreated fetches the button that Reload needs, so it
 * has to run before Init. After that the collection event drives the tile, and a click on a
 * collected one opens its detail through HQManager.
 */
#include "game/collections/codex/CollectionItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQManager.h"
#include "game/core/EventManager.h"
#include "game/core/ListUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(CollectionItem)

void CollectionItem::OnCreated() {
    m_Button = Get<Button>();
    m_Button->onClick.Add(this, &CollectionItem::OnClick);
}

void CollectionItem::Init(const std::string& monsterID) {
    m_MonsterID = monsterID;
    m_Data = GameData::Instance().monsters.GetOrDefault(monsterID);
    Reload();
    // The tile lives as long as the headquarters, and follows the codex all that time, shown or not.
    Events().onCollectionChanged.Add(this, &CollectionItem::OnCollectionChanged);
}

void CollectionItem::Reload() {
    if (const SpritePtr thumbnail = GlobalUI::Instance().GetSprite(m_MonsterID + "_0")) {
        thumbnailImage->SetSprite(thumbnail);
    }
    // Kept so that OnCollectionChanged can tell whether this monster's own state has changed.
    m_IsCollected = Save().IsCollected(m_MonsterID);
    thumbnailImage->look = m_IsCollected ? collectedLook : lockedLook;
    m_Button->SetInteractable(m_IsCollected);
    UpdateNewMark();
    lockObject->SetActive(!m_IsCollected);
    if (m_Data) nameText->SetTextId(m_Data->nameTextID);
}

void CollectionItem::OnClick() {
    // OnClick is also an action that can be called without the button, so the button's own lock is
    // not enough.
    if (!m_IsCollected) return;
    HQManager::Instance().ShowCollectionDetail(m_MonsterID);
    newObject->SetActive(false);
}

void CollectionItem::OnCollectionChanged() {
    UpdateNewMark();
    // The event does not say which monster changed. The mark is cheap to refresh each time, while
    // the full reload waits until this tile's state differs.
    if (Save().IsCollected(m_MonsterID) != m_IsCollected) Reload();
}

void CollectionItem::UpdateNewMark() {
    newObject->SetActive(Contains(Save().GetCollectionNewIDs(), m_MonsterID));
}
