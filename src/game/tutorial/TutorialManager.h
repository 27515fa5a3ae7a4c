#pragma once

#include <deque>
#include <set>

#include "engine/scene/PrefabSingleton.h"
#include "game/tutorial/TutorialIDs.h"

class BasePopup;
class BuildingController;
class Canvas;
class NoticeBoard;
struct Template;
class TutorialButton;
class TutorialExecuter;
class TutorialIndicatorGroup;
struct TutorialData;

/// Runs the chains of the "Tutorial" sheet, one step at a time. It guarantees that
/// - a chain is queued whole, and is recorded as finished only when its last step has completed;
/// - progress is not saved while a chain runs, so a restart resumes from before the chain;
/// - a guide gives back every pause that it takes.
class TutorialManager : public PrefabSingleton<TutorialManager> {
public:
    using ButtonID = TutorialButtonID;
    using ExecuterID = TutorialExecuterID;

    /// A control that can be guided, with the canvas that takes its input and the group that draws its arrow.
    struct TutorialIndicatorInfo {
        Ref<Canvas> canvas;
        Ref<TutorialIndicatorGroup> group;
        Ref<TutorialButton> button;
        RECORD(TutorialIndicatorInfo, FIELDS(canvas, group, button))
    };

    struct TutorialExecuterInfo {
        ExecuterID id;
        Ref<TutorialExecuter> executer;
    };

    std::vector<TutorialIndicatorInfo> tutorialIndicatorInfoList;
    std::vector<TutorialExecuterInfo> tutorialExecuterList;
    Ref<NoticeBoard> noticeBoard;
    /// Placed on a row of the city's building list.
    Asset<Template> upgradeIndicatorPrefab;
    Asset<Template> constructIndicatorPrefab;

    // Camera shots. Zooms are in percent.
    Vec2 buildingOffset{0};
    float buildingCameraZoomRate = 100;
    float buildingCameraZoomDamping = 10;
    Vec2 monsterCameraPosition{0};
    float monsterCameraZoomRate = 100;
    float monsterCameraZoomDamping = 10;
    float survivorCameraZoomRate = 120;
    float survivorCameraZoomDamping = 5;

    /// Called once the city scene is loaded, before buildings, camera and HUD are ready.
    void Init();
    void OnEnterCityComplete();
    /// Starts the card lesson over for a player who holds a card that no deck has yet, while the lesson is unfinished.
    void ResumeCardLesson();
    void OnChangeStage();
    void TriggerHeroTutorial();
    void TriggerTimeTravelTutorial();
    /// Queues every unfinished chain that waits for exactly this key and value.
    void Trigger(std::string_view key, double value = 0);
    /// Completes the running step, after its delay. The UI takes no input meanwhile.
    void InvokeTutorialComplete();
    void DoTutorialWithID(std::string_view id);

    bool isRunning() const { return m_IsTutorialRunning; }
    /// The first step of the running chain; empty when idle.
    const std::string& rootTutorialID() const { return m_RootTutorialID; }
    const std::string& runningTutorialID() const { return m_RunningTutorialID; }
    bool IsRootRunningOrFinished(std::string_view tutorialID) const;

    // Guides. Each completes the running step when the player has done what it asks.

    void GetAllTutorialActivator();
    void SetActiveAllUIRaycaster(bool active);
    /// False when no such control is on show.
    bool StartButton(std::string_view buttonID, std::string_view guideTextID);
    void FinishTutorialButton();
    /// Waits for the control to be on show first.
    void GuideButton(std::string buttonID, std::string guideTextID);
    void Execute(std::string_view executerID, float delay);
    void StartBuilding(const std::string& buildingID, std::string_view guideTextID);
    void StartGuideUpgrade(int count, const std::string& buildingID);
    void StartGuideConstruct(const std::string& buildingID);
    void UpgradeInteractable(const std::string& buildingID, bool interactable);
    void StartTapCount(int count, std::string_view textID);
    /// Closes the popup, once the player has stopped using it, and then completes the step.
    void ClosePopupWhenLeft(BasePopup& popup);
    void CameraMoveToMonster();
    void CameraMoveToSurvivor();
    void CameraClearFocus();

    COMPONENT(TutorialManager, Component,
              FIELDS(tutorialIndicatorInfoList, noticeBoard, upgradeIndicatorPrefab, constructIndicatorPrefab,
                     buildingOffset, buildingCameraZoomRate, buildingCameraZoomDamping, monsterCameraPosition,
                     monsterCameraZoomRate, monsterCameraZoomDamping, survivorCameraZoomRate,
                     survivorCameraZoomDamping))

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Enque(const TutorialData& row);
    void StartNextTutorial();
    void DropFinishedChains();
    void DoAction(const TutorialData& row);
    void OnTutorialComplete();

    Routine CoinPollCoro();
    static bool IsScreenLesson(const TutorialData& row);
    static bool IsKeptWaitingByPopups(const TutorialData& row);
    void OnStatisticsChanged(const std::string& key, double value);
    void OnMonsterAppearComplete();
    void OnFinishFeverBonus();
    void OnSurvivorSpawn(Vec2 position);

    Routine GuideButtonCoro(std::string buttonID, std::string guideTextID);
    void LiftButton(const TutorialIndicatorInfo& info, const std::string& text);
    void LowerButton(const TutorialIndicatorInfo& info);
    Routine KeepButtonUnderPopupsCoro(TutorialIndicatorInfo info, std::string text);
    Routine ClosePopupWhenLeftCoro(Ref<BasePopup> popup);
    void OnMoveAndZoomComplete();
    void OnSelectedBuilding() { FinishGuide(); }
    void BeginRowGuide(const std::string& buildingID, const Asset<Template>& indicator, Event<>& action, int count);
    void FinishGuide();
    void EndGuide();
    void ShowTapCount();
    void OnTap();

    std::deque<std::string> m_NextTutorialIDQueue;
    bool m_IsTutorialRunning = false;
    bool m_IsWaitingForPopups = false;
    /// Chains triggered again while they ran, whose second turn is dropped once they are finished.
    std::set<std::string> m_RequeuedWhileRunning;
    std::string m_RunningTutorialID;
    std::string m_RootTutorialID;

    int m_TutorialTapCount = 0;
    int m_TutorialTapMax = 0;
    std::string m_TutorialTapTextID;
    Ref<TutorialIndicatorGroup> m_ActiveIndicatorGroup;
    Ref<SceneObject> m_BuildingIndicator;
    Ref<BuildingController> m_BuildingController;
    /// What undoes the running guide. It also runs when something else completes the guide's step.
    Event<> m_OnEndGuide;
    Vec2 m_SurvivorPosition{0};
};
