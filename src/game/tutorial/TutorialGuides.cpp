// The steps of the tutorial that wait for the player, the camera or the scene.

#include <tuple>

#include "engine/markup/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/battle/buildings/BuildingController.h"
#include "game/city/BuildingManager.h"
#include "game/city/WorldCanvasBuildingUI.h"
#include "game/city/screens/InfoPopup.h"
#include "game/city/screens/InfoPopupBuildingItem.h"
#include "game/core/EventManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/hud/MainCanvasManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialButton.h"
#include "game/tutorial/TutorialExecuter.h"
#include "game/tutorial/TutorialIndicatorGroup.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/BasePopup.h"
#include "game/ui/popups/NoticeBoard.h"

namespace {
constexpr double k_GuideRetrySeconds = 0.5;

std::string TextOf(std::string_view textID) {
    return GameData::Instance().GetText(textID);
}

void PauseUntil(Event<>& end) {
    TimeManager::Instance().PauseAll();
    end.Add(&TimeManager::Instance(), &TimeManager::ResumeAll);
}

/// Absent until the building is built.
Ref<WorldCanvasBuildingUI> UpgradeButtonOf(std::string_view buildingID) {
    const auto controller = BuildingManager::Instance().FindBuildingController(buildingID);
    return controller ? controller->buildingUI : nullptr;
}

InfoPopup& CityList() {
    return *InGamePopupManager::Instance().infoPopup;
}

/// The canvas by whose place in the drawing order the object is drawn.
const Canvas* SortingCanvas(const SceneObject& object) {
    const Canvas* canvas = Canvas::Above(object);
    while (canvas && !canvas->sortAlone && canvas->Object().Parent()) {
        const Canvas* outer = Canvas::Above(*canvas->Object().Parent());
        if (!outer) break;
        canvas = outer;
    }
    return canvas;
}

/// An object's way down from the scene's root: each step with its place among its siblings.
using Branch = std::vector<std::pair<const SceneObject*, int>>;

Branch BranchOf(const SceneObject& object) {
    Branch steps;
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        steps.insert(steps.begin(), {step, step->SiblingIndex()});
    }
    return steps;
}

/// Within one canvas: whether the first branch parts from the second at a later sibling, so is drawn over it.
bool IsLaterBranch(const Branch& first, const Branch& second) {
    size_t shared = 0;
    while (shared < first.size() && shared < second.size() && first[shared].first == second[shared].first) ++shared;
    return shared < first.size() && shared < second.size() && first[shared].second > second[shared].second;
}

/// A popup on screen that does not hold the place and is drawn over it keeps the player from it. The city's list,
/// which the battle goes on behind, does not: a guide leads past it, as the lessons' own waits do. The place is a
/// control's branch, or the one that a lifted control goes back to, below `parent`.
bool IsUnderPopup(const SceneObject& parent, const Branch& place) {
    const Canvas* own = SortingCanvas(parent);
    return own && std::ranges::any_of(BasePopup::AllShown(), [&](const Ref<BasePopup>& popup) {
               if (popup == &CityList() || parent.IsInside(popup->Object())) return false;
               const Canvas* other = SortingCanvas(popup->Object());
               if (!other) return false;
               if (other != own) return std::tuple(other->layer, other->order) > std::tuple(own->layer, own->order);
               return IsLaterBranch(BranchOf(popup->Object()), place);
           });
}

bool IsUnderPopup(const SceneObject& control) {
    return IsUnderPopup(control, BranchOf(control));
}

/// Where the button stands, or goes back to while it is lifted.
bool IsHomeUnderPopup(const TutorialButton& button) {
    if (!button.isLifted()) return IsUnderPopup(button.Object());
    Branch place = BranchOf(button.homeParent());
    place.emplace_back(nullptr, button.homeIndex());
    return IsUnderPopup(button.homeParent(), place);
}
}  // namespace

void TutorialManager::FinishGuide() {
    EndGuide();
    InvokeTutorialComplete();
}

void TutorialManager::EndGuide() {
    std::exchange(m_OnEndGuide, {}).Raise();
}

void TutorialManager::SetActiveAllUIRaycaster(bool active) {
    for (const TutorialIndicatorInfo& info : tutorialIndicatorInfoList) info.canvas->SetTakesInput(active);
}

// Executers

void TutorialManager::GetAllTutorialActivator() {
    tutorialExecuterList.clear();
    for (const Ref<TutorialExecuter>& executer : World::FindAll<TutorialExecuter>(Search::All)) {
        tutorialExecuterList.push_back({executer->activatorID, executer});
    }
}

