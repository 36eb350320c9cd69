// The practice machine on a seeded game: the robot's timetable and its two attacks, dodging, the
// knock-downs and the ends of the bout, the strikes and their score, the summary and the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menus/SideModeLauncher.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "minigames/PracticeWithMachineListener.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/ClipPlayer.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "state/GameConstants.hpp"
#include "../menus/MenusTestWorld.hpp"

namespace {

using engine::Handle;
using engine::Object;
using game::PracticeWithMachineListener;

// Every step has this fixed length, so an event can be seen up to about 0.017 s late; kSlack
// allows three such frames.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kSlack = 0.05;  // a wait ends on the first frame past it

// One robot attack as the bout saw it: when the robot began its punch and which punch.
struct Attack {
    // Seconds since the bout's start at which the attack state was first seen. The first blow
    // lands about 0.5 s later.
    double windUpAt;
    // True for PunchLeftRight, false for DoublePunch.
    bool leftRight;
};

// Launches a real bout through SideModeLauncher and steps it frame by frame. Ads are set to fail
// from the beginning, and times are counted from the end of the first step, so attacks can be
// compared with the timetable directly.
class Practice {
public:
    // `everyRowAsFirst`: the template's timetable gets row 0 in every row, so whichever row the
    // bout draws it plays the first one.
    explicit Practice(bool everyRowAsFirst = true) : world({"ad nofill"}) {
        if (everyRowAsFirst) {
            // The template itself is changed, and before the launch, because the bout is built
            // from it.
            auto tmpl = eng().loadTemplate(PracticeWithMachineListener::kTemplatePath);
            auto& table = tmpl->get<PracticeWithMachineListener>()->hitDuratios;
            table[1] = table[0];
            table[2] = table[0];
        }
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a constructor.
        EXPECT_TRUE(game::SideModeLauncher::launch(game::SideModeLauncher::Game::PracticeMachine, false, "test"));
        root = eng().find("PracticeWithMachine(Clone)");
        bout = root->get<PracticeWithMachineListener>();
        eng().step();
        start = now();
    }
    engine::Engine& eng() { return world.eng(); }
    double now() { return eng().clock().preciseTime(); }
    double sinceStart() { return now() - start; }
    void step() { eng().step(kFrame); }
    void advance(double seconds) {
        // The loop runs until the sum reaches the wanted time, so it never stops short and goes
        // over by about one frame at most.
        for (double t = 0; t < seconds; t += kFrame) step();
    }
    std::string robotState() const { return bout->rAnimator->currentStateName(); }
    bool robotAttacking() const {
        const auto s = robotState();
        return s == "DoublePunch" || s == "PunchLeftRight";
    }
    float playerBar() const { return bout->playerLifeBar->fillAmount(); }
    float robotBar() const { return bout->oppLifeBar->fillAmount(); }
    bool warningShown() const { return bout->robot->findChild("Warning(Clone)") != nullptr; }
    // Steps until `test` holds, at most `seconds`; whether it held.
    template <class Test>
    bool stepUntil(Test test, double seconds) {
        // The test runs before each step, so a condition that already holds costs no frame, and
        // once more after the last step.
        for (double t = 0; t < seconds; t += kFrame) {
            if (test()) return true;
            step();
        }
        return test();
    }
    // Steps up to the next wind-up of the robot and past it; the attack, or none after `seconds`.
    bool nextAttack(Attack& out, double seconds = 30) {
        // While the robot is still in an attack this returns at once with that same attack, so
        // callers go through pastAttack before asking for the next one.
        if (!stepUntil([&] { return robotAttacking(); }, seconds)) return false;
        out = {sinceStart(), robotState() == "PunchLeftRight"};
        return true;
    }
    // Steps while the robot still shows its attack, so the next one reads as new.
    void pastAttack() { stepUntil([&] { return !robotAttacking(); }, 5); }
    Handle<Object> outroNamed(const char* name) {
        // An outro already marked for destruction is skipped, so a result means one that is really
        // staying on stage.
        for (const auto& r : eng().roots())
            if (r->name() == name && !r->isDestroyPending()) return r;
        return {};
    }
    // Null until the bout has put up its summary. The pointer is raw, so it is good only as long
    // as the summary lives.
    game::MiniGameSummary* summaryScreen() {
        const auto s = bout->summary();
        return s ? s->getInChildren<game::MiniGameSummary>(true).get() : nullptr;
    }

