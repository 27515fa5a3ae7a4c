#include "game/city/worldmap/CityButtonOnEarth.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Group.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/AlwaysOnEarth.h"
#include "game/city/worldmap/CityButton.h"
#include "game/city/worldmap/CityListPanel.h"

DEFINE_COMPONENT(CityButtonOnEarth)

void CityButtonOnEarth::OnLateFrame() {
    if (!targetTransform) return;
    SetPosition(Camera::CurrentToScreen().Point(targetTransform->WorldPoint()));
    // Depth grows towards the viewer, so a place on the near side faces with a positive share.
    const float facing = targetTransform->facing();
    const Ref<Group> group = Get<Group>();
    group->SetOpacity(std::clamp(facing * k_TransparentSpeed, 0.0f, 1.0f));
    group->blocksInput = group->Opacity() > 0;

    const Ref<CityButton> button = Get<CityButton>();
    if (!button || !HQManager::hasInstance() || HQManager::Instance().cityListPanel->isCityPanelShown()) return;
    if (button->isShowInfo() && facing < showFactor) {
        button->ShowCityButton(false);
    } else if (!button->isShowInfo() && facing > showFactor) {
        button->ShowCityButton(true);
    }
}
