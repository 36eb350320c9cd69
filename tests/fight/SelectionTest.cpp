// The character screen on the bridge's template copy: player 1 is always the current fighter, the
// opponent comes second, the models stand where the menus expect them, and a closed copy takes
// nothing more.
#include <gtest/gtest.h>

#include <cmath>

#include "FightTestWorld.hpp"
#include "fight/DefaultCharacterSelectionScreen.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/ClipPlayer.hpp"

namespace {

using fightkit::FightFramework;
using fightkit::MatchMode;
using game::DefaultCharacterSelectionScreen;

// Every test here gets a fresh MenuWorld and the character screen of its bridge. The player-1
// choice is fixed to stored index 2 while the tests pass other indices such as 7 or 0, so a screen
// that took the passed index for player 1 would be caught.
class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stored fighter and the match mode are set before the screen is fetched, so the
        // screen finds both in place from its first use.
        world.store().setInt("CurrentPlayer", 2);
        FightFramework::matchMode = MatchMode::MapMode;
        screen = world.bridge()->characterScreen().as<DefaultCharacterSelectionScreen>();
        ASSERT_TRUE(screen);
    }
    const fightkit::FightConfig& config() const { return FightFramework::fightConfig; }
    // Reads one flag of a HUD marker's animator; the marker's visible state is judged by
    // "IsHidden" and "IsSelected" rather than by its drawing.
    bool marker(const engine::Handle<engine::Animator>& m, const char* flag) const { return m->getBool(flag); }

    fight_test::MenuWorld world;
    engine::Handle<DefaultCharacterSelectionScreen> screen;
};

TEST_F(SelectionTest, TheFirstChoiceIsAlwaysTheCurrentFighterAndTheSecondTheOpponent) {
    // The 7 has no effect on this first call: player 1 becomes characters.at(2), and the
    // opponent's side stays null until the second call.
    screen->TrySelectCharacter(7);
    EXPECT_EQ(config().player1Character, config().characters.at(2));
    EXPECT_FALSE(config().player2Character);
    EXPECT_FALSE(marker(screen->hudPlayer1, "IsHidden"));
    EXPECT_TRUE(marker(screen->hudPlayer1, "IsSelected"));
    EXPECT_TRUE(marker(screen->hudBothPlayers, "IsHidden"));

    // The same index now counts, because player 1 is filled: it is looked up in opponents, not in
    // characters, and the choice closes the screen.
    screen->TrySelectCharacter(7);
    EXPECT_EQ(config().player2Character, config().opponents.at(7));
    EXPECT_TRUE(screen->closing);
    EXPECT_TRUE(marker(screen->hudPlayer2, "IsSelected"));

    // A closed copy takes no further choice or hover.
    const auto model = screen->modelPlayer2;
    // Index 9 differs from the chosen 7, so a call that got through would show in the configured
    // opponent, in the hover index or in the model handle.
    screen->TrySelectCharacter(9);
    screen->SetHoverIndex(2, 9);
    EXPECT_EQ(config().player2Character, config().opponents.at(7));
    EXPECT_EQ(screen->p2HoverIndex, 7);
    EXPECT_EQ(screen->modelPlayer2, model);
}

// Here two identical calls fill player 1 and stop there, where the same pair in map mode also sets
// the opponent.
TEST_F(SelectionTest, InStoryModeOneIndexNeverChoosesTheOpponent) {
    FightFramework::matchMode = MatchMode::StoryMode;
    screen->TrySelectCharacter(7);
    screen->TrySelectCharacter(7);
    EXPECT_EQ(config().player1Character, config().characters.at(2));
    EXPECT_FALSE(config().player2Character);
}

TEST_F(SelectionTest, TheModelsStandOnTheMenuStands) {
    // enemyIndex is set before selectEnemy, which takes the opponent from it, and player 1 goes
    // first because the screen fills that side first.
    world.bridge()->enemyIndex = 6;
    world.bridge()->selectMyPlayer();
    world.bridge()->selectEnemy();

    auto mine = world.engine().findWithTag("Player1");
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine, screen->modelPlayer1);
    // Player 1's model has no parent, so its local position is also its world position. The
    // opponent's model hangs under the screen, so further down its world position is compared
    // instead.
    EXPECT_FALSE(mine->parent());
    EXPECT_EQ(mine->localPosition(), (engine::Vec3{-7.98f, 1.5f, -2.19f}));
    EXPECT_EQ(mine->localScale(), (engine::Vec3{1.6f, 1.6f, 1.6f}));
    EXPECT_NEAR(mine->localEulerAngles().y, 130.f, 0.01f);
    auto animator = mine->get<engine::Animator>();
    ASSERT_TRUE(animator);
    // The two sides use different animator states, State2 for player 1 and State3 for the
    // opponent, and each must hold the selection clip of its own fighter.
    EXPECT_EQ(animator->currentStateName(), "State2");
    EXPECT_EQ(animator->currentClip()->name, config().characters.at(2)->selectionAnimation);

    auto theirs = screen->modelPlayer2;
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->parent(), screen->objectHandle());
    const engine::Vec3 at = theirs->position();
    EXPECT_NEAR(at.x, 3.45f, 1e-4f);
    EXPECT_NEAR(at.y, 1.13f, 1e-4f);
    EXPECT_NEAR(at.z, -0.9f, 1e-4f);
    EXPECT_EQ(theirs->get<engine::Animator>()->currentStateName(), "State3");
    EXPECT_EQ(theirs->get<engine::Animator>()->currentClip()->name, config().opponents.at(6)->selectionAnimation);
}

