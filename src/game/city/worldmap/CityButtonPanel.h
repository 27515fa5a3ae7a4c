#pragma once

#include <string_view>
#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"

class CityButton;
class PlanetMovement;
class Sphere;

/// Pins a button on the globe for every city that the table shows on the Earth, once the game has started, and keeps
/// their states fresh.
class CityButtonPanel : public Component {
public:
    static constexpr double k_UpdateUI_Interval = 1.0;

    Ref<SceneObject> cityButtonPanelRoot;
    Asset<Template> cityButtonPrefab;
    /// The globe; the cities' markers are made below it, each named by its city.
    Ref<Sphere> earthCenterTransform;
    Ref<PlanetMovement> planetMovement;

    const std::vector<Ref<CityButton>>& cityButtons() const { return m_CityButtonList; }

    void Init();
    void UpdateUI();
    void ShowCityButtons(bool value);
    void CityButtonsSetActive(bool value);
    void OnSelect(std::string_view cityID);
    /// Turns the globe to the city's pin at once. A city without one, the Moon, leaves the Earth as the player left
    /// it: on the city with a pin in which the player acted last.
    void Face(std::string_view cityID);

    COMPONENT(CityButtonPanel, Component, FIELDS(cityButtonPanelRoot, cityButtonPrefab),
              OPTIONAL(earthCenterTransform, planetMovement), ACTIONS(UpdateUI, OnSelect))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<SceneObject> MakeMarker(std::string_view cityID) const;
    /// None before any city with a pin has been played.
    Ref<CityButton> LastPlayedButton() const;

    std::vector<Ref<CityButton>> m_CityButtonList;
    bool m_IsLoaded = false;
};
