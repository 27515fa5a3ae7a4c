#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// Keeps the sprite bundles of the collections loaded. One that is still downloading answers as soon as it has landed.
class DownloadAssetBundleSprites : public Component {
public:
    /// Loads those that need no download.
    static Routine DownloadCachedSprites();
    /// Null when it is absent, or the bundle is not one of these.
    static SpritePtr GetSprite(std::string_view assetBundleName, std::string_view name);

    COMPONENT(DownloadAssetBundleSprites, Component)

protected:
    void OnDisabled() override;
};
