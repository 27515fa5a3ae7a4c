#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/PrefabSingleton.h"

class BuildingController;
class FeverPoint;
class ObjectPool;
class Widget;
class WorldCanvasBuildingUI;

/// The canvas that lies in the city and moves with it: it hands out damage numbers and the tags over buildings. An
/// operation gives an absent object when the pool has run dry or `isActive` is off.
class GameCanvasManager : public PrefabSingleton<GameCanvasManager> {
public:
    Ref<ObjectPool> gameUIPool;
    Asset<Template> damageTextPrefab, bazookaDamageTextPrefab, tankDamageTextPrefab, criticalDamageTextPrefab,
        activeSkillDamageTextPrefab, heroDamageTextPrefab, heroEffectDamageTextPrefab;
    // The box in the world where damage numbers start.
    float damageTextLeft = 0;
    float damageTextRight = 1;
    float damageTextTop = 4;
    float damageTextBottom = 3;
    Asset<Template> buildCostPrefab, buildingProgressPrefab, buildingTutorialPrefab, buildingUIPrefab,
        upgradeEffectPrefab;
    Ref<FeverPoint> feverPoint;
    bool isActive = true;

    /// The types are "Normal", "Bazooka", "Tank", "Critical", "ActiveSkill", "Hero" and "HeroEffect".
    void CreateDamageText(std::string_view text, std::string_view damageType);
    void CreateUIObject(std::string_view text, std::string_view name);
    /// Keeps the damage numbers from starting under a widget on the screen, such as the boss's countdown, and hides
    /// those under it now; none keeps them out.
    void KeepDamageTextsFrom(const Ref<Widget>& widget);
    /// The damage numbers that can be read, and how many of them another number or the kept-out widget partly hides.
    std::pair<int, int> CountCrowdedDamageTexts();

    Ref<SceneObject> CreateBuildingProgress(Vec2 position) { return Show(buildingProgressPrefab, position); }
    Ref<SceneObject> CreateBuildCost(Vec2 position) { return Show(buildCostPrefab, position); }
    Ref<SceneObject> CreateUpgradeButtonEffect(Vec2 position) { return Show(upgradeEffectPrefab, position); }
    /// Not pooled: the caller destroys it.
    Ref<SceneObject> CreateBuildingTutorial(Vec2 position);
    /// Works while `isActive` is off, too.
    Ref<WorldCanvasBuildingUI> AddBuildingUI(std::string_view buidlingID, Vec2 position,
                                             BuildingController* controller);

    COMPONENT(GameCanvasManager, Component,
              FIELDS(gameUIPool, damageTextPrefab, bazookaDamageTextPrefab, tankDamageTextPrefab,
                     criticalDamageTextPrefab, activeSkillDamageTextPrefab, heroDamageTextPrefab,
                     heroEffectDamageTextPrefab, damageTextLeft, damageTextRight, damageTextTop, damageTextBottom,
                     buildCostPrefab, buildingProgressPrefab, buildingTutorialPrefab, buildingUIPrefab,
                     upgradeEffectPrefab, isActive),
              OPTIONAL(feverPoint))

private:
    /// Another number on show, and the part of the screen it claims.
    using OtherClaim = std::pair<SceneObject*, Rect>;
    using OtherClaims = std::span<const OtherClaim>;

    Ref<SceneObject> Show(const Asset<Template>& prefab, Vec2 position);
    /// Puts the label at the least crowded of a few random places in the box.
    void PlaceDamageText(SceneObject& label, OtherClaims others);
    /// Moves the label down out from under the kept-out widget, should it start there.
    void StartBelowKeepOut(SceneObject& label);
    /// Hides the numbers on show that the label would cover on its way up.
    void MakeWay(SceneObject& label, OtherClaims others);
    /// How much of the screen that a label's way up claims it shares with the other numbers' claims and the kept-out
    /// widget.
    static float Crowding(const Rect& mine, OtherClaims others, const std::optional<Rect>& keepOut);
    /// Refilled at each call, and so read before the next; kept to spare a frame of many numbers its allocations.
    const std::vector<Ref<SceneObject>>& ShownDamageTexts() const;
    /// Where the kept-out widget is, while it is shown.
    std::optional<Rect> KeepOut();

    Ref<Widget> damageTextKeepOut;
    mutable std::vector<Ref<SceneObject>> m_ShownDamageTexts;
    /// The other numbers on show and the screen they claim, as a new number is placed; kept for its room.
    std::vector<OtherClaim> m_OtherClaims;
};
