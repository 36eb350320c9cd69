/*
 * Checks how an on-screen pad answers for named buttons and axes by combining the raw input state
 * with what its object tree currently shows. Input is set first and a frame is stepped so that it
 * takes effect; the pad then passes it on or holds it back. Changes to the tree, such as hiding,
 * moving or renaming a button, are mostly read back without another step, because the pad has to
 * notice them at once.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/TouchPad.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

class TouchPadTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
    Input& input = eng->system<Input>();
    Handle<Object> padObject;
    Handle<TouchPad> pad;
    Handle<Object> joystick;

    // Draws just two buttons, P1Button1 and P1Button2, and one joystick. Other button names are
    // therefore not drawn, which several tests rely on. The joystick is recognised by its tag.
    void SetUp() override {
        padObject = eng->createObject("ControlPad");
        padObject->setTag("GameController");
        pad = padObject->add<TouchPad>();
        auto group = padObject->addChild("6Button");
        group->addChild("Punch")->add<TouchButton>("P1Button1");
        group->addChild("Kick")->add<TouchButton>("P1Button2");
        joystick = padObject->addChild("Joystick");
        joystick->setTag("JoyStick");
    }
};

TEST_F(TouchPadTest, ButtonsReportPressedHeldAndReleasedOnTheirFrames) {
    input.holdButton("P1Button1");
    eng->step();
    EXPECT_TRUE(pad->buttonDown("P1Button1"));
    EXPECT_TRUE(pad->button("P1Button1"));
    // The press edge lasts one frame: the second step with the button still down clears
    // `buttonDown` but leaves `button` true.
    eng->step();
    EXPECT_FALSE(pad->buttonDown("P1Button1"));
    EXPECT_TRUE(pad->button("P1Button1"));
    input.releaseButton("P1Button1");
    // Release mirrors the press: `buttonUp` is true for this one frame, in which `button` already
    // reads false.
    eng->step();
    EXPECT_TRUE(pad->buttonUp("P1Button1"));
    EXPECT_FALSE(pad->button("P1Button1"));
    eng->step();
    EXPECT_FALSE(pad->buttonUp("P1Button1"));
}

TEST_F(TouchPadTest, AHiddenOrSwitchedOffPadOrButtonIsInert) {
    input.holdButton("P1Button1");
    input.holdButton("P1Button2");
    input.setAxis("Horizontal", 3.f);
    eng->step();
    EXPECT_EQ(pad->axis("Horizontal"), 1.f);  // clamped

    // Switching off one button silences its own name only, and without a step, while the input
    // still reports both as held.
    padObject->findDescendant("Kick")->get<TouchButton>()->setEnabled(false);
    EXPECT_FALSE(pad->button("P1Button2"));
    EXPECT_TRUE(pad->button("P1Button1"));
    // The raw axis is still set to 3; with the one joystick hidden, the pad reports 0 in its
    // place.
    joystick->setActive(false);
    EXPECT_EQ(pad->axis("Horizontal"), 0.f);

    pad->setEnabled(false);
    EXPECT_FALSE(pad->button("P1Button1"));
    // `find` offers only a pad that is enabled and on an active object, so both ways of switching
    // it off are tried, each undone before going on.
    EXPECT_FALSE(TouchPad::find());
    pad->setEnabled(true);
    padObject->setActive(false);
    EXPECT_FALSE(pad->button("P1Button1"));
    EXPECT_FALSE(TouchPad::find());
    padObject->setActive(true);
    EXPECT_EQ(TouchPad::find(), pad);
    // A button the pad does not draw (the framework's Start) is live with the pad.
    input.holdButton("Start");
    // The new hold needs a frame before it shows as a press, unlike the changes to the tree above.
    eng->step();
    EXPECT_TRUE(pad->buttonDown("Start"));
}

// Keys are read from the input system directly and do not pass through the pad. In the frame of
// release `keyUp` is true and `key` is already false.
TEST_F(TouchPadTest, KeyboardKeysHaveTheirOwnEdges) {
    input.holdKey("A");
    eng->step();
    EXPECT_TRUE(input.keyDown("A"));
    input.releaseKey("A");
    eng->step();
    EXPECT_TRUE(input.keyUp("A"));
    EXPECT_FALSE(input.key("A"));
}

// The pad gathers its buttons once; every change to its tree after that must still count.
TEST_F(TouchPadTest, ButtonsAndJoysticksChangedAfterTheFirstReadCountAtOnce) {
    input.holdButton("P1Button3");
    input.holdButton("P1Button1");
    input.setAxis("Horizontal", 1.f);
    eng->step();
    EXPECT_TRUE(pad->button("P1Button3")) << "no button of that name: live with the pad";

    auto guard = padObject->findChild("6Button")->addChild("Guard");
    auto touch = guard->add<TouchButton>("P1Button3");
    // Switched off on purpose: an enabled button would read true, just as an undrawn name does,
    // and the test could not tell whether the new button was noticed.
    touch->setEnabled(false);
    EXPECT_FALSE(pad->button("P1Button3")) << "a button added later governs its name";
    guard->setParent(eng->createObject("Elsewhere"));
    EXPECT_TRUE(pad->button("P1Button3")) << "a button moved out of the pad no longer does";
    // It returns directly under the pad and not under its old group, so a button counts at either
    // depth.
    guard->setParent(padObject);
    EXPECT_FALSE(pad->button("P1Button3"));
    // The old name has no button again and falls back to the pad, while the new name now finds
    // this same one.
    touch->buttonName = "P1Button4";
    EXPECT_TRUE(pad->button("P1Button3")) << "a renamed button answers to its new name";
    EXPECT_EQ(pad->findButton("P1Button4"), touch);

    auto punch = padObject->findDescendant("Punch");
    punch->get<TouchButton>()->setEnabled(false);
    EXPECT_FALSE(pad->button("P1Button1"));
    punch->destroy();
    // Destruction is checked after a frame has run, whereas the moves and renames above count
    // straight away.
    eng->step();
    EXPECT_TRUE(pad->button("P1Button1")) << "a destroyed button leaves its name to the pad";

    EXPECT_EQ(pad->axis("Horizontal"), 1.f);
    joystick->setActive(false);
    EXPECT_EQ(pad->axis("Horizontal"), 0.f);
    // With the tag gone the object no longer counts as a joystick, so its being hidden stops
    // mattering.
    joystick->setTag("Untagged");
    EXPECT_EQ(pad->axis("Horizontal"), 1.f) << "no joystick left to hide the axes";
    padObject->addChild("Stick")->setTag("JoyStick");
    auto second = padObject->addChild("Hidden");
    second->setTag("JoyStick");
    second->setActive(false);
    EXPECT_EQ(pad->axis("Horizontal"), 1.f) << "one joystick shown is enough";

    // A copy of the pad reads its own tree, not the one it was copied from.
    auto copy = eng->clone(padObject);
    // The guard button is inside the pad when it is copied, so the copy has a P1Button4 of its
    // own. Comparing the root of the button found tells that one from the source's.
    EXPECT_EQ(copy->get<TouchPad>()->findButton("P1Button4")->object().root(), copy);
    EXPECT_EQ(pad->findButton("P1Button4"), touch);
}

// A stand-in button repeats the name of one it replaces: the name answers while any shown button
// of it is live, whichever comes first in the pad, and goes dead only when all of them are.
TEST_F(TouchPadTest, ANameAnswersWhileAnyOfItsButtonsIsLive) {
    auto group = padObject->findChild("6Button");
    auto punch = group->findChild("Punch");
    auto standIn = group->addChild("MissionPunch");
    auto standInTouch = standIn->add<TouchButton>("P1Button1");
    standIn->setActive(false);
    input.holdButton("P1Button1");
    eng->step();
    // Asserted because the cases below mean nothing without a live press to start from.
    ASSERT_TRUE(pad->buttonDown("P1Button1"));

    struct Case {
        bool punchShown, standInShown, standInTouchOn, live;
    };
    const Case cases[] = {
        {false, true, true, true},    // the first one hidden, its stand-in shown
        {true, false, true, true},    // the stand-in hidden, the first one shown
        {false, true, false, false},  // the stand-in shown but its touch switched off
        {false, false, true, false},  // both hidden
    };
    for (const Case& c : cases) {
        punch->setActive(c.punchShown);
        standIn->setActive(c.standInShown);
        standInTouch->setEnabled(c.standInTouchOn);
        // The three flags are printed in a row to name the failing case, for example 011 for the
        // first.
        EXPECT_EQ(pad->buttonDown("P1Button1"), c.live) << c.punchShown << c.standInShown << c.standInTouchOn;
        EXPECT_EQ(pad->button("P1Button1"), c.live) << c.punchShown << c.standInShown << c.standInTouchOn;
    }
}

} // namespace
