#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"

class AlwaysOnEarth;
class AreaButton;
class Sphere;

/// Makes a card for every mining area, once the game has started, each over its place on the Moon, and keeps them
/// fresh twice a second while the Moon view shows.
class AreaButtonPanel : public Component {
public:
    static constexpr double k_UpdateUI_Interval = 0.5;
    static constexpr const char* k_PinName = "AreaPin";

    Ref<SceneObject> areaButtonPanelRoot;
    Asset<Template> areaButtonPrefab;
    /// The Moon; each area's place is a child of it named by the area.
    Ref<Sphere> moonCenterTransform;
    /// Where each card's pin (its descendant "AreaPin") goes, to follow its place on the Moon.
    Ref<SceneObject> areaPinRoot;

    const std::vector<Ref<AreaButton>>& areaButtons() const { return m_AreaButtonList; }

    void Init();
    void UpdateUI();

    COMPONENT(AreaButtonPanel, Component, FIELDS(areaButtonPanelRoot, areaButtonPrefab, areaPinRoot),
              OPTIONAL(moonCenterTransform), ACTIONS(UpdateUI))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<AlwaysOnEarth> FindPlace(std::string_view areaID) const;
    void PlacePin(SceneObject& card, const std::string& areaID) const;

    std::vector<Ref<AreaButton>> m_AreaButtonList;
    bool m_IsLoaded = false;
};
