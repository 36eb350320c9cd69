// The tutorial on the battle HUD: the lesson's steps as the battle screen calls them from the
// fight's events, what never ends a step, the lesson that finds no fight, and the first-use logger
// of the controls.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "HudTestWorld.hpp"
#include "fight/ComboManager.hpp"
#include "fight/InputLogger.hpp"
#include "fight/TutorialManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "support/TestEngine.hpp"

namespace {

using engine::Handle;
using engine::Object;
using fightkit::BasicMoveKind;
using fightkit::FightFramework;
using game::TutorialManager;

// Captions are addressed as 0 to 7; the scans below run over this whole range.
constexpr int kCaptions = 8;
// The pad's children the lesson teaches: the three attack buttons and the power combo.
constexpr int kTaughtChildren = 4;

// A HUD of the tutorial fight ("FirstPlay" 1), its lesson three seconds in; `withOpponent` puts the
// object the lesson looks for as the opponent in the scene.
class Lesson {
public:
    // The order matters: the opponent's object has to exist before the HUD opens, and the lesson
    // is read from its static handle after that. The 3.05 seconds carry the clock just past the
    // lesson's three-second start.
    explicit Lesson(bool withOpponent = true) {
        if (withOpponent) world.engine().createObject("Player2");
        // Switched on first, so that a later "not AI controlled" shows that the lesson itself
        // turned it off.
        FightFramework::SetAiControl(2, true);
        hud = world.open();
        world.beginMatch();
        lesson = TutorialManager::share;
        world.engine().advance(3.05);
    }

    // Returns the whole set of visible captions, so one comparison checks both that the expected
    // caption shows and that the others are hidden.
    std::set<int> captionsShown() const {
        std::set<int> shown;
        for (int i = 0; i < kCaptions; ++i)
            if (lesson->captionShown(i)) shown.insert(i);
        return shown;
    }
    // Uses each child's own active flag, so a button counts as shown even if a parent of the pad
    // is inactive.
    std::set<int> taughtShown() const {
        std::set<int> shown;
        for (int i = 0; i < kTaughtChildren; ++i)
            if (lesson->basicButton->child(static_cast<std::size_t>(i))->activeSelf()) shown.insert(i);
        return shown;
    }
    Handle<Object> comboButton1() const { return game::ComboManager::Share->ComboButtons.at(1); }

    // Builds a move that carries nothing but a name and reports it for player 1, so the lesson has
    // just the name to recognise it by.
    void cast(const std::string& name) {
        auto move = std::make_shared<fightkit::MoveDefinition>();
        move->moveName = name;
        hud->OnMove(move, world.p1);
    }
    void basic(BasicMoveKind kind) { hud->OnBasicMove(kind, world.p1); }
    void advance(double seconds) { world.engine().advance(seconds); }

