/*
 * Plays a building site's two steps, appearing and opening the gate, by setting an animator
 * trigger and storing a callback for the animation event that ends the step. Appear also sorts the
 * layers by where the site stands. The end of the second step disables the object.
 */
#include "game/city/Construction.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/GroundOrder.h"
#include "game/core/MetaData.h"
#include "game/stage_events/effects/EffectManager.h"

DEFINE_COMPONENT(Construction)

void Construction::SetSortingOrder() {
    // With a base of 100, the glow gets 104, the crane 103, the left gate 102, the right gate 101,
    // the building 100 and the floor 99.
    const int base = GroundOrder(Position().y);
    gateGlowSpriteRenderer->order = base + 4;
    craneSpriteRenderer->order = base + 3;
    gateLeftSpriteRenderer->order = base + 2;
    gateRightSpriteRenderer->order = base + 1;
    buildingSpriteRenderer->order = base;
    floorSpriteRenderer->order = base - 1;
    if (gateMask) {
        // Each mask's back order is one below its lower sprite: for a base of 100, the gate's runs
        // from 102 to 100 and the building's from 100 to 98.
        gateMask->frontOrder = gateLeftSpriteRenderer->order;
        gateMask->backOrder = gateRightSpriteRenderer->order - 1;
    }
    if (buildingMask) {
        buildingMask->frontOrder = buildingSpriteRenderer->order;
        buildingMask->backOrder = floorSpriteRenderer->order - 1;
    }
}

void Construction::Appear(Callback callback) {
    // A pooled copy stands somewhere else each time.
    SetSortingOrder();
    m_OnAppearComplete = std::move(callback);
    Get<Animator>()->SetTrigger(MetaData::k_Hash_Appear);
}

void Construction::OpenGate(SpritePtr buildingSprite, Callback callback) {
    m_OnOpenComplete = std::move(callback);
    buildingSpriteRenderer->sprite = std::move(buildingSprite);
    Get<Animator>()->SetTrigger(MetaData::k_Hash_Open);
}

void Construction::AnimEvent_DustEffect() {
    EffectManager::Instance().ConstructionEffect(Position());
}

void Construction::AnimEvent_FinishConstruct() {
    // The callback runs while the site is still active, and the site is disabled only after it
    // returns.
    m_OnOpenComplete();
    SetActive(false);
}
