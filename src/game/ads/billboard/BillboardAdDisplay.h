#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/ads/billboard/BillboardAdTexture.h"

/// One billboard: its board picture, chosen by theme together with the clip that its texture plays just in front of
/// it, and the channel that its group names.
class BillboardAdDisplay : public Component {
public:
    /// The name of its group of board pictures.
    std::string boardType;
    std::string sortingLayerName = "Default";
    int sortingLayer = 0;
    /// The end of its channel's name, after the city's.
    std::string posfixCh;
    std::string channelName;
    std::string channelTags;
    Ref<BillboardAdTexture> AATexture;
    /// The board; its own one when none is given.
    Ref<SpriteRenderer> rend;
    SpritePtr newBoard;

    /// Hands the channel and the drawing order to the texture, and picks its clip and the board picture to match.
    void UpdateChInfo();

    COMPONENT(BillboardAdDisplay, Component,
              FIELDS(boardType, sortingLayerName, sortingLayer, posfixCh, channelName, channelTags),
              OPTIONAL(AATexture, rend))

protected:
    void OnCreated() override;

private:
    void TakeOwnRenderer();
};
