#include <gtest/gtest.h>

#include "game/battle/units/Unit.h"

TEST(UnitPathTest, APointAtTheOriginLeavesItsNeighboursStretchStraight) {
    // Each path turns a right angle; the stretch beside the origin would bulge out if the origin pulled on it.
    const struct {
        std::vector<Vec2> path;
        size_t straightFrom;
    } cases[] = {{{{0, 0}, {100, 0}, {100, 100}}, 1},  // the origin comes before the stretch
                 {{{100, 100}, {100, 0}, {0, 0}}, 0},  // and after it
                 {{{-50, 0}, {0, 0}, {50, 0}, {50, 80}}, 2}};
    for (const auto& each : cases) {
        const std::vector<Vec2> curve = Unit::GenerateCurvePoints(each.path, 5);
        ASSERT_EQ(curve.size(), 5 * (each.path.size() - 1) + 1);
        const Vec2 start = each.path[each.straightFrom], end = each.path[each.straightFrom + 1];
        for (size_t index = 5 * each.straightFrom; index <= 5 * (each.straightFrom + 1); ++index) {
            const Vec2 offLine = curve[index] - start;
            const float cross = offLine.x * (end - start).y - offLine.y * (end - start).x;
            EXPECT_NEAR(cross, 0, 1e-2f) << "point " << index << " of a path from " << each.path[0].x;
        }
    }
}

TEST(UnitPathTest, ElsewhereItBendsThroughEveryPointOfThePath) {
    const std::vector<Vec2> path{{10, 10}, {100, 10}, {100, 100}};
    const std::vector<Vec2> curve = Unit::GenerateCurvePoints(path, 5);
    EXPECT_EQ(curve[0], path[0]);
    EXPECT_LT(glm::distance(curve[5], path[1]), 1e-3f);
    EXPECT_EQ(curve[10], path[2]);
    // Pulled by the first point, the second stretch leaves the line between its ends.
    EXPECT_GT(curve[7].x, 100.5f);
    EXPECT_TRUE(Unit::GenerateCurvePoints({}, 5).empty());
}
