/*
 * Runs a fence from its appearance to its removal. Idle shows it at once, while Appear and
 * Disappear store a callback, set a trigger and leave the rest to the clip's events. Enabling
 * resets the order, the glow and the mask, which is what makes a fence usable again after
 * Disappear. While it is active, each frame compares the player's coins with the cost and sets the
 * lamps to match.
 */
#include "game/battle/monster/GateFence.h"

#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/MetaData.h"
#include "game/stage_events/effects/EffectManager.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(GateFence)

namespace {
// Figures lower on the screen get higher orders: y = -1.5 gives a base of 150, y = 2 gives -200.
constexpr float k_OrderPerUnit = -100;
// Offsets from the base, from back to front: at base 150 the building picture has 150, the fence
// 153, the glow 154 and the particles 155.
constexpr int k_FenceOrder = 3;
constexpr int k_GlowOrder = 4;
constexpr int k_ParticleOrder = 5;
constexpr int k_DustOverFence = 10;
}  // namespace

void GateFence::OnCreated() {
    m_Animator = Get<Animator>();
}

void GateFence::OnEnabled() {
    SetSortingOrder();
    ShowGlow(false);
    if (maskObject) maskObject->SetActive(true);
}

void GateFence::SetSortingOrder() {
    // The cast drops the fraction, so fences less than 0.01 apart in height can share a base.
    const int base = static_cast<int>(Position().y * k_OrderPerUnit);
    beforeBuildingSpriteRenderer->order = base;
    gateFenceSpriteRenderer->order = base + k_FenceOrder;
    activeEffectSpriteRenderer->order = base + k_GlowOrder;
    effectOnParticle->order = base + k_ParticleOrder;
}

void GateFence::ChangeSortingLayer(std::string_view sortingLayerName) {
    const SortingLayer layer(sortingLayerName);
    beforeBuildingSpriteRenderer->layer = layer;
    gateFenceSpriteRenderer->layer = layer;
    activeEffectSpriteRenderer->layer = layer;
    effectOnParticle->layer = layer;
    SetSortingOrder();
}

void GateFence::UpdateEffect() {
    const bool isAffordable = Save().coin() >= m_Cost;
    activeEffectSpriteRenderer->sprite = isAffordable ? effectOnSprite : effectOffSprite;
    // Set only on a change, since this runs every frame.
    if (effectOnParticle->IsActive() != isAffordable) effectOnParticle->SetActive(isAffordable);
}

void GateFence::ShowGlow(bool show) {
    activeEffectSpriteRenderer->SetActive(show);
}

void GateFence::Idle(SpritePtr buildingSprite) {
    beforeBuildingSpriteRenderer->sprite = std::move(buildingSprite);
    m_Animator->SetTrigger(MetaData::k_Hash_Idle);
    ShowGlow(true);
}

void GateFence::Appear(SpritePtr buildingSprite, Callback callback) {
    beforeBuildingSpriteRenderer->sprite = std::move(buildingSprite);
    // Stored before the trigger is set, so the clip's last event finds it.
    m_OnAppearComplete = std::move(callback);
    m_Animator->SetTrigger(MetaData::k_Hash_Appear);
}

void GateFence::Disappear(Callback callback) {
    m_OnDisappearComplete = std::move(callback);
    m_Animator->SetTrigger(MetaData::k_Hash_Disappear);
    ShowGlow(false);
    if (maskObject) maskObject->SetActive(false);
}

void GateFence::AnimEvent_AppearComplete() {
    m_OnAppearComplete();
    // The glow has been off since OnEnabled and comes on only once the fence stands; Idle has no
    // entrance and lights it directly.
    ShowGlow(true);
}

void GateFence::AnimEvent_DustEffect() {
    EffectManager::Instance().GateFenceSmokeEffect(Position());
}

void GateFence::AnimEvent_DestructionDustEffect() {
    const Ref<SceneObject> dust = EffectManager::Instance().GateFenceDestructionDustEffect(Position());
    // A fence that was lifted over the interface would hide its own dust.
    if (!dust || gateFenceSpriteRenderer->layer.name() != MetaData::k_SortingLayer_InGameUI) return;
    for (const auto& particles : dust->GetAllInChildren<Particles>(Search::All)) {
        particles->layer = gateFenceSpriteRenderer->layer;
        // Ten above the fence clears its glow and particles too: with the fence at 153 the dust
        // gets 163, over the particles at 155.
        particles->order = gateFenceSpriteRenderer->order + k_DustOverFence;
    }
}

void GateFence::AnimEvent_DisappearComplete() {
    m_OnDisappearComplete();
    // Last, so the callback still runs on an active fence.
    SetActive(false);
}
