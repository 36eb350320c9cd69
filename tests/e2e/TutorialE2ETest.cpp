// A fresh install's first fight: the opening scene sets up the tutorial fight by itself, and the
// player goes through the lesson with the pad (joystick, three attacks, block, combo), gets every
// control back, wins, and is sent to the profile menu with the first-use report done.
#include <gtest/gtest.h>

#include <string>

#include "fight/TutorialManager.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "state/GameConstants.hpp"
#include "support/DriverDialogue.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;

const std::string kHud = "BattleGUI(Clone)";
const std::string kButtons = kHud + "/ControlPad/Buttons/";
const std::string kJoystick = kHud + "/ControlPad/JoyStick";
std::string caption(int i) { return kHud + "/HUD/Tutorial/tutText" + std::to_string(i); }

// Each line of a dialogue with the game and the first line it answers.
void play(testing_support::TestGame& game, const testing_support::Dialogue& dialogue) {
    for (const auto& [line, answer] : dialogue) ASSERT_EQ(game.run(line), answer) << line;
}

TEST(TutorialE2E, ANewPlayerLearnsTheControlsInTheFirstFightAndGoesOnToTheProfile) {
    testing_support::TestGame game;
    game.startToMenu(/*withOpening=*/true);
    EXPECT_EQ(game.run("get int FirstPlay"), "1");
    EXPECT_EQ(game.run("get int soundEnabled"), "1");

    ASSERT_TRUE(game.advanceUntil([] { return FightFramework::currentFight() != nullptr; }, 15.0));
    const fightkit::FightSimulation* fight = FightFramework::currentFight();
    EXPECT_EQ(fight->definition(1), FightFramework::fightConfig.characters.at(0));
    EXPECT_EQ(fight->definition(1)->lifePoints, 500);
    EXPECT_EQ(fight->definition(2)->lifePoints, 210);
    const int level = game::GameConstants::MapLevelNo;
    EXPECT_TRUE(level >= 2 && level <= 7) << level;
    EXPECT_EQ(fight->definition(2), FightFramework::fightConfig.opponents.at(
                                        static_cast<std::size_t>(game::GameConstants::OpponentsPairs.at(level - 1)[0])));
    EXPECT_EQ(FightFramework::matchMode, fightkit::MatchMode::MapMode);

    // Three seconds in, the joystick alone.
    ASSERT_TRUE(game::TutorialManager::share);
    play(game, {{"advance 2.8", "ok"}, {"text TutorialMsg", ""}, {"advance 0.3", "ok"}});
    play(game, {
        {"text TutorialMsg", "Move The JoyStick in All Direction "},
        {"active " + caption(0), "true"},
        {"active " + kJoystick, "true"},
        {"active " + kButtons + "HeavyPunch", "false"},
        {"active " + kButtons + "Punch", "false"},
        {"active " + kButtons + "Kick", "false"},
        {"active " + kButtons + "PowerCombo", "false"},
        {"active " + kButtons + "HeavyKick", "false"},
        {"active " + kButtons + "Block", "false"},
        {"active " + kHud + "/ControlPad/PauseBtn", "false"},
        {"text " + kHud + "/HUD/Timer", "99"},
    });

    // Walking up ends the joystick step; each attack button then ends its step, the guard the
    // block step, which fills the gauge for the combo.
    const testing_support::Dialogue lesson = {
        {"axis Horizontal 1", "ok"},
        {"advance 1.2", "ok"},
        {"axis Horizontal 0", "ok"},
        {"active " + caption(0), "false"},
        {"active " + caption(1), "true"},
        {"active " + kButtons + "HeavyPunch", "true"},
        {"active " + kJoystick, "false"},
        {"press P1Button3 0.1", "ok"},
        {"advance 1", "ok"},
        {"active " + caption(2), "true"},
        {"active " + kButtons + "HeavyPunch", "false"},
        {"active " + kButtons + "Kick", "true"},
        {"press P1Button4 0.1", "ok"},
        {"advance 1", "ok"},
        {"active " + caption(4), "true"},
        {"active " + kButtons + "Punch", "true"},
        {"press P1Button1 0.1", "ok"},
        {"advance 1", "ok"},
        {"active " + caption(7), "true"},
        {"active " + kButtons + "Block", "true"},
        {"press P1Button5 0.1", "ok"},
        {"advance 1", "ok"},
        {"active " + caption(7), "false"},
        {"active " + kButtons + "Block", "false"},
        {"active " + kButtons + "ComboButton/ComboButton1", "true"},
        {"active " + kButtons + "tutText5", "true"},
    };
    play(game, lesson);
    EXPECT_EQ(FightFramework::currentFight()->fighter(1).gauge, 450.f);
    EXPECT_FALSE(FightFramework::IsAiControlled(2));

    // The combo button casts the taught combo; five seconds on the opponent fights back, and a
    // second later every control is there again, the pad live.
    play(game, {{"press P1Button10 0.1", "ok"}});
    EXPECT_EQ(FightFramework::currentFight()->fighter(1).gauge, 0.f) << "the combo was cast";
    play(game, {{"active " + kButtons + "ComboButton/ComboButton1", "false"}, {"advance 4.8", "ok"}});
    EXPECT_FALSE(FightFramework::IsAiControlled(2));
    play(game, {{"advance 0.4", "ok"}});
    EXPECT_TRUE(FightFramework::IsAiControlled(2));
    play(game, {{"advance 1", "ok"}});
    for (const char* control : {"HeavyPunch", "Punch", "Kick", "PowerCombo", "HeavyKick", "Special", "Special2", "Block",
                                "Combo3"})
        EXPECT_EQ(game.run("active " + kButtons + control), "true") << control;
    EXPECT_EQ(game.run("active " + kJoystick), "true");
    EXPECT_EQ(game.run("active " + kHud + "/ControlPad/PauseBtn"), "true");
    EXPECT_EQ(game.run("text " + kHud + "/HUD/Timer"), "99") << "the clock never ran in the lesson";
    EXPECT_EQ(game.run("get int TutorialInputUsed"), "0");

    // The player wins the lesson and is sent to choose a fighter.
    play(game, {{"hit 2 1000", "ok"}});
    ASSERT_TRUE(game.advanceUntil([&] { return game.run("screens").find("PlayerProfileMenuDublicate") != std::string::npos; },
                                  10.0))
        << game.run("screens");
    EXPECT_EQ(game.run("fighters"), "no fight");
    EXPECT_EQ(game.run("get int TutorialInputUsed"), "1");
    EXPECT_FALSE(game::GameConstants::isfirstTime);
}

} // namespace
