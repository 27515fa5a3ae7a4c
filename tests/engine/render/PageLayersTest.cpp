#include <gmock/gmock.h>

#include "engine/render/PageLayers.h"

namespace {

constexpr glm::ivec2 k_Layer{100, 100};
constexpr glm::ivec2 k_Half{100, 50};
constexpr glm::ivec2 k_Whole{100, 100};

/// Two layers: a shared page and a page of the first city fill the first, the city's other page the second.
struct PageLayersTest : testing::Test {
    enum : std::uint64_t { Shared = 1, FirstCity, FirstCityBig, SecondCity, SecondCityBig };

    PageLayersTest() {
        layers.Place(Shared, k_Half);
        layers.Place(FirstCity, k_Half);
        layers.Place(FirstCityBig, k_Whole);
    }

    PageLayers layers{2, k_Layer};
};

TEST_F(PageLayersTest, PagesOfAnUnloadedBundleGiveTheirRoomToTheNextOne) {
    layers.Forget(FirstCity);
    layers.Forget(FirstCityBig);
    layers.StartFrame();
    ASSERT_TRUE(layers.Use(Shared));

    // The big page's layer is empty again, and the small one's half of the shared layer is free beside the shared
    // page, which stays where it is.
    EXPECT_EQ(layers.Place(SecondCityBig, k_Whole), glm::ivec3(0, 0, 1));
    EXPECT_EQ(layers.Place(SecondCity, k_Half), glm::ivec3(0, 50, 0));
    EXPECT_EQ(layers.Use(Shared), glm::ivec3(0, 0, 0));
    EXPECT_FALSE(layers.MakeRoom());
    EXPECT_EQ(layers.layerCount(), 2);
}

TEST_F(PageLayersTest, PagesOfEarlierFramesMakeRoomAndThoseOfThisFrameMoveLast) {
    layers.StartFrame();
    ASSERT_TRUE(layers.Use(Shared));
    EXPECT_FALSE(layers.Place(SecondCityBig, k_Whole));

    // The layer with only the first city in it goes first, whole.
    ASSERT_TRUE(layers.MakeRoom());
    EXPECT_FALSE(layers.Holds(FirstCityBig));
    EXPECT_TRUE(layers.Holds(FirstCity));
    EXPECT_EQ(layers.Place(SecondCityBig, k_Whole), glm::ivec3(0, 0, 1));

    // Then the shared layer, whose page of this frame loses its place too and is placed again.
    EXPECT_FALSE(layers.Place(SecondCity, k_Whole));
    ASSERT_TRUE(layers.MakeRoom());
    EXPECT_FALSE(layers.Holds(Shared));
    EXPECT_TRUE(layers.Holds(SecondCityBig));
    EXPECT_TRUE(layers.Place(Shared, k_Half));

    // Every layer holds only this frame now: there is no more room to make.
    EXPECT_FALSE(layers.Place(SecondCity, k_Whole));
    EXPECT_FALSE(layers.MakeRoom());
}

TEST_F(PageLayersTest, StartingOverEmptiesEveryLayer) {
    layers.StartOver(3);
    EXPECT_EQ(layers.layerCount(), 3);
    EXPECT_FALSE(layers.Holds(Shared));
    EXPECT_EQ(layers.Place(SecondCityBig, k_Whole), glm::ivec3(0, 0, 0));
    // Forgetting a page that has no place, or is gone already, changes nothing.
    layers.Forget(Shared);
    layers.Forget(SecondCityBig);
    layers.Forget(SecondCityBig);
    EXPECT_EQ(layers.Place(SecondCity, k_Whole), glm::ivec3(0, 0, 0));
}

}  // namespace
