#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ads/billboard/BillboardAdDisplay.h"
#include "game/ads/billboard/BillboardTypes.h"

/// The billboards of one city's scene: it names each board's channel after the city, and shows or hides the boards
/// and their statistics as the debug options say.
class BillboardAdGroup : public Component {
public:
    BILLBOARD_CITIES PlacementCity = BILLBOARD_CITIES::Tokyo;
    std::vector<Ref<BillboardAdDisplay>> displaies;
    /// Overlays that show how each channel fares.
    std::vector<Ref<SceneObject>> stats;
    std::vector<Ref<SceneObject>> boards;
    bool ShowStat = false;
    bool PrevShowStat = false;
    bool boardSwitch = true;

    COMPONENT(BillboardAdGroup, Component, FIELDS(PlacementCity, ShowStat, boardSwitch),
              OPTIONAL(displaies, stats, boards))

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    std::map<BILLBOARD_CITIES, std::string> m_CityNames;
};
