/*
 * Pairs each step of a building site with a callback: the caller starts the step, and an event in
 * the animation reports its end. The sprites and masks are references set from markup, which the
 * sorting arranges around one base order.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class SpriteMask;
class SpriteRenderer;

/// The scaffolding behind which a new building rises. Its animator reports the end of both steps.
class Construction : public Component {
public:
    Ref<SpriteRenderer> gateGlowSpriteRenderer;
    Ref<SpriteRenderer> gateLeftSpriteRenderer;
    Ref<SpriteRenderer> gateRightSpriteRenderer;
    Ref<SpriteRenderer> buildingSpriteRenderer;
    Ref<SpriteRenderer> floorSpriteRenderer;
    Ref<SpriteRenderer> craneSpriteRenderer;
    // Either mask may be absent, and the sorting then skips it.
    Ref<SpriteMask> gateMask;
    Ref<SpriteMask> buildingMask;

    // The order comes from the current position, so it must be set again after a move; Appear does
    // this itself.
    void SetSortingOrder();
    void Appear(Callback callback);
    // The sprite is set before the trigger, so the building is in place when the gate starts to
    // open.
    void OpenGate(SpritePtr buildingSprite, Callback callback);

    void AnimEvent_AppearComplete() { m_OnAppearComplete(); }
    void AnimEvent_DustEffect();
    void AnimEvent_FinishConstruct();

    COMPONENT(Construction, Component,
              FIELDS(gateGlowSpriteRenderer, gateLeftSpriteRenderer, gateRightSpriteRenderer, buildingSpriteRenderer,
                     floorSpriteRenderer, craneSpriteRenderer),
              OPTIONAL(gateMask, buildingMask),
              ACTIONS(AnimEvent_AppearComplete, AnimEvent_DustEffect, AnimEvent_FinishConstruct))

private:
    // Both are replaced by the next call of their step and are not cleared after they run.
    Callback m_OnAppearComplete;
    Callback m_OnOpenComplete;
};
