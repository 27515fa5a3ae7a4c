#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/state/records/CitySave.h"

class Animator;
class Button;
class Group;
class Image;
class PlanetMovement;
class Text;
class Widget;

/// A city's pin on the globe: its name, flag and state (locked with the level that opens it, ready for dispatch,
/// the current city, another open city with its waiting income, or under attack). A tap opens the city's side panel
/// and turns the globe to it. A city that has no scene yet (not `use`) stays locked whatever its level. The event city
/// shows only while its event is open, with a balloon that counts down the time left.
class CityButton : public Component {
public:
    Ref<Animator> animator;
    Ref<SceneObject> infoPanelObject;
    /// The plate stands beside its leader, on the side the city's row asks for, so that neighbours do not overlap.
    Ref<Widget> plate;
    Vec2 plateLeftPivot{1, 0};
    Vec2 plateRightPivot{0, 0};
    Ref<Text> cityNameText;
    Ref<SceneObject> openLevelLock;
    Ref<Text> cityStateText;
    Ref<SceneObject> cityCoinObject;
    Ref<Text> cityCoinText;
    Ref<Image> flagImage;
    Ref<SceneObject> coinBalloonObject;
    Ref<Text> coinTextMesh;
    Color nameColor_Current, nameColor_Opened, nameColor_CanDispatch, nameColor_Defeat, nameColor_Closed;
    Color stateColor_Current, stateColor_Opened, stateColor_CanDispatch, stateColor_Defeat, stateColor_Closed;
    Color flagColor_Normal, flagColor_Closed;
    float defeatBlinkInterval = 0.5f;
    /// The globe's marker of this city.
    Ref<SceneObject> marker;
    /// The plate's edge and mark for each state; a look may leave them out.
    Ref<SceneObject> lockedEdge, openEdge, attackEdge, dispatchEdge;
    Ref<SceneObject> openMark, attackMark, attackTarget;
    Ref<SceneObject> eventBalloonObject;
    Ref<Text> eventRemainText;
    /// The whole pin, which the event city fades out while its event is closed.
    Ref<Group> rootCanvasGroup;

    const std::string& cityID() const { return m_CityID; }
    bool isShowInfo() const { return m_IsShowInfo; }

    void Init(std::string cityID, Ref<PlanetMovement> planetMovement);
    void UpdateUI();
    void OnClick();
    void ShowCityButton(bool value);
    bool CanShowCoinBalloon() const;
    void CloseRio();

    COMPONENT(CityButton, Component,
              FIELDS(animator, infoPanelObject, cityNameText, openLevelLock, cityStateText, cityCoinObject,
                     cityCoinText, flagImage, coinBalloonObject, coinTextMesh, nameColor_Current, nameColor_Opened,
                     nameColor_CanDispatch, nameColor_Defeat, nameColor_Closed, stateColor_Current, stateColor_Opened,
                     stateColor_CanDispatch, stateColor_Defeat, stateColor_Closed, flagColor_Normal, flagColor_Closed,
                     defeatBlinkInterval, eventBalloonObject, eventRemainText, rootCanvasGroup),
              OPTIONAL(marker, plate, plateLeftPivot, plateRightPivot, lockedEdge, openEdge, attackEdge, dispatchEdge,
                       openMark, attackMark, attackTarget),
              ACTIONS(OnClick, UpdateUI))

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool isRio() const;
    void ShowRio();
    void SetWholeButtonShown(bool shown) const;
    void AfterOpeningPanel();
    void ShowLocked();
    void ShowOpened(const CitySave& save);
    void Blink();
    void ShowMarks(CitySave::Phase phase, bool isDefeat) const;

    std::string m_CityID;
    bool m_IsShowInfo = false;
    bool m_IsBlink = false;
    std::shared_ptr<CitySave> m_Save;
    Ref<Button> m_Button;
    Ref<PlanetMovement> m_PlanetMovement;
};
