/*
 * Checks the world effects with the content the game ships: their return to the pool, the pool's
 * fixed size, and the gate fences. The fixture mounts the built-in assets, creates the
 * EffectManager from its template and unmounts the assets at the end. Effects are copies lent out
 * by an ObjectPool, and a copy is free again once it is inactive. Fences come from the same
 * manager but stay until they are told to disappear.
 */
#include "engine/assets/ShippedContent.h"
#include "engine/particles/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectPool.h"
#include "game/battle/monster/GateFence.h"
#include "game/stage_events/effects/EffectManager.h"
#include "tests/support/RulesTest.h"

namespace {
/// The effects as they are shipped.
class WorldEffectsTest : public RulesTest {
protected:
    WorldEffectsTest() {
        // Mounting has to come first, since the template is looked up among the mounted assets.
        // The pack is already open, because member initializers run before this body.
        Assets::Mount(m_BuiltIn);
        effects = Instantiate<EffectManager>(Assets::Get<Template>("WorldEffects"));
    }
    ~WorldEffectsTest() override { Assets::Unmount(m_BuiltIn); }

    std::shared_ptr<AssetPack> m_BuiltIn = ShippedContent::OpenBuiltIn();
    Ref<EffectManager> effects;
};
}  // namespace

TEST_F(WorldEffectsTest, EveryPassingEffectReturnsToItsPool) {
    const auto pool = effects->Get<ObjectPool>();
    for (const auto& entry : pool->presetEntryList) {
        const std::string& name = entry.prefab->name;
        // Buffs, fences and construction effects last as long as whatever uses them, so they are
        // not expected to end by themselves. A new effect of that kind needs to be left out here
        // too.
        const bool isKeptByItsUser = name.find("Buff") != std::string::npos || name.starts_with("GateFence") ||
                                     entry.prefab == effects->constructionPrefab_Small ||
                                     entry.prefab == effects->constructionPrefab_Big;
        if (isKeptByItsUser) continue;
        const auto copy = effects->StartEffect(name, {1, 1});
        // This is the time a passing effect has to finish; one that loops would still be active.
        RunSeconds(2.5);
        EXPECT_FALSE(copy->IsActive()) << name;
    }
}

TEST_F(WorldEffectsTest, ABarrageDoesNotGrowThePool) {
    const int copies = effects->GetCount("HitGun");
    // No frame runs between the hits, so no copy can come back. Three times as many hits as copies
    // must be dropped once the pool is used up.
    for (int hit = 0; hit < copies * 3; ++hit) effects->HitEffect("Gun", {0, 2});
    EXPECT_EQ(effects->GetCount("HitGun"), copies);
    // With all copies out, StartEffect hands back an empty reference.
    EXPECT_FALSE(effects->StartEffect("HitGun"));
}

TEST_F(WorldEffectsTest, AFenceSortsByItsPlaceAndLightsUpAtThePrice) {
    const auto fence = effects->GateFenceSmall({0, 1.234f})->Get<GateFence>();
    // A height of 1.234 gives -120 and not -123, so the order goes in steps coarser than
    // hundredths of a unit.
    EXPECT_EQ(fence->gateFenceSpriteRenderer->order, -120);

    // The price is 10 above what the player has. The 10 coins added later meet it exactly, which
    // must be enough.
    fence->SetCost(Save().coin() + 10);
    fence->Idle(fence->effectOffSprite);
    RunFrames();
    EXPECT_FALSE(fence->effectOnParticle->IsActiveInHierarchy());
    Save().IncreaseCoin(10);
    // The fence notices the new coins during a frame, not at the moment they are added.
    RunFrames();
    EXPECT_TRUE(fence->effectOnParticle->IsActiveInHierarchy());
    EXPECT_EQ(fence->activeEffectSpriteRenderer->sprite, fence->effectOnSprite);
}

TEST_F(WorldEffectsTest, AFenceReportsBothEndsEvenWithoutItsDust) {
    const auto fence = effects->GateFenceBig({0, 0})->Get<GateFence>();
    // The fence is fetched before the pool is emptied, since it comes out of the pool as well.
    // From here on no dust effect can be started, and both callbacks must still arrive.
    effects->Get<ObjectPool>()->RemoveAllEntry();
    fence->ChangeSortingLayer("InGameUI");
    std::string story;
    fence->Appear(fence->effectOffSprite, [&story] { story += "up "; });
    RunSeconds(2);
    fence->Disappear([&story] { story += "down"; });
    RunSeconds(2);
    EXPECT_EQ(story, "up down");
    EXPECT_FALSE(fence->IsActive());
}
