/*
 * Fills a single row of a `ShelfPacker` and checks when returned room can be taken again.
 */
#include <gmock/gmock.h>

#include "engine/render/ShelfPacker.h"

namespace {

TEST(ShelfPackerTest, RoomGivenBackIsTakenAgainOnceItIsTheEndOfItsRow) {
    ShelfPacker packer({90, 20});
    const glm::ivec2 cell{30, 20};
    const auto first = packer.Take(cell), middle = packer.Take(cell), last = packer.Take(cell);
    ASSERT_TRUE(first && middle && last);
    EXPECT_FALSE(packer.Take(cell));

    EXPECT_FALSE(packer.Give(*middle, cell));
    EXPECT_FALSE(packer.Take(cell));
    EXPECT_TRUE(packer.Give(*last, cell));
    EXPECT_EQ(packer.Take(cell), last);
    EXPECT_TRUE(packer.Give(*last, cell));
    EXPECT_TRUE(packer.Give(*first, cell));
    // The middle cell, given back while `last` was still taken, has joined the free end, so the
    // full width of 90 fits.
    EXPECT_EQ(packer.Take({90, 20}), glm::ivec2(0, 0));
}

}  // namespace