    // Declared before the handles, so the world is built first and destroyed last.
    hud_test::HudWorld world{1};
    Handle<game::DefaultBattleGUI> hud;
    Handle<TutorialManager> lesson;
};

// Walks through the whole lesson in one run; each step depends on the state the one before it
// left, so the order of the actions can't be changed.
TEST(Tutorial, TheLessonHandsTheControlsBackOneAtATimeAsEachIsUsed) {
    Lesson l;
    ASSERT_TRUE(l.lesson);
    ASSERT_TRUE(l.comboButton1());
    EXPECT_TRUE(l.lesson->MoveCheck);
    EXPECT_EQ(l.hud->TutorialMsg->text, "Move The JoyStick in All Direction ");
    EXPECT_EQ(l.lesson->GlobalNumer, TutorialManager::kJoystickStep);
    // The fixture had turned the AI on, so the opponent standing still here is the lesson's doing.
    EXPECT_FALSE(FightFramework::IsAiControlled(2));
    EXPECT_TRUE(l.lesson->joystick->activeSelf());
    EXPECT_FALSE(l.lesson->pauseBtn->activeSelf());
    EXPECT_FALSE(l.lesson->blockBtn->activeSelf());
    for (const auto& other : l.lesson->otherButtons) EXPECT_FALSE(other->activeSelf()) << other->name();
    EXPECT_EQ(l.captionsShown(), (std::set<int>{0}));
    EXPECT_EQ(l.taughtShown(), (std::set<int>{}));

    // Each action, given the time its step waits, shows the next caption and button. The groups
    // are recognised by any of their moves: a step, a crouch and a jump cast count as well.
    struct Step {
        const char* action;  // a move cast by player 1, or "" for walking forward
        double wait;
        std::set<int> captions, taught;
        bool joystick, block;
    };
    // Each row lists the complete expected state, not the change. After "KickCrouchingLight", for
    // instance, caption 4 replaces 2 and child 1 replaces child 2. The block button appears after
    // the jump move and is gone again once "Block" has been cast.
    const Step steps[] = {
        {"", 1.0, {1}, {0}, false, false},
        {"8 StraightPunch", 0.7, {2}, {2}, false, false},
        {"KickCrouchingLight", 0.7, {4}, {1}, false, false},
        {"PunchJumpingLight", 0.7, {7}, {}, false, true},
        {"Block", 0.5, {5}, {}, false, false},
    };
    for (const Step& s : steps) {
        // The first step is ended by a basic move, which reaches the HUD through another call than
        // a cast does.
        if (std::string(s.action).empty()) l.basic(BasicMoveKind::MoveForward);
        else l.cast(s.action);
        // Checks on both sides of the delay: for a wait of 0.7 the captions are read at 0.6, when
        // they must not have changed yet, and at 0.75, when they must have.
        l.advance(s.wait - 0.1);
        EXPECT_NE(l.captionsShown(), s.captions) << s.action << ": the step waits its delay";
        l.advance(0.15);
        EXPECT_EQ(l.captionsShown(), s.captions) << s.action;
        EXPECT_EQ(l.taughtShown(), s.taught) << s.action;
        EXPECT_EQ(l.lesson->joystick->activeSelf(), s.joystick) << s.action;
        EXPECT_EQ(l.lesson->blockBtn->activeSelf(), s.block) << s.action;
    }
    EXPECT_FALSE(l.lesson->forward);
    auto combos = game::ComboManager::Share;
    // After the block step the gauge stands at 1 and the combo button is visible, ready for the
    // combo cast that ends the lesson.
    EXPECT_EQ(combos->CurrentGauge, 1.f);
    EXPECT_TRUE(combos->SliderCheck);
    EXPECT_TRUE(l.comboButton1()->activeInHierarchy());
    EXPECT_EQ(l.lesson->tutText[5]->object().parent(), l.lesson->basicButton) << "its caption goes with the pad";

    // The button and the captions must go at once, so nothing advances the clock between the cast
    // and these checks.
    l.cast("Combo2_Typhoon_M");
    EXPECT_FALSE(l.comboButton1()->activeSelf());
    EXPECT_TRUE(l.captionsShown().empty());
    // The opponent's AI comes back five seconds after the combo: still off at 4.9, on at 5.05.
    l.advance(4.9);
    EXPECT_FALSE(FightFramework::IsAiControlled(2)) << "the opponent waits for the combo step's end";
    l.advance(0.15);
    EXPECT_TRUE(FightFramework::IsAiControlled(2));
    // The controls return later than the AI does: the joystick is still hidden here and is back
    // within the next second.
    EXPECT_FALSE(l.lesson->joystick->activeSelf());
    l.advance(1.0);
    EXPECT_EQ(l.taughtShown(), (std::set<int>{0, 1, 2, 3}));
    for (const auto& control : {l.lesson->joystick, l.lesson->pauseBtn, l.lesson->blockBtn})
        EXPECT_TRUE(control->activeSelf()) << control->name();
    for (const auto& other : l.lesson->otherButtons) EXPECT_TRUE(other->activeSelf()) << other->name();
    // The combo button is the exception; it stays hidden when the others return.
    EXPECT_FALSE(l.comboButton1()->activeSelf());
}

// Each case gets its own Lesson, because an ended step would change what the next case starts
// from.
TEST(Tutorial, OnlyTheTaughtActionsEndTheJoystickAndBlockSteps) {
    struct Case {
        BasicMoveKind kind;
        bool blockCaptionShown;
        bool joystickStepEnds, blockStepEnds;
    };
    // BlockingHighHit is listed twice: it ends the block step just while that step's caption is
    // showing. A low block does not end it even then, and of the jumps, JumpBack and TakeOff do
    // not end the joystick step.
    const Case cases[] = {
        {BasicMoveKind::MoveForward, false, true, false},  {BasicMoveKind::MoveBack, false, true, false},
        {BasicMoveKind::Crouching, false, true, false},    {BasicMoveKind::JumpStraight, false, true, false},
        {BasicMoveKind::JumpForward, false, true, false},  {BasicMoveKind::TakeOff, false, false, false},
        {BasicMoveKind::JumpBack, false, false, false},    {BasicMoveKind::BlockingHighHit, false, false, false},
        {BasicMoveKind::BlockingHighHit, true, false, true}, {BasicMoveKind::BlockingLowHit, true, false, false},
    };
    for (const Case& c : cases) {
        Lesson l;
        // Shows the block step's caption directly, which spares the case the steps that lead up to
        // it.
        if (c.blockCaptionShown) l.lesson->showCaption(7, true);
        l.basic(c.kind);
        // Longer than either step's delay, 1.0 for the joystick and 0.5 for the block, so a step
        // that was going to end has ended.
        l.advance(1.1);
        // The forward flag stays set until the joystick step ends, so its negation tells whether
        // the step was completed.
        EXPECT_EQ(!l.lesson->forward, c.joystickStepEnds) << fightkit::basicMoveKindName(c.kind);
        // Caption 5 is the one that follows the block step, so seeing it means that step has
        // ended.
        EXPECT_EQ(l.captionsShown().count(5) == 1, c.blockStepEnds) << fightkit::basicMoveKindName(c.kind);
    }
}

TEST(Tutorial, TheLessonGoesOnWithStandInsWhenItFindsNoFight) {
    // Capture starts before the lesson is built, since the message is logged while the constructor
    // runs.
    engine::LogCapture log;
    Lesson l(/*withOpponent=*/false);
    EXPECT_TRUE(log.contains("Exception in INIT(): "));
    // In a lesson that found its opponent this flag is true, so it tells the two starts apart even
    // though both go on to the same first caption.
    EXPECT_FALSE(l.lesson->MoveCheck);
    EXPECT_EQ(l.lesson->Opponent->name(), "DefaultOpponent");
    EXPECT_TRUE(l.lesson->PointsAnim);
    EXPECT_FALSE(FightFramework::IsAiControlled(2)) << "the opponent stands still all the same";
    // The failure's message gives way to the joystick's once the lesson goes on.
    EXPECT_EQ(l.hud->TutorialMsg->text, "Move The JoyStick in All Direction ");
    EXPECT_EQ(l.captionsShown(), (std::set<int>{0}));
}

TEST(Tutorial, TheFailureMessageShowsUntilTheJoystickStep) {
    hud_test::HudWorld world{1};
    auto hud = world.open();
    world.engine().advance(2.5);
    EXPECT_EQ(hud->TutorialMsg->text, "Error occurred. Restart the tutorial.");
    EXPECT_EQ(TutorialManager::share->GlobalNumer, 0);
}

TEST(Tutorial, NoLessonOutsideTheTutorialFight) {
    // The opponent's object is present, so the silence comes from the value 4 and not from a
    // failed search.
    hud_test::HudWorld world{4};
    world.engine().createObject("Player2");
    auto hud = world.open();
    world.engine().advance(3.5);
    const auto lesson = TutorialManager::share;
    ASSERT_TRUE(lesson);
    EXPECT_FALSE(lesson->MoveCheck);
    EXPECT_TRUE(hud->TutorialMsg->text.empty());
    for (int i = 0; i < kCaptions; ++i) EXPECT_FALSE(lesson->captionShown(i)) << i;
}

// ---------------------------------------------------------------- first use of the controls

class FirstUse : public ::testing::Test {
protected:
    // The pad, its buttons and the tagged joystick are created before any logger, so they are in
    // the scene when one starts.
    void SetUp() override {
        auto pad = eng->createObject("ControlPad");
        pad->add<engine::TouchPad>();
        for (const char* name : {"P1Button1", "P1Button2", "P1Button3", "P1Button4", "P1Button8"})
            pad->addChild(name)->add<engine::TouchButton>(name);
        pad->addChild("JoyStick")->setTag("JoyStick");
    }
    // Kept apart from SetUp so that a test can start a second logger after the first has stored
    // its flag. The step lets the new component start.
    void start() {
        logger = eng->createObject("HUD")->add<game::InputLogger>();
        eng->step();
    }
    // The analytics tutorial events sent so far, by button name.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        // The prefix is cut off, so "Tutorial: GamePlay _3P1Button3" is returned as "_3P1Button3";
        // other log lines are skipped.
        const std::string prefix = "Tutorial: GamePlay ";
        for (const auto& [level, line] : log.lines())
            if (line.starts_with(prefix)) names.push_back(line.substr(prefix.size()));
        return names;
    }
    // Takes two engine steps, one with the buttons held and one after their release, so the next
    // call can press the same button afresh. The axes keep their values through both steps, and a
    // call that names none sets them back to zero.
    void frame(std::initializer_list<const char*> buttons, float horizontal = 0.f, float vertical = 0.f) {
        for (const char* b : buttons) input.holdButton(b);
        input.setAxis("Horizontal", horizontal);
        input.setAxis("Vertical", vertical);
        eng->step();
        for (const char* b : buttons) input.releaseButton(b);
        eng->step();
    }

