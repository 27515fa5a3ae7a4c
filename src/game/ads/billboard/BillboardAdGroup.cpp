/*
 * Gives each display its channel and tags once, at creation, and then applies the two debug
 * switches on every frame.
 */
#include "game/ads/billboard/BillboardAdGroup.h"

#include "engine/scene/SceneObject.h"
#include "game/ads/billboard/BillboardAdData.h"

DEFINE_COMPONENT(BillboardAdGroup)

void BillboardAdGroup::OnCreated() {
    using enum BILLBOARD_CITIES;
    m_CityNames = {{Tokyo, "Tokyo"},     {London, "London"}, {Sydney, "Sydney"}, {Arizona, "Arizona"},
                   {Newyork, "Newyork"}, {Moon, "Moon"},     {Rio, "Rio"}};
    const std::string& tag = BillboardAdData::Instance().GetTag();
    for (const Ref<BillboardAdDisplay>& display : displaies) {
        if (!display) continue;
        // The name must be set before the update below, which copies it to the texture. A Tokyo
        // board with the ending "A1" gets "Tokyo_A1".
        display->channelName = m_CityNames[PlacementCity] + "_" + display->posfixCh;
        display->channelTags = tag;
        display->UpdateChInfo();
    }
}

void BillboardAdGroup::OnFrame() {
    // Statistics are touched only when the switch changes. Both flags start as false, so overlays
    // keep their scene state until then.
    if (ShowStat != PrevShowStat) {
        for (const Ref<SceneObject>& stat : stats) {
            if (stat) stat->SetActive(ShowStat);
        }
        PrevShowStat = ShowStat;
    }
    for (const Ref<SceneObject>& board : boards) {
        if (board) board->SetActive(boardSwitch);
    }
}
