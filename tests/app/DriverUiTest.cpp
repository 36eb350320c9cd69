/*
 * Drives a small widget tree and the simulated device through the driver's text commands: clicks,
 * text reading, dumps, touch buttons, the joystick, network state, templates and the phone's
 * clock. The fixture builds the same menu for each test, and a click travels from the command
 * through the button to a named operation on Menu, where the tests count it. Commands that take a
 * duration run the engine's frames themselves before they answer, while probes and opened
 * templates are looked at after a further step.
 */
#include <gtest/gtest.h>

#include "app/Driver.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/NetworkProbe.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/Text.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Receives the button's click by operation name; the counter shows whether a click got through and
// how often.
class Menu : public ComponentOf<Menu> {
public:
    int plays = 0;
    std::string chosen;
    void playClicked() { ++plays; }
    void choose(const std::string& what) { chosen = what; }
    static void declareOperations(Operations<Menu>& ops) {
        ops.add("playClicked", &Menu::playClicked);
        ops.add("choose", &Menu::choose);
    }
};

// Counts the frames in which the pad reported the button down, held and up.
class PadWatcher : public ComponentOf<PadWatcher> {
public:
    int down = 0, held = 0, up = 0;
    void onFrame() override {
        auto pad = TouchPad::find();
        if (!pad) return;
        // Each query is a bool added as 0 or 1, so the sums are numbers of frames, not numbers of
        // presses.
        down += pad->buttonDown("P1Button1");
        held += pad->button("P1Button1");
        up += pad->buttonUp("P1Button1");
    }
};

class DriverUiTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
    app::Driver driver{*eng};
    Handle<Menu> menu;
    Handle<Object> play;

    // The tree is Canvas/MainMenu with the children Play and Name. Tests rely on these paths, on
    // the label sitting in a child of the button, and on Menu sitting on the button's parent.
    void SetUp() override {
        auto canvas = eng->createObject("Canvas");
        canvas->add<Canvas>();
        auto screen = canvas->addChild("MainMenu");
        menu = screen->add<Menu>();
        play = screen->addChild("Play");
        play->add<Button>()->addClick(menu, "playClicked");
        play->addChild("Label")->add<Text>("PLAY");
        auto name = screen->addChild("Name");
        name->add<InputField>()->setText("Ryo");
    }
    std::string one(const std::string& line) {
        auto out = driver.runCaught(line);
        return out.empty() ? std::string() : out.front();
    }
};

TEST_F(DriverUiTest, ClickReachesTheNamedOperationAndTextReadsWidgets) {
    EXPECT_EQ(one("click Canvas/MainMenu/Play"), "ok");
    EXPECT_EQ(one("click Play"), "ok");
    EXPECT_EQ(menu->plays, 2);
    EXPECT_EQ(one("text Canvas/MainMenu/Play/Label"), "PLAY");
    EXPECT_EQ(one("text Name"), "Ryo");
    // MainMenu has text only in its children, and those don't count: the command reads the named
    // object's own widget.
    EXPECT_NE(one("text MainMenu").find("no text"), std::string::npos);
    EXPECT_NE(one("click MainMenu").find("has no button"), std::string::npos);
}

TEST_F(DriverUiTest, AButtonThatCannotTakeAClickDoesNothingAndSaysWhy) {
    // Each case switches off one thing a click depends on and names the word the refusal must
    // contain, so a refusal for the wrong reason fails too.
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* why;
    };
    const Case cases[] = {
        {"not interactable", [&] { play->get<Button>()->interactable = false; }, "not interactable"},
        {"disabled", [&] { play->get<Button>()->setEnabled(false); }, "disabled"},
        {"inactive", [&] { play->setActive(false); }, "inactive"},
        {"blocked by a group", [&] { play->parent()->add<AlphaGroup>()->interactable = false; }, "alpha group"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        const std::string out = one("click Canvas/MainMenu/Play");
        EXPECT_EQ(out.rfind("error: ", 0), 0u) << out;
        EXPECT_NE(out.find(c.why), std::string::npos) << out;
        EXPECT_EQ(menu->plays, 0);
        // Undo for the next case.
        play->setActive(true);
        play->get<Button>()->setEnabled(true);
        play->get<Button>()->interactable = true;
        // The group added by the last case stays on the parent, so it is made interactable again
        // rather than removed.
        for (auto& g : play->parent()->getAll<AlphaGroup>()) g->interactable = true;
    }
    // With everything switched back on the same click works, which shows that the refusals came
    // from the cases and not from a broken path.
    EXPECT_EQ(one("click Canvas/MainMenu/Play"), "ok");
    EXPECT_EQ(menu->plays, 1);
    play->setActive(false);  // a bare name finds active objects only, and says why it did not click
    EXPECT_NE(one("click Play").find("inactive"), std::string::npos);
    EXPECT_NE(one("click Nowhere").find("no object"), std::string::npos);
}

TEST_F(DriverUiTest, DumpShowsTextsAndInteractableFlags) {
    play->get<Button>()->interactable = false;
    const auto out = driver.run("dump Canvas");
    std::string all;
    // Joined into one text so that the checks don't depend on the line number or the indentation
    // of each object.
    for (const auto& l : out) all += l + "\n";
    EXPECT_NE(all.find("Play button interactable=false"), std::string::npos) << all;
    EXPECT_NE(all.find("Label text=\"PLAY\""), std::string::npos) << all;
    EXPECT_NE(all.find("Name input=\"Ryo\""), std::string::npos) << all;
}

