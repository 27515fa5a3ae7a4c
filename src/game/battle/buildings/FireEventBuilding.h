#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class BuildingController;
class SpriteRenderer;

/// Lets a building burn: it stops working until the fire ends, and pays a reward if the player put it out.
class FireEventBuilding : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    /// Shown while it burns; with none, the picture stays.
    SpritePtr destroyBuildingSprite;
    bool isOn = false;

    bool isReady() const;
    /// The callback runs exactly once, when the fire is over, or at once if none can start.
    void FireEvent(Callback callback);
    void ShowFinishEffect();

    COMPONENT(FireEventBuilding, Component, FIELDS(spriteRenderer, destroyBuildingSprite))

protected:
    void OnStarted() override;

private:
    void PayReward();
    void Finish(bool wasPutOut, const Callback& callback);

    SpritePtr originalSprite;
    Ref<BuildingController> m_BuildingController;
};