void TutorialManager::Execute(std::string_view executerID, float delay) {
    for (const TutorialExecuterInfo& info : tutorialExecuterList) {
        if (EnumName(info.id) == executerID) return info.executer->Execute(delay);
    }
}

// Buttons

void TutorialManager::GuideButton(std::string buttonID, std::string guideTextID) {
    const RoutineHandle search = StartRoutine(GuideButtonCoro(std::move(buttonID), std::move(guideTextID)));
    m_OnEndGuide.Add([search] { search.Stop(); });
}

Routine TutorialManager::GuideButtonCoro(std::string buttonID, std::string guideTextID) {
    while (!StartButton(buttonID, guideTextID)) co_await Seconds(k_GuideRetrySeconds);
}

bool TutorialManager::StartButton(std::string_view buttonID, std::string_view guideTextID) {
    const auto info = std::ranges::find_if(tutorialIndicatorInfoList, [buttonID](const TutorialIndicatorInfo& entry) {
        // A control under a popup waits for it to close, rather than be lifted over the popup the player is using.
        return EnumName(entry.button->buttonID) == buttonID && entry.button->IsActiveInHierarchy() &&
               !IsUnderPopup(entry.button->Object());
    });
    if (info == tutorialIndicatorInfoList.end()) return false;

    const std::string text = TextOf(guideTextID);
    LiftButton(*info, text);
    PauseUntil(m_OnEndGuide);
    const RoutineHandle watch = StartRoutine(KeepButtonUnderPopupsCoro(*info, text));
    m_OnEndGuide.Add([watch] { watch.Stop(); });
    m_OnEndGuide.Add(info->button, &TutorialButton::PutBack);
    m_OnEndGuide.Add(this, [this] { m_ActiveIndicatorGroup->SetActive(false); });
    return true;
}

void TutorialManager::LiftButton(const TutorialIndicatorInfo& info, const std::string& text) {
    SetActiveAllUIRaycaster(false);
    info.canvas->SetTakesInput(true);
    m_ActiveIndicatorGroup = info.group;
    m_ActiveIndicatorGroup->SetActive(true);
    info.button->Init(*info.group, text, {this, &TutorialManager::FinishTutorialButton});
}

void TutorialManager::LowerButton(const TutorialIndicatorInfo& info) {
    info.button->PutBack();
    info.group->SetActive(false);
    SetActiveAllUIRaycaster(true);
}

/// A popup that opens while the button is lifted would lie under it, and under the guide's input: the button goes
/// back to its place until the popup has gone, and then the guide points at it again.
Routine TutorialManager::KeepButtonUnderPopupsCoro(TutorialIndicatorInfo info, std::string text) {
    while (true) {
        co_await NextFrame();
        const bool isCovered = IsHomeUnderPopup(*info.button);
        if (info.button->isLifted() && isCovered) LowerButton(info);
        if (!info.button->isLifted() && !isCovered && info.button->IsActiveInHierarchy()) LiftButton(info, text);
    }
}

void TutorialManager::FinishTutorialButton() {
    FinishGuide();
}

// A building in the city

void TutorialManager::StartBuilding(const std::string& buildingID, std::string_view guideTextID) {
    m_BuildingController = BuildingManager::Instance().FindBuildingController(buildingID);
    if (!Save().ContainsBuilding(buildingID)) {
        const auto record = Save().AddBuilding(buildingID, 0, 0);
        if (buildingID == MetaData::k_BuildingID_Main) record->cost = {};
        m_BuildingController->Init(false);
    }
    m_BuildingController->onSelected.Add(this, &TutorialManager::OnSelectedBuilding);
    m_BuildingController->ChangeSortingLayer(MetaData::k_SortingLayer_InGameUI);
    m_BuildingController->ShowProgress(false);
    m_BuildingController->guideText = TextOf(guideTextID);
    MainCanvasManager::Instance().SetBlocksRaycasts(false);
    BuildingManager::Instance().tapEnable = false;

    m_OnEndGuide.Add(this, [this] {
        const Ref<BuildingController> building = std::exchange(m_BuildingController, nullptr);
        building->onSelected.Remove(this, &TutorialManager::OnSelectedBuilding);
        building->ShowProgress(true);
        building->ChangeSortingLayer(MetaData::k_SortingLayer_Default);
        MainCanvasManager::Instance().SetBlocksRaycasts(true);
        BuildingManager::Instance().tapEnable = true;
    });
    CameraManager::Instance().MoveAndZoom(m_BuildingController->Position() + buildingOffset, buildingCameraZoomRate,
                                          buildingCameraZoomDamping, {this, &TutorialManager::OnMoveAndZoomComplete});
}