TEST_F(DriverUiTest, PressHoldsATouchPadButtonForItsTime) {
    auto pad = eng->createObject("ControlPad");
    pad->setTag("GameController");
    pad->add<TouchPad>();
    pad->addChild("Punch")->add<TouchButton>("P1Button1");
    auto watcher = eng->createObject("Watcher")->add<PadWatcher>();
    eng->step();

    // The command runs the half second itself: 0.5 times 60 gives the 30 held frames checked
    // below, and the release is seen one step later.
    EXPECT_EQ(one("press P1Button1 0.5"), "ok");
    eng->step();  // the frame that sees it come up
    EXPECT_EQ(watcher->down, 1);
    EXPECT_EQ(watcher->up, 1);
    EXPECT_EQ(watcher->held, 30);  // half a second of 60 frames a second

    // A hidden button is inert: the press reaches nothing.
    pad->findChild("Punch")->setActive(false);
    // The answer is still ok, so only the watcher can tell that nothing arrived: its count stays
    // at the 1 left by the first press.
    EXPECT_EQ(one("press P1Button1"), "ok");
    eng->step();
    EXPECT_EQ(watcher->down, 1);
    EXPECT_NE(one("press P1Button1 -1").find("from 0 to 3600"), std::string::npos);
}

// The joystick stays where it was put; with a time it comes back to the middle once that has run.
TEST_F(DriverUiTest, AxisHoldsTheJoystickAndLetsGoAfterItsTime) {
    auto pad = eng->createObject("ControlPad")->add<TouchPad>();
    eng->step();
    const double start = eng->clock().preciseUnscaledTime();
    EXPECT_EQ(one("axis Vertical -0.5 0.5"), "ok");
    // The time passes inside the command. The tolerance of 0.02 is a little more than one frame,
    // 1/60 or about 0.0167 seconds.
    EXPECT_NEAR(eng->clock().preciseUnscaledTime() - start, 0.5, 0.02);
    EXPECT_EQ(pad->axis("Vertical"), 0.f);

    // Without a time the value is held: two seconds of frames don't move it, and it takes another
    // axis command to bring it back to 0.
    EXPECT_EQ(one("axis Horizontal 1"), "ok");
    eng->advance(2.0);
    EXPECT_EQ(pad->axis("Horizontal"), 1.f);
    EXPECT_EQ(one("axis Horizontal 0"), "ok");
    EXPECT_EQ(pad->axis("Horizontal"), 0.f);

    // In order: an unknown axis, a value out of range, a negative time and a missing value.
    for (const char* wrong : {"axis Sideways 1", "axis Horizontal 2", "axis Horizontal 1 -1", "axis Horizontal"})
        EXPECT_EQ(one(wrong).rfind("error", 0), 0u) << wrong;
}

TEST_F(DriverUiTest, NetSetsReachabilityAndTheProbesAnswer) {
    // Optional, so that "not answered yet" can be told from "answered: down".
    std::optional<bool> answer;
    EXPECT_EQ(one("net down"), "ok");
    EXPECT_FALSE(Device::current().online());
    NetworkProbe::current().check([&](bool up) { answer = up; });
    EXPECT_FALSE(answer.has_value());  // never inside the call
    eng->step();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);

    EXPECT_EQ(one("net up"), "ok");
    EXPECT_TRUE(Device::current().online());
    // The variable still holds false from the first check, so reading true below proves that the
    // second callback ran.
    NetworkProbe::current().check([&](bool up) { answer = up; });
    eng->step();
    EXPECT_TRUE(*answer);
    EXPECT_EQ(one("net"), "reachable, up");
    EXPECT_NE(one("net sideways").find("usage"), std::string::npos);
}

} // namespace

namespace {

TEST_F(DriverUiTest, OpenCopiesATemplateToTheRootsAndNamesAnUnknownPath) {
    eng->registerTemplate("SubMenus/Note", [](Object& root) { root.addChild("Line")->add<Text>("hello"); });
    EXPECT_EQ(one("open SubMenus/Note"), "ok");
    eng->step();
    // The copy is a root object named after the last part of the path with (Clone) added, and it
    // carries the child built by the template function.
    EXPECT_TRUE(driver.resolve("Note(Clone)/Line"));
    const std::string unknown = one("open SubMenus/Nothing");
    EXPECT_NE(unknown.find("no template at 'SubMenus/Nothing'"), std::string::npos) << unknown;
}

} // namespace

namespace {

TEST_F(DriverUiTest, ClockStartsThePhonesTimeThereAndRunsItOnWithGameTime) {
    // The time is given in UTC and the offset in minutes: -480 is eight hours back, so 23:30 reads
    // as 15:30 on the phone.
    EXPECT_EQ(one("clock set 2026-12-27T23:30:00 -480"), "ok");
    EXPECT_EQ(one("clock"), "2026-12-27 15:30:00 UTC-08:00");
    eng->advance(60);
    EXPECT_EQ(one("clock"), "2026-12-27 15:31:00 UTC-08:00");
    // 3600 seconds take the phone's clock from 15:31 to 16:31.
    EXPECT_EQ(one("clock advance 3600"), "ok");
    EXPECT_EQ(one("clock"), "2026-12-27 16:31:00 UTC-08:00");
    // Leaving out the offset means UTC; the -480 set before does not carry over.
    EXPECT_EQ(one("clock set 2027-01-01T00:00:00"), "ok");
    EXPECT_EQ(one("clock"), "2027-01-01 00:00:00 UTC+00:00");
    for (const char* bad : {"clock set 2026-13-01T00:00:00", "clock set yesterday", "clock advance soon", "clock spin"})
        EXPECT_EQ(one(bad).rfind("error: ", 0), 0u) << bad;
}

} // namespace
