#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class Animator;
class Particles;
class SpriteRenderer;

/// Closes a plot whose building is on offer. Its lamps are lit while the player can pay for it.
class GateFence : public Component {
public:
    Ref<SceneObject> maskObject;
    Ref<SpriteRenderer> beforeBuildingSpriteRenderer;
    Ref<SpriteRenderer> gateFenceSpriteRenderer;
    Ref<SpriteRenderer> activeEffectSpriteRenderer;
    SpritePtr effectOnSprite;
    SpritePtr effectOffSprite;
    Ref<Particles> effectOnParticle;

    NumberSet cost() const { return m_Cost; }
    void SetCost(NumberSet cost) { m_Cost = cost; }

    void SetSortingOrder();
    void ChangeSortingLayer(std::string_view sortingLayerName);

    /// Stands at once, in front of a picture of the building to come.
    void Idle(SpritePtr buildingSprite);
    void Appear(SpritePtr buildingSprite, Callback callback);
    /// Falls apart and returns to its pool.
    void Disappear(Callback callback);

    void AnimEvent_AppearComplete();
    void AnimEvent_DustEffect();
    void AnimEvent_DestructionDustEffect();
    void AnimEvent_DisappearComplete();

    COMPONENT(GateFence, Component,
              FIELDS(beforeBuildingSpriteRenderer, gateFenceSpriteRenderer, activeEffectSpriteRenderer, effectOnSprite,
                     effectOffSprite, effectOnParticle),
              OPTIONAL(maskObject),
              ACTIONS(AnimEvent_AppearComplete, AnimEvent_DustEffect, AnimEvent_DestructionDustEffect,
                      AnimEvent_DisappearComplete))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override { UpdateEffect(); }

private:
    void UpdateEffect();
    void ShowGlow(bool show);

    Callback m_OnAppearComplete;
    Callback m_OnDisappearComplete;
    Ref<Animator> m_Animator;
    NumberSet m_Cost;
};
