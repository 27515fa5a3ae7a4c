// From the fenced site to the building, and from one grade to the next.

#include "game/battle/buildings/BuildingController.h"
#include "game/battle/monster/GateFence.h"
#include "game/city/BuildingCost.h"
#include "game/city/BuildingManager.h"
#include "game/city/BuildingProgress.h"
#include "game/city/Construction.h"
#include "game/city/WorldCanvasBuildingUI.h"
#include "game/city/screens/InfoPopup.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "game/stage_events/camera/CameraManager.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/stage_events/effects/GameCanvasManager.h"
#include "game/state/SaveData.h"
#include "game/tables/records/BuildingData.h"
#include "game/tutorial/DialogueManager.h"
#include "game/tutorial/TutorialManager.h"

namespace {
constexpr float k_GradeUpZoomRate = 140;
constexpr float k_GradeUpDamping = 20;
constexpr float k_GradeUpSeconds = 1;

// Clearing the reference matters as much as hiding the object, because CreateConstruction,
// CreateProgress and CreateBuildCostUI return early while theirs is set. An empty reference is
// fine.
template <class T>
void ReturnToPool(Ref<T>& attachment) {
    if (attachment) attachment->SetActive(false);
    attachment = nullptr;
}

/// The first tutorial places the second site itself, when it has something to say about it.
bool IsFirstTutorialRunning() {
    return TutorialManager::hasInstance() &&
           TutorialManager::Instance().rootTutorialID() == MetaData::k_TutorialID_First;
}
}  // namespace

void BuildingController::OfferSite(bool showGateFenceAni) {
    // Has to come before the cost tag is asked for, since CreateBuildCostUI does nothing in any
    // other state.
    state = State::ReadyToBuild;
    ShowBuilding(ShowState::None);
    CreateGateFence();
    // With the animation, the tag waits until the fence has appeared. If no fence could be made,
    // AppearGateFence would drop the callback, so that case takes the other branch and the tag
    // still comes.
    if (m_GateFence && showGateFenceAni) {
        AppearGateFence({this, &BuildingController::CreateBuildCostUI});
    } else {
        IdleGateFence();
        CreateBuildCostUI();
    }
    Events().onReadyToBuildBuilding.Raise();
}

// Runs as a chain of callbacks: the construction appears, its own OpenGate plays with the picture
// of grade 0, and then FinishConstruction puts the building to work. Leaving ReadyToBuild first
// keeps a late fence callback from bringing the cost tag back.
void BuildingController::OpenGate(Callback callback) {
    state = State::Opening;
    DestroyBuildCostUI();
    DestroyGateFence();
    CreateConstruction();

    const Callback finish{this, [this, callback = std::move(callback)] { FinishConstruction(callback); }};
    // AppearConstruction would never call back without an object, so the building opens at once
    // instead.
    if (!m_Construction) return finish();
    AppearConstruction({this, [this, finish] { m_Construction->OpenGate(SpriteOfGrade(0), finish); }});
}

// The state changes before the event is raised, so listeners find the building ready to work. The
// new building UI does not exist yet at that point, and the caller's callback runs when everything
// is in place.
void BuildingController::FinishConstruction(const Callback& callback) {
    ReadyToWork();
    BuildingManager::Instance().onCompleteOpenGate.Raise();
    CreateBuildingUI();
    callback();
}

void BuildingController::ReadyToWork() {
    state = State::ReadyToWork;
    save->startTime = DateTime::UtcNow();
    // A full timer, so that the player sees the building act at once.
    m_ElapsedTime = save->speed;
    DestroyBuildCostUI();
    DestroyConstruction();
    ShowBuilding(ShowState::After);
    CreateProgress();
    // Comes last, when the state set above already lets ExistNextBuilding say yes for this
    // building.
    if (!IsFirstTutorialRunning()) BuildingManager::Instance().ConstructNextBuilding();
}

// True while this building is in operation, names a successor, and that successor is not in the
// save yet. Once it is there, the answer turns to false, so a site is not offered twice.
bool BuildingController::ExistNextBuilding() const {
    return (state == State::ReadyToWork || state == State::Working) && !nextBuildingID.empty() &&
           !Save().ContainsBuilding(nextBuildingID);
}

void BuildingController::GradeUp(bool useCash) {
    // The order of the tests matters: buildingUI is empty until the construction is finished, and
    // the boost data is looked at only after canBoost has agreed. Boosts that do not raise the
    // grade are turned away here.
    if (isGradingUp || !buildingUI || !buildingUI->canBoost() || !buildingUI->GetNextBoostData()->gradeUp) return;

    // Paired with the ResumeAll at the end of GradeUpCoro, as isGradingUp is with its reset there.
    // Any new way out between the two has to undo both, or the game stays paused and further
    // grade-ups are refused.
    TimeManager::Instance().PauseAll();
    isGradingUp = true;
    const bool reopenInfoPopup = InGamePopupManager::Instance().infoPopup->IsActive();
    if (reopenInfoPopup) InGamePopupManager::Instance().infoPopup->CancelEvent();

    EffectManager::Instance().InstantiateFenceEffect(constructType, Object());
    CameraManager::Instance().SetFocus(Position(), k_GradeUpZoomRate, k_GradeUpDamping,
                                       {this, [=, this] { StartRoutine(GradeUpCoro(useCash, reopenInfoPopup)); }});
}

