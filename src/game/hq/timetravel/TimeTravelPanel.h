#pragma once

#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"

class ArtifactItem;
class Button;
class ScrollView;
class Text;

/// The headquarters' time-machine page: what a trip would pay now and the trips so far, the grid of every artifact,
/// and the draw of a new one for time shards. Below the level that opens time travel a lock covers the trip.
class TimeTravelPanel : public Component {
public:
    Ref<SceneObject> levelLockObject;
    Ref<Text> levelLockText;
    Ref<Button> timeTravelButton;
    Ref<Text> timeTravelRewardText;
    Ref<Text> timeTravelCountText;
    Ref<Text> artifactCountText;
    Ref<Text> teamEffectText;
    Ref<Text> ownTimeShardText;
    Ref<Text> costTimeShardText;
    Asset<Template> artifactItemPrefab;
    Ref<SceneObject> contentTransform;
    Ref<ScrollView> contentScrollRect;
    Ref<Button> lotsButton;

    void Init();
    void Load();
    void Refresh();
    void RefreshReward();
    void RefreshArtifacts();
    void OnTimeTravelButtonClick();
    void OpenTimeTravelPopup();
    void OnLotsButtonClick();
    /// Charges the draw and gives an artifact the player lacks; charges nothing when none is left or it is too dear.
    void ArtifactLots();

    COMPONENT(TimeTravelPanel, Component,
              FIELDS(levelLockObject, levelLockText, timeTravelButton, timeTravelRewardText, timeTravelCountText,
                     artifactCountText, teamEffectText, ownTimeShardText, costTimeShardText, artifactItemPrefab,
                     contentTransform, contentScrollRect, lotsButton),
              ACTIONS(Refresh, OnTimeTravelButtonClick, OnLotsButtonClick))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<Ref<ArtifactItem>> artifactItemList;
    bool m_IsLoaded = false;
};
