#pragma once

#include "engine/scene/Component.h"

class Button;
class PlanetMovement;
class Text;

/// The Moon view's way into the Moon as a battle city. Once the Moon's level is reached it shows the city's state;
/// a tap turns the Moon to the landing site, sets the mining cards aside and opens the city's side panel, and
/// clearing the world map's target brings the cards back.
class EnterMoonStageButton : public Component {
public:
    Ref<Button> button;
    Ref<Text> cityStateText;
    /// Stands in for the button while the Moon is locked, with the level that opens it.
    Ref<SceneObject> decoObj;
    Ref<Text> lockedLevelText;
    /// The Moon globe, which turns to the landing site.
    Ref<PlanetMovement> moonMovement;
    Ref<SceneObject> moonLookAtTransform;
    /// What steps aside while the city's panel shows: the mining cards.
    Ref<SceneObject> areaButtonsObj;
    Color stateColor_Current, stateColor_Opened, stateColor_CanDispatch, stateColor_Defeat;

    bool isTargeted() const { return m_IsTargeted; }

    void UpdateUI();
    void OnClick();
    void ChangeToMoon();
    void ClearTarget();

    COMPONENT(EnterMoonStageButton, Component,
              FIELDS(button, cityStateText, decoObj, lockedLevelText, stateColor_Current, stateColor_Opened,
                     stateColor_CanDispatch, stateColor_Defeat),
              OPTIONAL(moonMovement, moonLookAtTransform, areaButtonsObj), ACTIONS(UpdateUI, OnClick, ClearTarget))

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }

private:
    void ShowState(const char* textID, Color color);

    bool m_IsTargeted = false;
};
