#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class BuildingCost;
class BuildingProgress;
class BuildingSave;
class Construction;
class GateFence;
class SpriteRenderer;
class StatBuff;
class WorldCanvasBuildingUI;
struct BuildingData;
struct CitySave;

/// One of the player's buildings; its object's name is the building id. It looks as its record says (a lot, a fenced
/// site, a building of some grade), acts once in every work period, and rolls the damage for itself and its units.
class BuildingController : public Component {
public:
    enum class State { None, ReadyToBuild, Opening, ReadyToWork, Working };
    enum class ShowState { None, Before, After };
    enum class ConstructType { Small, Big };

    std::vector<SpritePtr> buildingGradeSprites;
    /// What stands behind the fence; without it, the picture of the empty lot.
    SpritePtr planSprite;
    /// For each grade, a figure with moving parts that stands in for the still picture; empty when nothing moves.
    std::vector<Ref<SceneObject>> gradeFigures;
    ConstructType constructType = ConstructType::Small;
    /// Raised for each action, also for a tapped one.
    Event<> onAction;

    std::string buildingID;
    /// Empty for the last of the city's building order.
    std::string nextBuildingID;
    State state = State::None;
    /// Null until the building's site has been placed.
    std::shared_ptr<BuildingSave> save;
    /// Absent until the building is built.
    Ref<WorldCanvasBuildingUI> buildingUI;
    Event<> onSelected;
    /// What the tutorial says about this building.
    std::string guideText;
    bool isGradingUp = false;

    virtual void Init(bool showGateFenceAni);
    void LoadBuildingData();

    // Looks and texts.

    void SetBeforeBuildingSprite(SpritePtr sprite) { m_BeforeBuildingSprite = std::move(sprite); }
    void ShowBuilding(ShowState showState);
    void ShowSprites(bool show);
    void SetBuildingSprite();
    void ChangeSortingLayer(std::string_view name);
    SpritePtr GetBuildingSprite() const;
    SpritePtr GetNextGradeBuildingSprite() const;
    std::string GetBuildingName() const;
    std::string GetNextGradeBuildingName() const;
    std::string GetBuildingDescriptionText(int grade) const;
    virtual std::string GetBuildingInfoText() const { return {}; }
    /// Only while a next boost exists.
    virtual std::string GetBuildingInfoTextOfNextGrade() const { return {}; }

    // Building and grading up.

    NumberSet cost() const;
    /// The player touched the building.
    void OnTap();
    virtual void OnSelectedEvent();
    /// Plays the construction; the callback runs when the building stands.
    void OpenGate(Callback callback = {});
    void ReadyToWork();
    bool ExistNextBuilding() const;
    /// Does nothing unless the next boost is on offer and raises the grade.
    void GradeUp(bool useCash);

    // Work.

    /// Working and not paused; this is not the object's active flag.
    bool IsActive() const;
    NumberSet reward() const;
    float elapsedTime() const { return m_ElapsedTime; }
    /// Skips one period at most.
    void AddElapsedTime(float seconds);
    /// These two only freeze and free the looks; the timer obeys the counted pause.
    void Pause();
    void Resume();
    void ShowProgress(bool show);
    bool fireEvent() const { return m_FireEvent; }
    void SetFireEvent(bool isBurning);
    virtual void Action(int count);
    NumberSet CalculateDamage(bool& isCritical) const;

    COMPONENT(BuildingController, Component, FIELDS(buildingGradeSprites, planSprite, constructType, onAction),
              OPTIONAL(gradeFigures), ACTIONS(OnTap))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    virtual void AddBuffEffect(const StatBuff& buff);
    virtual void RemoveBuffEffect(const StatBuff& buff);
    virtual void OnBuildingGradeChanged(const std::string& /*id*/) {}
    /// Keeps what every frame needs out of the stat table.
    virtual void ReadStats();

    bool IsBuilt() const;
    /// For a site, the DPS that it will start with.
    NumberSet ShownDps() const;
    NumberSet ShownDpsAfterNextBoost() const;

    std::shared_ptr<const BuildingData> m_Data;

private:
    void OfferSite(bool showGateFenceAni);
    void OnChangePause(bool isPaused);
    void OnChangeStat();
    void StartToWork();
    void UpdateWork();
    void SetAnimatorSpeed(float speed);
    void ShowGradeFigure(bool show);
    SpritePtr SpriteOfGrade(int grade) const;
    void FinishConstruction(const Callback& callback);
    Routine GradeUpCoro(bool useCash, bool reopenInfoPopup);
    void AnnounceNewGrade() const;

    /// The picture behind the fence: the plan where the city has one, else the building to come.
    SpritePtr SitePicture() const;
    void CreateGateFence();
    void AppearGateFence(const Callback& callback);
    void IdleGateFence();
    void DestroyGateFence();
    void CreateConstruction();
    void AppearConstruction(const Callback& callback);
    void DestroyConstruction();
    void CreateProgress();
    void DestroyProgress();
    void CreateBuildCostUI();
    void DestroyBuildCostUI();
    void CreateBuildingUI();

    std::shared_ptr<CitySave> m_CitySave;
    SpritePtr m_BeforeBuildingSprite;
    std::vector<Ref<SpriteRenderer>> m_SpriteRendererArray;
    Ref<SpriteRenderer> m_BuildingSpriteRenderer;
    std::string m_CurrentSortingLayerName;
    Ref<GateFence> m_GateFence;
    Ref<Construction> m_Construction;
    Ref<BuildingProgress> m_Progress;
    Ref<BuildingCost> m_BuildCost;
    Ref<SceneObject> m_BuffEffectObj;
    int m_BuffCount = 0;
    float m_ElapsedTime = 0;
    float m_WorkRate = 1;
    bool m_FireEvent = false;
    bool m_ListensToBuffs = false;
};