    // The capture is built first and destroyed last, so it covers the engine's whole life. The
    // input reference points into the engine and must stay below it.
    engine::LogCapture log;
    std::unique_ptr<engine::Engine> eng = testing_support::makeEngine();
    engine::Input& input = eng->system<engine::Input>();
    Handle<game::InputLogger> logger;
};

TEST_F(FirstUse, EachControlIsReportedOnceUnderItsTaughtNameInTheTablesOrder) {
    start();
    frame({}, 0.1f, -0.1f);  // inside the dead zone
    EXPECT_TRUE(sent().empty());
    // Two controls in one frame are both reported, in the table's order, whatever order they came.
    frame({"P1Button3", "P1Button1"});
    EXPECT_EQ(sent(), (std::vector<std::string>{"_3P1Button3", "_1P1Button1"}));
    // P1Button1 was already reported, so just the joystick is new here. The vertical axis alone is
    // enough, and a negative value counts.
    frame({"P1Button1"}, 0.f, -0.5f);
    // Held in the order 8, 4, 2 but reported as 4, 2 and then the combo, which shows that the
    // table and not the call sets the order.
    frame({"P1Button8", "P1Button4", "P1Button2"}, 1.f);
    EXPECT_EQ(sent(), (std::vector<std::string>{"_3P1Button3", "_1P1Button1", "_0Joystick", "_4P1Button4",
                                                "_2P1Button2", "_5Combo"}));
    // One entry for each of the six controls; the repeated P1Button1 added none.
    EXPECT_EQ(logger->alreadyTriggered.size(), 6u);
}

TEST_F(FirstUse, TheStoredFlagSilencesTheLoggerAndItsEndStoresIt) {
    start();
    frame({"P1Button1"});
    // Using a control does not store the flag; it is written when the logger ends.
    EXPECT_EQ(eng->store().getInt("TutorialInputUsed", 0), 0);
    // The step after the destroy call lets the component's end run before the flag is read.
    logger->object().destroy();
    eng->step();
    EXPECT_EQ(eng->store().getInt("TutorialInputUsed", 0), 1);
    EXPECT_EQ(eng->store().pendingWrites(), 0u) << "the flag is saved at once";

    // Cleared so that sent() covers the second logger alone.
    log.clear();
    start();
    // The stored flag has already disabled the logger after its first step, before any input
    // arrives.
    EXPECT_FALSE(logger->enabled());
    frame({"P1Button3", "P1Button2"}, 1.f);
    EXPECT_TRUE(sent().empty());
}

} // namespace
