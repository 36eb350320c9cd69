/*
 * Pins the rounding, damping, stepping and angle helpers to worked values. The damping calls share
 * a velocity variable with their caller, which has to outlive the loop so that one frame's speed
 * feeds the next.
 */
#include <gtest/gtest.h>

#include "platform/engine/MathUtil.hpp"

using namespace engine;

namespace {

TEST(MathUtilTest, RoundsHalvesToTheEvenNeighbour) {
    // Halves such as 2.5 are exact in a float, so these are true ties and not values that merely
    // print as one.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
                                           {1.5f, 2}, {2.4f, 2}, {2.6f, 3}, {-0.4f, 0}, {49.5f, 50}};
    for (auto [v, expected] : cases) EXPECT_EQ(math::roundHalfToEven(v), expected) << v;
}

TEST(MathUtilTest, SmoothDampArrivesWithoutOvershootAndKeepsItsVelocity) {
    float x = 0.f, v = 0.f;
    float highest = 0.f;
    for (int i = 0; i < 300; ++i) {
        x = math::smoothDamp(x, 10.f, v, 0.3f, 1.f / 60.f);
        highest = std::max(highest, x);
    }
    EXPECT_NEAR(x, 10.f, 1e-3f);
    EXPECT_LE(highest, 10.f);
    float y = 0.f, w = 0.f;
    y = math::smoothDamp(y, 10.f, w, 0.3f, 1.f / 60.f, 1.f);
    EXPECT_LE(y, 1.f / 60.f + 1e-4f);  // capped by the top speed
    Vec3 p{}, pv{};
    for (int i = 0; i < 300; ++i) p = math::smoothDamp(p, Vec3{1.f, 2.f, 3.f}, pv, 0.2f, 1.f / 60.f);
    EXPECT_NEAR(p.z, 3.f, 1e-3f);
}

TEST(MathUtilTest, MovesTowardsAndAnglesGoTheShortWay) {
    EXPECT_EQ(math::moveTowards(0.f, 1.f, 0.25f), 0.25f);
    EXPECT_EQ(math::moveTowards(0.9f, 1.f, 0.25f), 1.f);
    EXPECT_EQ(math::moveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 10.f), (Vec3{3, 4, 0}));
    EXPECT_FLOAT_EQ(math::deltaAngle(350.f, 10.f), 20.f);
    // Half of the 20-degree short way is added to 350, and the result is left at 360 rather than
    // wrapped to 0.
    EXPECT_FLOAT_EQ(math::lerpAngle(350.f, 10.f, 0.5f), 360.f);
    EXPECT_TRUE(math::approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(math::approximately(1.f, 1.001f));
    // From 0 up to 2 and one unit back down gives 1.
    EXPECT_FLOAT_EQ(math::pingPong(3.f, 2.f), 1.f);
}

} // namespace
