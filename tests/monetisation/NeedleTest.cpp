// The multiplier needle on its template.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/GameOnDisk.hpp"
#include "monetisation/MonetisationTemplates.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/SliderScript.hpp"
#include "platform/engine/ui/Button.hpp"

namespace {

using game::SliderScript;
using monetisation_test::World;

struct NeedleWorld {
    NeedleWorld() {
        game::registerMonetisationTemplates(w.eng());
    }
    // Makes the needle; `setup` changes it before its first frame.
    template <class Setup>
    engine::Handle<SliderScript> spawn(Setup setup) {
        auto root = w.eng().spawn(SliderScript::kTemplatePath);
        auto needle = root->get<SliderScript>();
        setup(*needle);
        return needle;
    }
    std::string coins(const engine::Handle<SliderScript>& n) const { return n->rewardedCoins->text; }
    float x(const engine::Handle<SliderScript>& n) const { return n->sliderTip->localPosition().x; }

    World w{monetisation_test::baseSettings(), false};
};

TEST(NeedleSlider, SweepsThroughTheZonesAndTurnsBackAtTheEnd) {
    NeedleWorld n;
    auto needle = n.spawn([](SliderScript&) {});
    n.w.eng().step();
    // Seeded after the first step, so back() below has an entry to compare with.
    std::vector<std::string> shown{n.coins(needle)};
    for (int frame = 0; frame < 150; ++frame) {
        n.w.eng().step();
        if (n.coins(needle) != shown.back()) shown.push_back(n.coins(needle));
    }
    // From the left end through 2x 3x 4x 3x 2x, and back the same way without a 0 at the turn.
    const std::vector<std::string> expected{"200", "300", "400", "300", "200", "300", "400"};
    // With fewer than seven entries the range below would run past the end, so this has to stop
    // the test.
    ASSERT_GE(shown.size(), expected.size());
    // Only the first seven texts count, since the needle may go on sweeping. The 200 at the far
    // end appears once, because the text does not change through the turn.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(expected.size())), expected);
}

TEST(NeedleSlider, StopHoldsTheNeedleAndItsMultiplier) {
    NeedleWorld n;
    auto needle = n.spawn([](SliderScript&) {});
    n.w.eng().advance(0.5);  // about the middle of the bar
    auto stop = needle->object().findDescendant("StopButton")->get<engine::Button>();
    ASSERT_EQ(stop->click(), engine::ClickResult::Clicked);
    n.w.eng().step();
    const float stoppedAt = n.x(needle);
    const std::string coins = n.coins(needle);
    n.w.eng().advance(2.0);
    EXPECT_EQ(n.x(needle), stoppedAt);
    EXPECT_EQ(n.coins(needle), coins);
    EXPECT_EQ(needle->multiplier * 100, std::stoi(coins));
}

TEST(NeedleSlider, AFrozenGameHoldsTheNeedle) {
    NeedleWorld n;
    auto needle = n.spawn([](SliderScript&) {});
    // Set before the first frame, so the needle stays at its start, -289, the left end that
    // belongs to no zone.
    n.w.eng().clock().setTimeScale(0);
    n.w.eng().advance(2.0);
    EXPECT_EQ(n.x(needle), -289.f);
    EXPECT_EQ(n.coins(needle), "0");
}

TEST(NeedleSlider, APointJustInsideEachSideOfEveryBoundShowsItsSidesFactor) {
    struct Point {
        float x;
        const char* shown;
    };
    // Every needle starts with no factor, so an empty spot shows "0".
    const std::vector<Point> points{{-290.f, "0"}, {-288.f, "200"}, {-181.f, "200"}, {-179.f, "300"},
                                    {-64.f, "300"}, {-62.f, "400"},  {57.f, "400"},   {59.f, "300"},
                                    {176.f, "300"}, {178.f, "200"},  {288.f, "200"},  {290.f, "0"}};
    NeedleWorld n;
    std::vector<engine::Handle<SliderScript>> needles;
    // Equal end points pin each needle to its x, so one advance can check all twelve in a single
    // world. The bound at -180, for example, is tried at -181, which shows 200, and at -179, which
    // shows 300.
    for (const Point& p : points)
        needles.push_back(n.spawn([&](SliderScript& s) { s.OriginPoint = s.DestinationPoint = {p.x, 0.f}; }));
    n.w.eng().advance(0.2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE("x " + std::to_string(points[i].x));
        EXPECT_EQ(n.coins(needles[i]), points[i].shown);
    }
}

struct BoundCase {
    const char* name;
    float x;
    int before;
    const char* shown;
};

class NeedleSliderBounds : public ::testing::TestWithParam<BoundCase> {};

// The factor set before the first frame stands for the zone the needle came from. At -180 with 2
// the text stays 200, so the 3x zone does not take in its own left bound; at 300 with 2 it stays
// 200 and does not fall to 0.
TEST_P(NeedleSliderBounds, OnABoundOrOffTheBarTheNeedleKeepsTheFactorItHad) {
    const BoundCase& c = GetParam();
    NeedleWorld n;
    auto needle = n.spawn([&](SliderScript& s) {
        s.OriginPoint = s.DestinationPoint = {c.x, 0.f};
        s.multiplier = c.before;
    });
    n.w.eng().advance(0.2);
    EXPECT_EQ(n.coins(needle), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Needle, NeedleSliderBounds,
                         ::testing::Values(BoundCase{"LeftEnd", -289.f, 0, "0"},
                                           BoundCase{"Between2xAnd3x", -180.f, 2, "200"},
                                           BoundCase{"Between3xAnd4x", -63.f, 3, "300"},
                                           BoundCase{"Between4xAnd3x", 58.f, 4, "400"},
                                           BoundCase{"Between3xAnd2x", 177.f, 3, "300"},
                                           BoundCase{"PastTheRightEnd", 300.f, 2, "200"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
