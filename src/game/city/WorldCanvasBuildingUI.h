#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class BuildingController;
class BuildingSave;
class Text;
class UpgradeMark;
struct BuildingBoostData;

/// The tag on a built building. It knows the building's next boost and carries out its next upgrade.
class WorldCanvasBuildingUI : public Component {
public:
    std::string buildingID;
    /// Where the upgrade's effect is shown.
    Ref<SceneObject> buttonTransform;
    Ref<Text> levelText;
    /// The button, which shows only while the next step can be bought.
    Ref<UpgradeMark> upgradeMark;
    /// Raised after every level or plain boost bought through OnUpgrade.
    Event<> onUpgrade;

    void Init(std::string_view id, BuildingController* controller);

    bool ExistNextBoost() const { return GetNextBoostData() != nullptr; }
    const BuildingBoostData* GetNextBoostData() const;
    /// The next boost is on offer in place of further levels.
    bool canBoost() const;
    NumberSet GetNextBoostCost() const;
    /// Whether the coins suffice for the boost on offer or, with none, for another level.
    bool CanAffordNextStep() const;
    /// Shows the record's level and next step anew.
    void UpdateNextBoost();

    /// Does nothing when the coins do not suffice.
    void Upgrade(int value);
    NumberSet DpsDiff(int levelDiff) const;
    /// Buys a level or the boost on offer, or opens the grade popup. The caller has checked the price.
    void OnUpgrade();
    void OnClickUpgrade();

    COMPONENT(WorldCanvasBuildingUI, Component, FIELDS(buttonTransform, levelText, upgradeMark),
              ACTIONS(OnClickUpgrade))

private:
    void BuyBoost();
    void BuyLevel();
    bool IsButtonOffered() const;

    std::shared_ptr<BuildingSave> m_Save;
    Ref<BuildingController> m_BuildingController;
    int m_ShownLevel = 0;
};
