#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// Keeps the bundle "sprites" loaded for the whole run.
class AssetBundleSprites : public Component {
public:
    static Routine DownloadSprites();
    /// Null when it is absent.
    static SpritePtr GetSprite(std::string_view name);

    COMPONENT(AssetBundleSprites, Component)

protected:
    void OnDisabled() override;
};