    menus_test::MenusWorld world;
    Handle<Object> root;
    Handle<PracticeWithMachineListener> bout;
    double start = 0;
};

// Row 0 gives a warning every 12.5 s from 10 s on. The robot winds up 2 s after a warning and the
// blow lands 0.5 s after that: warning at 10, wind-up at 12, blow at 12.5. The fifth blow lands at
// 62.5, just before the end at 63.
TEST(PracticeMachine, EveryPunchDodgedTheWarningsKeepTheTimetableAndTheBoutEndsAtSixtyThreeSeconds) {
    Practice p;
    p.bout->DodgeMove();  // held from the start to the end
    std::vector<double> warnings;
    std::vector<Attack> attacks;
    bool warned = false;
    while (p.sinceStart() < 64) {
        if (p.warningShown() && !warned) warnings.push_back(p.sinceStart());
        // Remembering the last frame's state records a warning once, when it appears, and not on
        // each frame it stays up.
        warned = p.warningShown();
        // The attack state lasts many frames, so only a start more than 2 s after the previous one
        // counts as new.
        if (p.robotAttacking() && (attacks.empty() || p.sinceStart() - attacks.back().windUpAt > 2))
            attacks.push_back({p.sinceStart(), p.robotState() == "PunchLeftRight"});
        if (!p.bout->gameEnded) {
            EXPECT_LT(p.sinceStart(), 63 + kSlack) << "the bout lasts 63 s";
        }
        if (p.sinceStart() < 62.9) {
            EXPECT_FALSE(p.bout->gameEnded) << "at " << p.sinceStart();
        }
        p.step();
    }
    const double expected[] = {10, 22.5, 35, 47.5, 60};
    ASSERT_EQ(warnings.size(), std::size(expected));
    ASSERT_EQ(attacks.size(), std::size(expected));
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        EXPECT_NEAR(warnings[i], expected[i], kSlack) << "warning " << i;
        EXPECT_NEAR(attacks[i].windUpAt + 0.5, expected[i] + 2.5, kSlack) << "punch " << i << " lands";
    }
    EXPECT_TRUE(p.bout->gameEnded);
    // This field counts down: it stands at 5 before the first attack and reaches 0 once all five
    // have started.
    EXPECT_EQ(p.bout->robotHitCount, 0);
    // Despite its name this drops with each knock-down, so a full 5 means that no blow got
    // through.
    EXPECT_EQ(p.bout->dodgedHits, 5) << "nothing landed";
    EXPECT_FLOAT_EQ(p.playerBar(), 1.f);
    EXPECT_TRUE(p.outroNamed("OutroLost(Clone)")) << "the robot still stands: lost";
}

TEST(PracticeMachine, ALandedLeftRightDelaysEveryLaterAttackByFourTenthsOfASecond) {
    Practice p;
    std::vector<Attack> attacks;
    Attack a{};
    // Dodge the double punches only, so the left-rights land and the bout lives long enough.
    while (!p.bout->gameEnded && p.nextAttack(a)) {
        attacks.push_back(a);
        // The double punch is avoided without a knock-down, which keeps the bout going;
        // left-rights are taken on purpose because a landed one causes the delay being measured.
        if (!a.leftRight) p.bout->DodgeMove();
        p.pastAttack();
        p.bout->DodgeEnd();
    }
    ASSERT_GE(attacks.size(), 3u);
    bool sawLeftRight = false, sawDouble = false;
    // i + 1 < size leaves out the last attack, which has no successor to measure a gap to.
    for (std::size_t i = 0; i + 1 < attacks.size(); ++i) {
        sawLeftRight |= attacks[i].leftRight;
        sawDouble |= !attacks[i].leftRight;
        const double gap = attacks[i + 1].windUpAt - attacks[i].windUpAt;
        // The normal gap is 12.5 s, and a landed left-right makes it 12.9 s. As each gap is
        // measured from the attack before it, the delays add up over the bout.
        EXPECT_NEAR(gap, 12.5 + (attacks[i].leftRight ? 0.4 : 0.0), kSlack) << "after attack " << i;
    }
    EXPECT_TRUE(sawLeftRight && sawDouble) << "the seed draws both punches";
}