Routine BuildingController::GradeUpCoro(bool useCash, bool reopenInfoPopup) {
    // Both are read before BoostBuilding changes the save, because the popup is about the boost
    // just bought: if the DPS goes from 100 to 150, it is handed 100.
    const NumberSet dpsBefore = save->dps();
    const std::string boostID = save->nextBoostID;
    Save().BoostBuilding(buildingID, useCash);
    buildingUI->UpdateNextBoost();
    // Swaps the picture ahead of the wait, so the new grade is on view for a second before the
    // popup covers it.
    SetBuildingSprite();
    co_await Seconds(k_GradeUpSeconds);

    InGamePopupManager& popups = InGamePopupManager::Instance();
    // The list comes back first, so that the back key goes to the popup on top of it.
    if (reopenInfoPopup && !popups.infoPopup->IsActive()) popups.OpenInfoPopup();
    const Callback announce{this, &BuildingController::AnnounceNewGrade};
    popups.OpenBoostPopup(buildingID, dpsBefore.ToString(), boostID, nullptr, announce);
    CameraManager::Instance().ClearFocus();
    TimeManager::Instance().ResumeAll();
    isGradingUp = false;
}

void BuildingController::AnnounceNewGrade() const {
    // The name is taken now and kept in the lambda, so the line names this grade even if it is
    // formatted later.
    DialogueManager::Instance().AddDialogueWithID(
        MetaData::k_Dialogue_BuildingGradeUp, nullptr,
        [name = GetBuildingName()](const std::string& line) { return Format(line, name); });
}

void BuildingController::CreateGateFence() {
    if (m_GateFence) return;
    EffectManager& effects = EffectManager::Instance();
    const auto fence =
        constructType == ConstructType::Big ? effects.GateFenceBig(Position()) : effects.GateFenceSmall(Position());
    if (!fence) return;
    m_GateFence = fence->Get<GateFence>();
    m_GateFence->SetCost(save->cost);
    // A fence made after the last ChangeSortingLayer has missed that call, so it takes the
    // remembered layer here.
    m_GateFence->ChangeSortingLayer(m_CurrentSortingLayerName);
}

SpritePtr BuildingController::SitePicture() const {
    return planSprite ? planSprite : m_BeforeBuildingSprite;
}

// Without a fence the callback is dropped, so a caller that depends on it must check first, as
// OfferSite does. AppearConstruction behaves the same way.
void BuildingController::AppearGateFence(const Callback& callback) {
    if (m_GateFence) m_GateFence->Appear(SitePicture(), callback);
}

void BuildingController::IdleGateFence() {
    if (m_GateFence) m_GateFence->Idle(SitePicture());
}

void BuildingController::DestroyGateFence() {
    // The reference is given up before the fence starts to disappear, so a new one can be created
    // while the old one is still on its way out.
    if (m_GateFence) std::exchange(m_GateFence, nullptr)->Disappear(nullptr);
}

void BuildingController::CreateConstruction() {
    if (m_Construction) return;
    EffectManager& effects = EffectManager::Instance();
    m_Construction = constructType == ConstructType::Big ? effects.ConstructBuildingEffectBig(Position())
                                                         : effects.ConstructBuildingEffectSmall(Position());
}

void BuildingController::AppearConstruction(const Callback& callback) {
    if (m_Construction) m_Construction->Appear(callback);
}

void BuildingController::DestroyConstruction() {
    ReturnToPool(m_Construction);
}

void BuildingController::CreateProgress() {
    if (m_Progress) return;
    const auto ring = GameCanvasManager::Instance().CreateBuildingProgress(Position());
    if (!ring) return;
    m_Progress = ring->Get<BuildingProgress>();
    m_Progress->Init();
    ShowProgress(false);
}

void BuildingController::ShowProgress(bool show) {
    // It is never hidden as an object, or its pool would hand it to the next building.
    if (m_Progress) m_Progress->Show(show && !m_FireEvent);
}

void BuildingController::DestroyProgress() {
    ReturnToPool(m_Progress);
}

void BuildingController::CreateBuildCostUI() {
    // The player may have built before the fence had finished appearing.
    if (m_BuildCost || state != State::ReadyToBuild) return;
    const auto tag = GameCanvasManager::Instance().CreateBuildCost(Position());
    if (!tag) return;
    m_BuildCost = tag->Get<BuildingCost>();
    m_BuildCost->Init(save->cost, GetBuildingName());
}

void BuildingController::DestroyBuildCostUI() {
    ReturnToPool(m_BuildCost);
}

void BuildingController::CreateBuildingUI() {
    // Unlike the other attachments, an existing UI is replaced and not kept, so calling this again
    // gives a fresh one.
    ReturnToPool(buildingUI);
    buildingUI = GameCanvasManager::Instance().AddBuildingUI(buildingID, Position(), this);
}
