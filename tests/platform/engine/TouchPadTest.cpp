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
    eng->step();
    EXPECT_FALSE(pad->buttonDown("P1Button1"));
    EXPECT_TRUE(pad->button("P1Button1"));
    input.releaseButton("P1Button1");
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

    padObject->findDescendant("Kick")->get<TouchButton>()->setEnabled(false);
    EXPECT_FALSE(pad->button("P1Button2"));
    EXPECT_TRUE(pad->button("P1Button1"));
    joystick->setActive(false);
    EXPECT_EQ(pad->axis("Horizontal"), 0.f);

    pad->setEnabled(false);
    EXPECT_FALSE(pad->button("P1Button1"));
    EXPECT_FALSE(TouchPad::find());
    pad->setEnabled(true);
    padObject->setActive(false);
    EXPECT_FALSE(pad->button("P1Button1"));
    EXPECT_FALSE(TouchPad::find());
    padObject->setActive(true);
    EXPECT_EQ(TouchPad::find(), pad);
    // A button the pad does not draw (the framework's Start) is live with the pad.
    input.holdButton("Start");
    eng->step();
    EXPECT_TRUE(pad->buttonDown("Start"));
}

TEST_F(TouchPadTest, KeyboardKeysHaveTheirOwnEdges) {
    input.holdKey("A");
    eng->step();
    EXPECT_TRUE(input.keyDown("A"));
    input.releaseKey("A");
    eng->step();
    EXPECT_TRUE(input.keyUp("A"));
    EXPECT_FALSE(input.key("A"));
}

} // namespace
