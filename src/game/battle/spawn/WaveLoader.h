#pragma once

#include <vector>

#include "engine/markup/Template.h"
#include "game/battle/spawn/EnemyLoader.h"

/// Loads the bodies of a wave and raises them one by one in a formation.
class WaveLoader : public EnemyLoader {
public:
    /// Where a wave stands, and where it is hit.
    struct FormationInfo {
        /// Relative to `formationTransform`.
        std::vector<Rect> hitBoundList;
        /// Its children are the slots; a body takes the place and the scale of its slot.
        Ref<SceneObject> formationTransform;

        RECORD(FormationInfo, FIELDS(hitBoundList, formationTransform))
    };

    /// Seconds between two bodies.
    static constexpr float k_Period = 0.1f;

    /// Entry k is for waves of k + 1 bodies.
    std::vector<FormationInfo> formationInfoList;
    FormationInfo tutorialFormationInfo;
    std::vector<std::string> tutorialMonsterIDList;
    std::vector<std::string> loadedAssetBundleNames;
    std::vector<Asset<Template>> loadedAssets;

    /// The current city's next wave.
    static std::vector<std::string> SelectMonsters();
    const FormationInfo& SelectFormation(int monsterCount) const;
    /// Those of the wave that was last asked for.
    const std::vector<std::string>& monsterIDs() const { return m_MonsterIDs; }

    void Load() { LoadList(SelectMonsters()); }
    void LoadList(std::vector<std::string> monsterIDList);
    void LoadTutorial();
    void Unload();

    COMPONENT(WaveLoader, EnemyLoader, FIELDS(formationInfoList, tutorialFormationInfo, tutorialMonsterIDList))

protected:
    void UnloadBundles() override;

private:
    Routine LoadAssets();
    Routine LoadAssets_Tutorial();
    /// Ends with at least one template in `loadedAssets`.
    Routine LoadTemplatesCoro();
    Routine LoadAssetCoro(std::string assetName);
    Ref<SceneObject> PlaceBody(const Asset<Template>& model, const SceneObject& slot);
    static void Complete(const FormationInfo& formation);

    std::vector<std::string> m_MonsterIDs;
};
