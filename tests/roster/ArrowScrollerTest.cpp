// The roster arrows both fighter screens share, on a bare row: a held arrow scrolls at its speed,
// stops past the row's world limit, lets go by itself at the row's end, and the arrows hide by
// where the row stands.
#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "roster/ArrowScroller.hpp"
#include "roster/pointerHandler.hpp"
#include "support/TestEngine.hpp"

namespace {

using game::ArrowScroller;
using game::pointerHandler;

// Builds the smallest row that can scroll and runs one step of the shared arrow logic on it for
// each case. The constructor makes a view with a wider row as its content, plus two plain objects
// standing for the arrows. Each case places the row, sets the static held flags in pointerHandler,
// calls ArrowScroller::step() once, and then checks the position, the flags and which arrows show.
// The flags outlive a case, so every case sets both of them and the test clears them at the end.
struct Row {
    explicit Row(engine::Engine& eng, float overhang) {
        auto view = eng.createObject("View");
        view->add<engine::RectBox>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{1000.f, 200.f});
        scroll = view->add<engine::ScrollView>();
        scroll->horizontal = true;
        scroll->vertical = false;
        row = view->addChild("Row");
        // The scroll position runs from 0 to 1 over the overhang, so with 5000 a position of 0.4
        // stands for 2000 units, and with 1000 it stands for 400.
        row->add<engine::RectBox>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{1000.f + overhang, 200.f});
        scroll->content = row;
        left = eng.createObject("up arrow btn");
        right = eng.createObject("down arrow btn");
    }
    engine::Handle<engine::ScrollView> scroll;
    engine::Handle<engine::Object> row, left, right;
};

TEST(ArrowScroller, AHeldArrowScrollsStopsAtTheRowsLimitsAndTheArrowsFollowTheRow) {
    struct Case {
        const char* what;
        float overhang;  // how far the row reaches past its view
        float from;
        bool up, down;
        float seconds;
        float to;
        bool upAfter, downAfter, leftShown, rightShown;
    };
    // The distance is speed times seconds: 0.5 + 0.4 * 0.25 gives 0.6. Where the sum leaves the
    // row, 0.9 + 0.4 stops at 1 and 0.1 - 0.4 stops at 0, and the held flag is cleared. At the
    // world limit the row stays put but the flag remains set.
    const Case cases[] = {
        {"right from the start: 0.4 a second, both arrows show", 5000, 0.f, false, true, 1.f, 0.4f, false, true, true, true},
        {"right past the far-right mark hides the right arrow", 5000, 0.5f, false, true, 0.25f, 0.6f, false, true, true, false},
        {"right beyond the world limit does not move", 5000, 0.62f, false, true, 1.f, 0.62f, false, true, true, false},
        {"right past the row's end lets go", 1000, 0.9f, false, true, 1.f, 1.f, false, false, true, true},
        {"left past the row's start lets go", 5000, 0.1f, true, false, 1.f, 0.f, false, false, true, true},
        {"nothing held: nothing moves", 5000, 0.3f, false, false, 1.f, 0.3f, false, false, true, true},
    };
    for (const Case& c : cases) {
        const auto eng = testing_support::makeEngine();
        Row r(*eng, c.overhang);
        r.scroll->setNormalizedPosition({c.from, 1.f});
        // Both arrows start in the opposite state to the expected one, so a step that leaves them
        // alone fails.
        r.left->setActive(!c.leftShown);
        r.right->setActive(!c.rightShown);
        pointerHandler::upArrow = c.up;
        pointerHandler::downArrow = c.down;
        ArrowScroller::step(r.scroll, r.row, r.left, r.right, 0.4f, c.seconds);
        EXPECT_NEAR(r.scroll->normalizedPosition().x, c.to, 1e-4f) << c.what;
        EXPECT_EQ(pointerHandler::upArrow, c.upAfter) << c.what;
        EXPECT_EQ(pointerHandler::downArrow, c.downAfter) << c.what;
        EXPECT_EQ(r.left->activeSelf(), c.leftShown) << c.what;
        EXPECT_EQ(r.right->activeSelf(), c.rightShown) << c.what;
    }
    pointerHandler::upArrow = pointerHandler::downArrow = false;
}

} // namespace
