#pragma once

#include <string_view>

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
    /// A widget on the screen, such as the boss's countdown, that no damage number starts under while it is shown.
    Ref<Widget> damageTextKeepOut;

    /// The types are "Normal", "Bazooka", "Tank", "Critical", "ActiveSkill", "Hero" and "HeroEffect".
    void CreateDamageText(std::string_view text, std::string_view damageType);
    void CreateUIObject(std::string_view text, std::string_view name);
    /// The damage numbers on show, and how many of them another number or the kept-out widget partly hides.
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
    Ref<SceneObject> Show(const Asset<Template>& prefab, Vec2 position);
    /// A random place in the box, the one of a few that is least crowded by the numbers on show. False when every
    /// place would hide part of another number.
    bool PlaceDamageText(SceneObject& label);
    /// Puts the label in the place of the number that it would hide most, which makes way.
    void MergeIntoNeighbour(SceneObject& label);
    /// How much of the label's number is hidden by the other numbers and the kept-out widget.
    float Crowding(SceneObject& label);
    std::vector<Ref<SceneObject>> ShownDamageTexts() const;
    /// Whether the kept-out widget is shown over that part of the screen.
    bool IsKeptOut(const Rect& footprint);
};
