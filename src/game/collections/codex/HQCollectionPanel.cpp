#include "game/collections/codex/HQCollectionPanel.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ads/OfferwallManager.h"
#include "game/collections/codex/CollectionItem.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"

DEFINE_COMPONENT(HQCollectionPanel)

void HQCollectionPanel::OnStarted() {
    StartRoutine(LoadCoro());
    UpdateCount();
    Events().onCollectionChanged.Add(this, [this] {
        UpdateNewMark();
        UpdateCount();
    });
}

void HQCollectionPanel::OnEnabled() {
    scrollRect->ScrollToStart();
    OfferwallManager::RequestPlacement(OfferwallPlacement::Monterbook_Enter);
    // The codex's lesson waits for the first look of each run, so that one cut short by a quit comes again.
    if (!std::exchange(m_IsLessonAsked, true)) StartRoutine(AskForLessonCoro());
}

Routine HQCollectionPanel::AskForLessonCoro() {
    // Once the tab has settled in, so that the back key leads from it to the world map after the lesson as before.
    co_await NextFrame();
    TutorialManager::Instance().Trigger(MetaData::k_TutorialTriggerType_SelectCollection);
}

Routine HQCollectionPanel::LoadCoro() {
    for (SceneObject* child : contentTransform->Children()) child->Destroy();
    co_await NextFrame();
    std::vector<std::pair<int, std::string>> listed;
    for (const auto& [id, monster] : GameData::Instance().monsters) {
        if (monster->order > 0) listed.emplace_back(monster->order, id);
    }
    std::ranges::sort(listed);
    countMax->SetText(FormatNumber(static_cast<int64_t>(listed.size())));
    int built = 0;
    for (const auto& [order, monsterID] : listed) {
        const Ref<CollectionItem> tile = Instantiate<CollectionItem>(collectionItemPrefab, contentTransform);
        tile->Object().SetName(monsterID);
        tile->Init(monsterID);
        if (++built % k_TilesPerFrame == 0) co_await NextFrame();
    }
    UpdateNewMark();
}

void HQCollectionPanel::UpdateCount() {
    countCurrent->SetText(FormatNumber(static_cast<int64_t>(Save().CollectionCount())));
}

void HQCollectionPanel::UpdateNewMark() {
    if (collectionNewMark) collectionNewMark->SetEnabled(!Save().GetCollectionNewIDs().empty());
}

void HQCollectionPanel::Show(bool isOn) {
    SetActive(isOn);
}
