#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class CityButtonPanel;
class CityDecoInfoPanel;
class DispatchCityPanel;
class Group;
class PlanetMovement;
class SelectCityPanel;

/// The world map, the HQ's home view: the globe with its city pins, the side buttons, and the side panel of the
/// targeted city. Targeting a city opens its panel and turns the globe to it; `ClearTarget` undoes all of it.
class CityListPanel : public Component {
public:
    Ref<CityDecoInfoPanel> cityDecoInfoPanel;
    Ref<SelectCityPanel> selectCityPanel;
    Ref<DispatchCityPanel> dispatchCityPanel;
    Ref<Animator> cityListUpperScreenSideButtonsAnimator;
    Ref<Group> panelButtonCanvasGroup;
    Ref<SceneObject> earthObject;
    Ref<PlanetMovement> earthMovement;
    Ref<CityButtonPanel> cityButtonPanel;
    Ref<Group> decoCanvasGroup;
    // TODO: the Moon view, its button, counters and areas, once the Moon colony exists.
    // TODO: the achievement, movie dungeon, operator and offerwall side buttons, laid out hidden in the side column,
    // and the cloud hint, with their screens.

    bool isCityPanelShown() const;

    void OpenSelectCityPanel(std::string cityID);
    void OpenDispatchCityPanel(std::string cityID);
    void ClearTarget();
    void CloseCityPanels();
    void ShowPanelButtons(bool value);
    void ShowDeco(bool value);
    void SetClosedCityListUI();
    void SetOpenCityListUI();
    void ShowEarth();

    COMPONENT(CityListPanel, Component,
              FIELDS(cityDecoInfoPanel, selectCityPanel, dispatchCityPanel, cityListUpperScreenSideButtonsAnimator,
                     panelButtonCanvasGroup, cityButtonPanel, decoCanvasGroup),
              OPTIONAL(earthObject, earthMovement),
              ACTIONS(ClearTarget, CloseCityPanels, ShowPanelButtons, ShowDeco, SetClosedCityListUI, SetOpenCityListUI,
                      ShowEarth))

protected:
    void OnDisabled() override;

private:
    void BeforeOpeningPanel(const std::string& cityID);
    void SetBackKey(bool value);

    bool m_IsBackKeySet = false;
};
