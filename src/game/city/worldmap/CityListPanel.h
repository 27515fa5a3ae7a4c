#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/DateTime.h"

class Animator;
class AreaButtonPanel;
class AreaSelectPanel;
class Button;
class CityButtonPanel;
class CityDecoInfoPanel;
class DispatchCityPanel;
class EnterMoonStageButton;
class Group;
class Image;
class PlanetMovement;
class SelectCityPanel;
class Text;

/// The world map, the HQ's home view: the globe with its city pins, the side buttons, and the side panel of the
/// targeted city. Targeting a city opens its panel and turns the globe to it; `ClearTarget` undoes all of it.
/// Its Moon view is the mining colony, whose runs it starts, speeds up and collects (CityListPanelMining.cpp).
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
    Ref<Button> moonButton;
    Ref<SceneObject> moonButtonDisableObject;
    Ref<SceneObject> moonRewardMarkObject;
    Ref<EnterMoonStageButton> enterMoonStageButton;
    Ref<AreaSelectPanel> areaSelectPanel;
    Ref<Group> moonSideButtonsCanvasGroup;
    Ref<Text> moonButtonSurvivorText;
    Ref<Animator> settlerAnimator;
    Ref<Text> settlerText;
    Ref<Text> survivorText;
    Ref<Animator> moonstoneAnimator;
    Ref<Text> moonstoneText;
    Ref<SceneObject> moonObject;
    Ref<PlanetMovement> moonMovement;
    Ref<AreaButtonPanel> areaButtonPanel;
    float increaseSettlerPeriod = 0.05f;
    /// Open once the lesson on achievements has begun.
    Ref<Button> achievementButton;
    Ref<SceneObject> achievementNewImage;
    /// Bound here rather than in markup, as a guide lifts the button out of this panel while it points at it.
    Ref<Button> movieStageButton;
    /// Beside that button: today's movie dungeon (or the first, when none shows today) and three of its cast.
    Ref<Text> dungeonTitle;
    Ref<Image> monster1Image, monster2Image, monster3Image;
    Ref<Button> dungeonPlate;
    /// Opens the operator room; it shows her in the costume she wears.
    Ref<Button> operatorButton;
    Ref<Image> operatorImage;
    /// Shown while the UFO event is open; it opens the event city's panel, and counts down the time left.
    Ref<Button> ufoEventButton;
    Ref<Text> ufoEventRemainText;
    /// Opens the tasks outside the game whose Rodad arrives as mail.
    Ref<Button> FreeShop;
    /// The hint that points to the settings page, where the game is saved to the cloud; it comes back after
    /// "CloudTooltipInterval" seconds once the player has tapped it away.
    Ref<SceneObject> CloudTip;

    static constexpr double k_UpdateUI_Interval = 1.0;

    bool isCityPanelShown() const;
    bool isMoonShown() const { return moonObject->IsActive(); }
    int64_t settlerCount() const { return m_SettlerCount; }
    int64_t moonstoneCount() const { return m_MoonstoneCount; }

    void OpenSelectCityPanel(std::string cityID);
    void OpenDispatchCityPanel(std::string cityID);
    void ClearTarget();
    void CloseCityPanels();
    void ShowPanelButtons(bool value);
    void ShowDeco(bool value);
    void SetClosedCityListUI();
    void SetOpenCityListUI();
    void ShowEarth();
    void ShowMoon();
    /// The Moon view with the Moon as a battle city targeted, as a tap on its stage button leaves it.
    void SelectMoonStage();
    void UpdateUI();
    void OnSurvivorChanged();
    void OpenAreaSelectPanel(std::string areaID);
    void CloseAreaPanels();
    void OnClickAchievementButton();
    void UpdateAchievementNewMark();
    void UpdateOperatorImage();
    void HideCloudTip();
    /// Whether the cloud hint is due at `utcNow`, by the time it was last tapped away.
    static bool IsCloudTipDue(DateTime utcNow);

    // The mining colony.
    void StartArea(std::string areaID, DateTime utcNow);
    void ReceiveAreaReward(std::string areaID);
    void ReceiveAllAreaRewards();
    void CompleteWithCash(std::string areaID);
    void AreaAdsEvent(std::string areaID);
    void ValidateSurvivorCount();
    void ChangeSurvivorToSettler();
    /// The settlers of every area whose reward is still to be collected, whether its run is over or not.
    int64_t CountMiningSettlers() const;
    void SetSettlerAnimation(int64_t value, bool isIncrease);
    void SetMoonstoneAnimation();
    void OnChangeMoonstone();

    COMPONENT(CityListPanel, Component,
              FIELDS(cityDecoInfoPanel, selectCityPanel, dispatchCityPanel, cityListUpperScreenSideButtonsAnimator,
                     panelButtonCanvasGroup, cityButtonPanel, decoCanvasGroup, moonButton, moonButtonDisableObject,
                     moonRewardMarkObject, enterMoonStageButton, areaSelectPanel, moonSideButtonsCanvasGroup,
                     moonButtonSurvivorText, settlerAnimator, settlerText, survivorText, moonstoneAnimator,
                     moonstoneText, areaButtonPanel, increaseSettlerPeriod, movieStageButton, operatorButton,
                     operatorImage, ufoEventButton, ufoEventRemainText, dungeonTitle, monster1Image, monster2Image,
                     monster3Image, dungeonPlate),
              OPTIONAL(earthObject, earthMovement, moonObject, moonMovement, achievementButton, achievementNewImage,
                       FreeShop, CloudTip),
              ACTIONS(ClearTarget, CloseCityPanels, ShowPanelButtons, ShowDeco, SetClosedCityListUI, SetOpenCityListUI,
                      ShowEarth, ShowMoon, UpdateUI, OpenAreaSelectPanel, CloseAreaPanels, OnClickAchievementButton,
                      UpdateAchievementNewMark, HideCloudTip))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void BeforeOpeningPanel(const std::string& cityID);
    void SetBackKey(bool value);
    void SetMoonBackKey(bool value);
    /// Starts the movie dungeon's lesson once it can be played today and nothing else has the player's attention.
    void CheckMovieDungeon();
    void ShowDungeonMonsters();
    bool isMoonLocked() const;
    void ShowMoonButtons(bool value);
    void WriteCounters();
    /// Counts the settlers shown one by one from `from`, and ends on the saved count.
    void CountSettlers(int64_t from, int64_t steps, bool isIncrease);
    Routine CountSettlersCoro(int64_t steps, bool isIncrease);
    /// Collects one area's reward, and counts the settlers up from what was shown once the player has seen it.
    void PayAreaReward(const std::string& areaID, int64_t reward);

    bool m_IsBackKeySet = false;
    bool m_IsMoonBackKeySet = false;
    /// From asking for the time until the collected rewards are paid.
    bool m_IsCollectingAll = false;
    int64_t m_SettlerCount = 0;
    int64_t m_MoonstoneCount = 0;
    RoutineHandle m_SettlerRoutine;
};
