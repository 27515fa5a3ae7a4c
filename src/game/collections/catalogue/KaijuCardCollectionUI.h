#pragma once

#include <string>

#include "engine/markup/Template.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// A catalogue of every card of the table, one tile each: the cards the player has had show in colour and open their
/// detail, the others only as black shapes. The tiles are made the first time the panel shows.
class KaijuCardCollectionUI : public Component {
public:
    Ref<SceneObject> grid;
    Asset<Template> kaijuCardPrefab;
    Ref<SceneObject> detailView;
    Ref<Image> detailImage;
    Ref<Text> detailTitleText, detailCostText, detailDescriptionText, detailInfoTitleText;

    void Init();
    void SelectCard(const std::string& cardID);
    void HideDetail();

    COMPONENT(KaijuCardCollectionUI, Component,
              FIELDS(grid, kaijuCardPrefab, detailView, detailImage, detailTitleText, detailCostText,
                     detailDescriptionText, detailInfoTitleText),
              ACTIONS(HideDetail))

protected:
    void OnEnabled() override;

private:
    bool m_Initialized = false;
};