TEST_F(SelectionTest, ALegacyOpponentIsMirroredAndLoopsItsIdle) {
    // A reference into the shared config: the type has to change before index 6 is chosen, so that
    // the choice already sees a legacy fighter.
    auto& opponent = *config().opponents.at(6);
    opponent.animationType = fightkit::FighterAnimationType::Legacy;
    screen->TrySelectCharacter(0);
    screen->TrySelectCharacter(6);
    auto theirs = screen->modelPlayer2;
    ASSERT_TRUE(theirs);
    // A negative x scale is what mirrors the model.
    EXPECT_LT(theirs->localScale().x, 0.f);
    auto clips = theirs->get<engine::ClipPlayer>();
    ASSERT_TRUE(clips);
    EXPECT_TRUE(clips->isPlaying("Idle"));
}

TEST_F(SelectionTest, AHoverAtTheEndOfTheShorterListChangesNothing) {
    screen->TrySelectCharacter(0);
    screen->SetHoverIndex(2, 4);
    const auto model = screen->modelPlayer2;
    ASSERT_TRUE(model);
    // The first index outside the shorter list. With lists of 12 and 10 it would be 10, still
    // valid in the longer one, so a bound check against that one alone would let it through.
    const int past = static_cast<int>(std::min(screen->selectableOpponents.size(), screen->opponnents.size()));
    screen->SetHoverIndex(2, past);
    EXPECT_EQ(screen->p2HoverIndex, 4);
    EXPECT_EQ(screen->modelPlayer2, model);
    // Equal handles alone don't show that the model still exists, so the handle is also tested by
    // itself.
    EXPECT_TRUE(model);
}

TEST_F(SelectionTest, AFreshCopyClearsTheLastFightsChoice) {
    screen->TrySelectCharacter(0);
    screen->TrySelectCharacter(4);
    // Both sides must be filled first, or the null checks after the screen change would prove
    // nothing.
    ASSERT_TRUE(config().player1Character && config().player2Character);
    world.bridge()->GoToMapModeScreen();
    world.frames(2);
    EXPECT_FALSE(config().player1Character);
    EXPECT_FALSE(config().player2Character);
    // The old copy is gone as well, so code that keeps a handle to it has to test the handle
    // before use.
    EXPECT_FALSE(screen);
}

TEST_F(SelectionTest, ShownAsAFullScreenItHoversTheDefaultsAndListsThePortraits) {
    FightFramework::fightConfig.screenOptions.fighterSelectScreen = game::FightBridgeScript::kTemplatePath;
    FightFramework::ShowFighterSelectScreen();
    auto shown = FightFramework::currentScreen.as<DefaultCharacterSelectionScreen>();
    ASSERT_TRUE(shown);
    // The opponent's default hover is the last index, size minus one, while player 1's is the
    // stored 2.
    const int last = static_cast<int>(shown->selectableCharacters.size()) - 1;
    EXPECT_EQ(shown->p1HoverIndex, 2);
    EXPECT_EQ(shown->p2HoverIndex, last);
    EXPECT_EQ(shown->characterButtonsWhiteList.size(), shown->selectableCharacters.size());
    ASSERT_TRUE(shown->modelPlayer2);
    // A portrait chooses for the open side, which is still the current fighter's.
    ASSERT_EQ(shown->characterButtonsWhiteList.at(5)->click(), engine::ClickResult::Clicked);
    // Portrait 5 was clicked, yet player 1 is still fighter 2: a click follows the same rule as a
    // direct choice.
    EXPECT_EQ(config().player1Character, config().characters.at(2));
    FightFramework::HideFightScreen(FightFramework::currentScreen);
    // Hiding the screen must also remove both models; player 1's stands outside the screen's
    // object tree, so it would not go with its parent.
    EXPECT_FALSE(shown->modelPlayer1);
    EXPECT_FALSE(shown->modelPlayer2);
}

} // namespace
