#include <gtest/gtest.h>

#include "engine/assets/AssetPack.h"
#include "engine/audio/SoundClip.h"

namespace {

TEST(AssetPackTest, ASoundGoesOnceNothingHoldsItAndOtherAssetsStay) {
    const auto pack = AssetPack::InMemory();
    pack->Add("sound", "Hit", "bytes of a clip", "0.5");
    pack->Add("text", "Sheet", "a sheet");

    Asset<SoundClip> held = pack->Find<SoundClip>("Hit");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->encoded, "bytes of a clip");
    // While it is held, every find shares it.
    EXPECT_EQ(pack->Find<SoundClip>("Hit"), held);
    const std::weak_ptr<const SoundClip> dropped = held;
    held.reset();
    EXPECT_TRUE(dropped.expired());
    // Read again when it is asked for once more.
    EXPECT_EQ(pack->Find<SoundClip>("Hit")->encoded, "bytes of a clip");

    std::weak_ptr<const TextAsset> kept = pack->Find<TextAsset>("Sheet");
    EXPECT_FALSE(kept.expired());
    pack->DropLoaded();
    EXPECT_TRUE(kept.expired());
}

}  // namespace
