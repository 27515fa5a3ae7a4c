#pragma once

#include "engine/core/Math.h"
#include "game/ui/BasePopup.h"

class Text;

/// Asks before an artifact is drawn, with the price and the shards at hand; its ok stays off while they fall short.
/// Parameter: the price, as text.
class ArtifactLotsPopup : public BasePopup {
public:
    Ref<Text> currentTimeShardText;
    Ref<Text> costText;
    Color onColor, offColor;
    Ref<SceneObject> deactivatedImage;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(ArtifactLotsPopup, BasePopup, FIELDS(currentTimeShardText, costText, onColor, offColor, deactivatedImage))
};