TEST(PracticeMachine, ThreeKnockDownsLeaveTheBarAtAHundredthAndLoseTheBoutAboutThreeSecondsLater) {
    Practice p;
    // Nobody dodges here, so each attack knocks the player down, and three of them take the
    // counter from 5 to 2.
    ASSERT_TRUE(p.stepUntil([&] { return p.bout->dodgedHits == 2; }, 60));
    const double third = p.sinceStart();
    EXPECT_FALSE(p.bout->playerStanding);
    EXPECT_EQ(p.bout->pAnimator->currentStateName(), "knockdown");
    ASSERT_TRUE(p.stepUntil([&] { return p.bout->gameEnded; }, 5));
    EXPECT_NEAR(p.sinceStart() - third, 3.1, kSlack);
    // Each knock-down takes 0.33 from the bar: 1 - 3 * 0.33 = 0.01, so the bar is not quite empty
    // when the bout is lost.
    EXPECT_NEAR(p.playerBar(), 0.01f, 1e-5f);
    EXPECT_NEAR(p.bout->damagebarAfter->fillAmount(), 0.01f, 1e-5f) << "the trail sits on the bar";
    EXPECT_FALSE(p.bout->dodge->get<engine::Button>()->interactable);
    EXPECT_TRUE(p.outroNamed("OutroLost(Clone)"));
    EXPECT_FALSE(p.outroNamed("OutroWon(Clone)"));

    // The lost outro runs 4.2 s, then one summary pays score + 1 at one coin a point.
    p.advance(4.1);
    EXPECT_FALSE(p.bout->summary());
    p.advance(0.2);
    ASSERT_TRUE(p.summaryScreen());
    EXPECT_EQ(p.summaryScreen()->score, 0);
    EXPECT_EQ(p.summaryScreen()->scoreHandler, 1);
    EXPECT_EQ(p.summaryScreen()->plainAmount(), 1);
    EXPECT_FALSE(p.bout->gameMenu->activeSelf());
    EXPECT_EQ(p.bout->summary()->parent(), p.bout->loadingMenu->parent());
    const auto first = p.bout->summary();
    // Both ends are called again on a finished bout. The same handle afterwards shows that neither
    // put up another summary or replaced the first.
    p.bout->OnGameWon();
    p.bout->OnGameEnd();
    EXPECT_EQ(p.bout->summary(), first) << "never a second summary";
    p.advance(1.0);
    EXPECT_FALSE(p.outroNamed("OutroLost(Clone)")) << "the outro goes 5 s after it began";
}