void TutorialManager::OnMoveAndZoomComplete() {
    if (!m_BuildingController) return;
    PauseUntil(m_OnEndGuide);
    noticeBoard->Show(m_BuildingController->guideText);
    m_BuildingIndicator = GameCanvasManager::Instance().CreateBuildingTutorial(m_BuildingController->Position());
    BuildingManager::Instance().tapEnable = true;
    BuildingManager::Instance().SetSelectOnlyOnceBuilding(m_BuildingController.Get());

    m_OnEndGuide.Add(this, [this] {
        noticeBoard->Hide();
        if (m_BuildingIndicator) m_BuildingIndicator->Destroy();
        BuildingManager::Instance().SetSelectOnlyOnceBuilding(nullptr);
    });
}

// A row of the city's list

void TutorialManager::StartGuideUpgrade(int count, const std::string& buildingID) {
    if (const auto button = UpgradeButtonOf(buildingID)) {
        BeginRowGuide(buildingID, upgradeIndicatorPrefab, button->onUpgrade, count);
    }
}

void TutorialManager::StartGuideConstruct(const std::string& buildingID) {
    if (const auto controller = BuildingManager::Instance().FindBuildingController(buildingID)) {
        BeginRowGuide(buildingID, constructIndicatorPrefab, controller->onSelected, 1);
    }
}

void TutorialManager::BeginRowGuide(const std::string& buildingID, const Asset<Template>& indicator, Event<>& action,
                                    int count) {
    const Ref<Button> cancelButton = CityList().cancelButton;
    const auto marker = Instantiate(indicator, &CityList().FindInfoPopupBuildingItem(buildingID)->Object());
    cancelButton->SetInteractable(false);
    PauseUntil(m_OnEndGuide);

    // The marker owns the handler, which therefore goes with it.
    action.Add(marker, [this, left = count]() mutable {
        if (--left == 0) FinishGuide();
    });
    m_OnEndGuide.Add(marker, [cancelButton, marker] {
        cancelButton->SetInteractable(true);
        marker->Destroy();
    });
}

void TutorialManager::UpgradeInteractable(const std::string& buildingID, bool interactable) {
    if (!UpgradeButtonOf(buildingID)) return;
    CityList().FindInfoPopupBuildingItem(buildingID)->upgradeButtonInteractable = interactable;
    InvokeTutorialComplete();
}

// Taps

void TutorialManager::StartTapCount(int count, std::string_view textID) {
    m_TutorialTapTextID = textID;
    m_TutorialTapCount = 0;
    m_TutorialTapMax = count;
    ShowTapCount();
    Events().onTap.Add(this, &TutorialManager::OnTap);
    m_OnEndGuide.Add(this, [this] {
        noticeBoard->Hide();
        Events().onTap.Remove(this, &TutorialManager::OnTap);
    });
}

void TutorialManager::ShowTapCount() {
    noticeBoard->Show(Format("{0}\n({1}/{2})", TextOf(m_TutorialTapTextID), m_TutorialTapCount, m_TutorialTapMax));
}

void TutorialManager::OnTap() {
    ++m_TutorialTapCount;
    ShowTapCount();
    if (m_TutorialTapCount >= m_TutorialTapMax) FinishGuide();
}

// Popups

void TutorialManager::ClosePopupWhenLeft(BasePopup& popup) {
    StartRoutine(ClosePopupWhenLeftCoro(popup));
}

Routine TutorialManager::ClosePopupWhenLeftCoro(Ref<BasePopup> popup) {
    // Closing a list under the player's finger would send the next taps of a purchase into the battle.
    while (popup && popup->IsInUse()) co_await NextFrame();
    if (popup && popup->IsActive()) popup->CancelEvent();
    InvokeTutorialComplete();
}

// Camera shots

void TutorialManager::CameraMoveToMonster() {
    CameraManager::Instance().MoveAndZoom(monsterCameraPosition, monsterCameraZoomRate, monsterCameraZoomDamping,
                                          {this, &TutorialManager::InvokeTutorialComplete});
}

void TutorialManager::CameraMoveToSurvivor() {
    CameraManager::Instance().SetFocus(m_SurvivorPosition, survivorCameraZoomRate, survivorCameraZoomDamping,
                                       {this, &TutorialManager::InvokeTutorialComplete});
    MainCanvasManager::Instance().SetBlocksRaycasts(false);
}

void TutorialManager::CameraClearFocus() {
    CameraManager::Instance().ClearFocus();
    MainCanvasManager::Instance().SetBlocksRaycasts(true);
    InvokeTutorialComplete();
}
