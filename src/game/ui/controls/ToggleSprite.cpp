/*
 * Picks the sprite at each change; until the first, the image keeps its own.
 */
#include "game/ui/controls/ToggleSprite.h"

DEFINE_COMPONENT(ToggleSprite)

void ToggleSprite::OnCreated() {
    Get<Toggle>()->onValueChanged.Add(this, [this](bool isOn) { targetImage->SetSprite(isOn ? onSprite : offSprite); });
}
