#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// Sprites by key, set up in markup:
///
///     <SpriteDictionary id="icons"><sprites key="Coin" sprite="Icon_Coin"/></SpriteDictionary>
class SpriteDictionary : public Component {
public:
    struct SpriteElement {
        std::string key;
        SpritePtr sprite;
        RECORD(SpriteElement, FIELDS(key, sprite))
    };

    std::vector<SpriteElement> sprites;

    /// The first sprite under that key, or null.
    SpritePtr GetSprite(std::string_view key) const;

    COMPONENT(SpriteDictionary, Component, FIELDS(sprites))
};