// 7 - 10 would be -3 and is held at 0, 25 drops to 15, and 10 lands exactly on 0.
TEST(PracticeMachine, AKnockDownCostsTenPointsButTheScoreNeverDropsBelowNothing) {
    const struct {
        int before, after;
    } cases[] = {{7, 0}, {25, 15}, {10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Practice p;
        for (int i = 0; i < c.before; ++i) p.bout->addScore();
        p.bout->DeductScore();
        EXPECT_EQ(p.bout->score, c.before) << "the points go once the bar has moved";
        // The points go about a second after the call, together with the dodge lock, so the score
        // is read just after that moment.
        p.advance(1.05);
        EXPECT_EQ(p.bout->score, c.after);
        EXPECT_EQ(p.bout->scoreText->text, std::to_string(c.after));
        EXPECT_FALSE(p.bout->dodge->get<engine::Button>()->interactable) << "dodge locked";
        p.advance(2.5);
        EXPECT_TRUE(p.bout->dodge->get<engine::Button>()->interactable) << "and back 2.5 s later";
    }
}

// The counts sit on both sides of each limit: 149 and 150 strikes for the 0.55 mark, 166 and 167
// for the breaking effect, 332 and 333 for the fall. The loops carry on from the count reached so
// far, so `i` is always the number of strikes already made.
TEST(PracticeMachine, TheRobotIsDamagedAfterOneFiftyStrikesBreaksAfterOneSixtySevenAndFallsAtTheThreeThirtyThird) {
    Practice p;
    const auto& breaking = p.bout->effects[PracticeWithMachineListener::kBreakingEffect];
    ASSERT_TRUE(breaking);
    for (int i = 0; i < 149; ++i) p.bout->addScore();
    // The bar is widened to double for the comparison. The float nearest to 0.55 is slightly above
    // it, so a bar at exactly that value would not count as below.
    EXPECT_GE(static_cast<double>(p.robotBar()), 0.55);
    p.bout->addScore();
    EXPECT_LT(static_cast<double>(p.robotBar()), 0.55);
    for (int i = 150; i < 166; ++i) p.bout->addScore();
    EXPECT_FALSE(breaking->isPlaying());
    p.bout->addScore();
    EXPECT_TRUE(breaking->isPlaying()) << "167 strikes";
    for (int i = 167; i < 332; ++i) p.bout->addScore();
    EXPECT_FALSE(p.bout->gameEnded);
    p.bout->addScore();
    EXPECT_TRUE(p.bout->gameEnded);
    EXPECT_EQ(p.robotBar(), 0.f);
    EXPECT_EQ(p.bout->score, 333);
    EXPECT_TRUE(p.outroNamed("OutroWon(Clone)"));
    p.advance(3.25);
    ASSERT_TRUE(p.summaryScreen()) << "the won outro runs 3.2 s";
    EXPECT_EQ(p.summaryScreen()->plainAmount(), 334);
}

TEST(PracticeMachine, TheAttackLoopAddsADamagedRobotEffectOnEveryPassOnceTheBarIsBelowFiftyFivePercent) {
    Practice p;
    p.bout->DodgeMove();
    // 150 strikes bring the bar just under 0.55, the level at which the attack loop starts adding
    // effects.
    for (int i = 0; i < 150; ++i) p.bout->addScore();
    const auto before = p.bout->robotEffect;
    Attack a{};
    ASSERT_TRUE(p.nextAttack(a));
    p.pastAttack();
    const auto first = p.bout->robotEffect;
    // robotEffect is replaced on each pass by the copy just made, so comparing it with the handle
    // kept from before shows that a pass has added one.
    EXPECT_NE(first, before);
    EXPECT_EQ(first->parent(), p.root);
    EXPECT_EQ(first->localPosition(), (engine::Vec3{2.5f, 10.f, 0.f}));
    ASSERT_TRUE(p.nextAttack(a));
    p.pastAttack();
    EXPECT_NE(p.bout->robotEffect, first) << "another copy, of the copy";
}

// In the table each button uses the effect one below its own number, and only the left strike
// scores late, at 0.42 s. Each strike is checked 0.05 s before and 0.05 s after its time, with a
// new bout for each, so that no robot reaction carries over.
TEST(PracticeMachine, StrikesFollowTheirTableAndAreRefusedWhileDownDodgingInTheRobotsSpanOrAfterTheEnd) {
    const struct {
        int button;
        const char* robotState;
        int effect;
        double scoredAfter;
        const char* sound;
    } strikes[] = {{1, "PMMidHit", 0, 0.2, "robot_hit"},
                   {2, "PMLeftHit", 1, 0.42, "robot_hit_2"},
                   {3, "PMRightHit", 2, 0.2, "robot_hit_2"},
                   {4, "PMLowHit", 3, 0.2, "robot_hit"}};
    for (const auto& s : strikes) {
        SCOPED_TRACE(s.button);
        Practice p;
        p.bout->PlayAnimation(s.button);
        p.advance(s.scoredAfter - kSlack);
        EXPECT_EQ(p.bout->score, 0);
        p.advance(2 * kSlack);
        EXPECT_EQ(p.bout->score, 1);
        EXPECT_EQ(p.robotState(), s.robotState);
        EXPECT_FALSE(p.bout->rAnimator->getBool("Idle"));
        EXPECT_TRUE(p.bout->effects[static_cast<std::size_t>(s.effect)]->isPlaying());
        EXPECT_EQ(p.bout->audioSource1->clip.name, s.sound);
        EXPECT_TRUE(p.root->findChild("GamePanel")->findChild("Coin(Clone)")) << "a coin pops";
    }

    Practice p;
    // Waits 0.5 s before comparing, longer than the slowest strike's 0.42 s, so a strike that was
    // accepted would show in the score.
    const auto refused = [&](const char* why, int button) {
        const int before = p.bout->score;
        p.bout->PlayAnimation(button);
        p.advance(0.5);
        EXPECT_EQ(p.bout->score, before) << why;
    };
    refused("no such button", 5);
    p.bout->PlayAnimation(3);
    // The right strike has scored by now, at 0.2 s, but the robot is still in its reaction and not
    // back at idle.
    p.advance(0.25);
    refused("the middle strike waits for the robot's idle", 1);
    p.advance(0.5);
    EXPECT_TRUE(p.bout->rAnimator->getBool("Idle")) << "back at its idle";
    p.bout->DodgeMove();
    refused("dodging", 2);
    p.bout->DodgeEnd();
    p.bout->playerStanding = false;
    refused("down", 4);
    p.bout->playerStanding = true;

    // A strike whose robot turns to attack before it reacts is dropped then.
    p.bout->PlayAnimation(4);
    // The attack state is entered before the low strike's 0.2 s are over. robotHit is already set
    // without a frame in between, and it stays set until the state is left.
    p.bout->rAnimator->play("DoublePunch");
    EXPECT_TRUE(p.bout->robotHit);
    refused("in the robot's span", 2);
    p.pastAttack();
    EXPECT_FALSE(p.bout->robotHit) << "the span ends with the attack state";
    // The one point comes from the right strike; none of the refused or dropped presses added to
    // it.
    EXPECT_EQ(p.bout->score, 1) << "the strike pressed just before the span was dropped too";

    p.bout->OnGameEnd();
    refused("after the end", 3);
}

// The blows land from about 0.5 s after the wind-up and are over within 1 s. The first left-right
// is dodged for that full second; in the second the dodge ends at 0.3 s, before the first blow.
// Double punches are dodged and passed over so they do not spoil the bar.
TEST(PracticeMachine, HoldingDodgeThroughTheLeftRightAvoidsBothBlowsAndLettingGoEarlyAvoidsNeither) {
    Practice p;
    Attack a{};
    bool held = false, released = false;
    while (!(held && released) && !p.bout->gameEnded && p.nextAttack(a)) {
        const float bar = p.playerBar();
        if (!a.leftRight) {
            p.bout->DodgeMove();
            p.pastAttack();
            p.bout->DodgeEnd();
            continue;
        }
        p.bout->DodgeMove();
        if (!held) {
            p.advance(1.0);
            EXPECT_FLOAT_EQ(p.playerBar(), bar) << "held through both blows";
            EXPECT_TRUE(p.bout->playerStanding);
            held = true;
        } else {
            p.advance(0.3);
            p.bout->DodgeEnd();
            p.advance(0.7);
            // Two blows land but the bar loses 0.33 only once, because together they count as one
            // knock-down.
            EXPECT_NEAR(p.playerBar(), bar - 0.33f, 1e-5f) << "let go before the punch: both land, one knock-down";
            EXPECT_FALSE(p.bout->playerStanding);
            released = true;
        }
        // Lets go after the held case too, so that the next attack does not start with the dodge
        // still on.
        p.bout->DodgeEnd();
        p.pastAttack();
    }
    EXPECT_TRUE(held && released) << "the seed draws two left-rights among the five";
}

// robotHitCount is the number of attacks still to start. With 1 left a dodge is only a dodge; with
// 0 left the same call ends the bout.
TEST(PracticeMachine, DodgingOnceTheLastAttackHasStartedGivesTheBoutUp) {
    Practice p;
    p.bout->robotHitCount = 1;
    p.bout->DodgeMove();
    EXPECT_FALSE(p.bout->gameEnded);
    p.bout->DodgeEnd();
    p.bout->robotHitCount = 0;
    p.bout->DodgeMove();
    EXPECT_TRUE(p.bout->gameEnded);
}

TEST(PracticeMachine, EverySecondPauseHidesTheStandardBannerAndAPauseFreezesTheBout) {
    Practice p;
    // The count is static and outlives a bout, so an odd number left by an earlier test would swap
    // which pauses hide the banner.
    game::GameConstants::pauseAdCount = 0;
    const auto ads = game::AdController::instance;
    ASSERT_TRUE(ads);
    const bool hidden[] = {false, true, false, true};
    for (bool expectHidden : hidden) {
        // Shown again before each pause, since the pause before may have hidden it and the check
        // would then say nothing.
        ads->isBannerAdShowing = true;
        p.bout->PauseGame();
        EXPECT_TRUE(p.bout->pauseMenu->activeSelf());
        EXPECT_EQ(p.eng().clock().timeScale(), 0.0);
        EXPECT_EQ(ads->isBannerAdShowing, !expectHidden);
        p.bout->Resume();
        EXPECT_FALSE(p.bout->pauseMenu->activeSelf());
        EXPECT_EQ(p.eng().clock().timeScale(), 1.0);
    }

    p.bout->DodgeMove();
    p.bout->PauseGame();
    EXPECT_FALSE(p.bout->pAnimator->getBool("DodgeLoop")) << "a pause lets go of the dodge";
    EXPECT_TRUE(p.bout->pAnimator->getBool("DodgeEnd"));
    // 80 s of frames is more than a whole 63 s bout. With the time scale at 0 no attack may start,
    // so all five are still to come.
    p.advance(80);
    EXPECT_FALSE(p.bout->gameEnded) << "frozen while paused";
    EXPECT_EQ(p.bout->robotHitCount, 5);
    p.bout->Resume();
}

TEST(PracticeMachine, TheFirstFramesSetTheArenaTheBarsTheEffectsAndTheLoadingPanel) {
    Practice p;
    EXPECT_TRUE(p.bout->loadingMenu->activeSelf());
    EXPECT_FALSE(p.bout->gameMenu->activeSelf());
    EXPECT_EQ(p.bout->robot->parent(), p.root);
    EXPECT_EQ(p.bout->robot->localPosition(), (engine::Vec3{3.5f, 4.15f, 0.f}));
    ASSERT_TRUE(p.bout->player);
    EXPECT_EQ(p.bout->player->parent(), p.root);
    EXPECT_EQ(p.bout->player->localPosition(), (engine::Vec3{-3.5f, 0.f, 0.f}));
    EXPECT_EQ(p.bout->pAnimator->graph(), p.bout->playerAnimator);
    EXPECT_EQ(p.bout->pAnimator->currentStateName(), "Idle");
    EXPECT_EQ(p.bout->camera->localPosition(), (engine::Vec3{-12.5f, 7.f, -7.f}));
    // The first seven effects hang under their own hit points, and the eighth is checked
    // separately at a fixed place.
    for (std::size_t i = 0; i < 7; ++i) {
        ASSERT_TRUE(p.bout->effects[i]) << i;
        EXPECT_EQ(p.bout->effects[i]->object().parent(), p.bout->hit[i]);
    }
    EXPECT_EQ(p.bout->effects[7]->object().localPosition(), (engine::Vec3{2.75f, 8.f, 0.f}));
    EXPECT_GE(p.bout->waitTime, 0);
    EXPECT_LE(p.bout->waitTime, 2);
    EXPECT_EQ(p.bout->playerAvatar->sprite, "CharacterAvatar/" + std::to_string(game::GameConstants::getCurrentPlayer() + 1));
    EXPECT_EQ(p.bout->playerName->text, game::GameConstants::getPlayerName());
    p.advance(3.0);
    // stoi reads the leading digits and stops at the percent sign. A wait of 0.06 s is 3.6 frames
    // and so takes 4, about 0.067 s, which gives around 45 after 3 s.
    const int shown = std::stoi(p.bout->loadingText->text);
    // One per cent every 0.06 s, each step ending on the first frame past it.
    EXPECT_GE(shown, 40);
    EXPECT_LE(shown, 50);
    // 100 steps of about 0.067 s take some 6.7 s, so after 7.1 s in all the panel must have given
    // way to the game.
    p.advance(4.1);
    EXPECT_FALSE(p.bout->loadingMenu->activeSelf());
    EXPECT_TRUE(p.bout->gameMenu->activeSelf());
    EXPECT_EQ(p.bout->loadingText->text, "100 %");
}

TEST(PracticeMachine, TheOutroIsHeardOnlyWhenTheStoredSoundSwitchIsOneAndAMissingKeyMeansOff) {
    const struct {
        const char* stored;
        float volume;
    } cases[] = {{nullptr, 0.f}, {"0", 0.f}, {"1", 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        Practice p;
        // The key is changed with the bout already running, so the switch must be read when the
        // outro starts and not when the bout opens.
        if (c.stored) p.eng().store().setInt("soundEnabled", std::stoi(c.stored));
        else p.eng().store().remove("soundEnabled");
        p.bout->OnGameEnd();
        const auto outro = p.outroNamed("OutroLost(Clone)");
        ASSERT_TRUE(outro);
        EXPECT_EQ(outro->get<engine::SoundPlayer>()->volume, c.volume);
    }
}

TEST(PracticeMachine, HomeLeavesForTheMainMenuAndDestroyOpensItToo) {
    for (const char* op : {"GoToMainMenu", "Destroy"}) {
        SCOPED_TRACE(op);
        Practice p;
        // Paused first, so that the time scale is 0 and going home has to put it back to 1.
        p.bout->PauseGame();
        p.bout->callOperation(op);
        p.step();
        EXPECT_FALSE(p.root);
        EXPECT_TRUE(p.eng().find("MainMenu(Clone)"));
        if (std::string(op) == "GoToMainMenu") {
            EXPECT_EQ(p.eng().clock().timeScale(), 1.0);
        }
        // Puts the clock back to normal speed after the Destroy case, where the time scale is not
        // checked.
        p.eng().clock().setTimeScale(1);
    }
}

} // namespace
