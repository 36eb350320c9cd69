// The endless run's screens opened from their templates in the menu scene: the end dialog's
// multiplier bands and the warm-up break between fights.
#include <gtest/gtest.h>

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "fight/InfiniteEndDialog.hpp"
#include "fight/MiniWarmUpMenuListener.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using game::GameConstants;
using game::InfiniteEndDialog;
using game::MiniWarmUpMenuListener;

// One pointer position and the multiplier expected there; the values at the foot of this test sit
// close to the band edges.
struct BandCase {
    float x;
    int multiplier;
};

class InfiniteEndBands : public ::testing::TestWithParam<BandCase> {};

// The pointer where the ad claim stops it decides what the paid ad multiplies.
TEST_P(InfiniteEndBands, TheAdClaimTakesTheBandUnderThePointerAndThePaidAdPaysIt) {
    testing_support::TestGame game;
    game.startToMenu();
    // The win count is set before the dialog is spawned. With two wins the base reward is 30
    // coins, so a multiplier of 3 pays 90.
    GameConstants::Totalwins = 2;
    auto dialog = game.engine().spawn(InfiniteEndDialog::kTemplatePath)->get<InfiniteEndDialog>();
    game.engine().step();
    // Only x is replaced. No frame runs between placing the pointer and the claim, so the dialog
    // reads exactly the row's position.
    auto p = dialog->rewardPointer->localPosition();
    p.x = GetParam().x;
    dialog->rewardPointer->setLocalPosition(p);
    dialog->OnClaim2x();
    EXPECT_EQ(dialog->chosenMultiplier(), GetParam().multiplier);
    const int before = GameConstants::getCoins();
    dialog->AfterAd();
    EXPECT_EQ(GameConstants::getCoins(), before + 30 * GetParam().multiplier);
    dialog->OnClaim();
    EXPECT_EQ(GameConstants::getCoins(), before + 30 * GetParam().multiplier) << "one payout only";
}

// The edges are not treated alike: -57.65628 still pays 4 while 71.82867 already pays 3, and
// -176.7013 still pays 3 while 176.7013 already pays 2. A lower edge belongs to the inner band, an
// upper edge to the outer one.
INSTANTIATE_TEST_SUITE_P(Bands, InfiniteEndBands,
                         ::testing::Values(BandCase{0.f, 4}, BandCase{-57.65628f, 4}, BandCase{71.8f, 4},
                                           BandCase{71.82867f, 3}, BandCase{-57.7f, 3}, BandCase{-176.7013f, 3},
                                           BandCase{176.7f, 3}, BandCase{176.7013f, 2}, BandCase{-176.8f, 2},
                                           BandCase{-230.f, 2}));

class WarmUpBreak : public ::testing::Test {
protected:
    // The function returns void because the ASSERT macros inside it need that. They end only this
    // function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void open(int wins, bool withPad) {
        game.startToMenu();
        ASSERT_TRUE(game::FightBridgeScript::bInstance);
        // This index picks the model that warms up, which is why the first test expects the name
        // "4(Clone)".
        game::FightBridgeScript::bInstance->enemyIndex = 4;
        GameConstants::Totalwins = wins;
        if (withPad) {
            pad = game.engine().createObject("Pad");
            pad->setTag("GameController");
        }
        counter = game.engine().createObject("Wins");
        counter->setTag(MiniWarmUpMenuListener::kWinCounterTag);
        // Pad and counter must exist with their tags before the spawn. The root and the break
        // object are kept apart because the break ends first and the root stays for a while.
        root = game.engine().spawn(MiniWarmUpMenuListener::kTemplatePath);
        ASSERT_TRUE(root);
        breakObject = root->findChild("MiniWarmUpMenu");
        ASSERT_TRUE(breakObject);
        game.engine().step();
    }
    // The component lives on the break object, so this may be called only while the break lasts.
    // Tests that look at the model afterwards keep its handle.
    engine::Handle<MiniWarmUpMenuListener> listener() { return breakObject->get<MiniWarmUpMenuListener>(); }
    double timeScale() { return game.engine().clock().timeScale(); }

    testing_support::TestGame game;
    engine::Handle<engine::Object> pad, counter, root, breakObject;
};

TEST_F(WarmUpBreak, AfterAWinThatIsNoThirdTheModelWarmsUpAndTheBreakEndsByItself) {
    ASSERT_NO_FATAL_FAILURE(open(4, true));
    EXPECT_FALSE(counter->activeSelf());
    EXPECT_FALSE(listener()->ResumeButton->activeSelf());
    game.engine().advance(0.35);
    const auto model = listener()->Player;
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), "4(Clone)");
    EXPECT_EQ(model->get<engine::Animator>()->currentStateName(), "Entry");
    EXPECT_FALSE(pad->activeSelf());
    game.engine().advance(0.9);
    EXPECT_NEAR(model->position().y, 0.f, 1e-3) << "dropped onto the ground";
    // The steps add up to 0.35 + 0.9 + 3.2 = 4.45 s, just past the model's arrival plus 4 s.
    game.engine().advance(3.2);
    EXPECT_FALSE(breakObject) << "the break takes itself away 4 s after the model came";
    EXPECT_FALSE(model);
    EXPECT_TRUE(root) << "the scene around it stays";
    EXPECT_TRUE(pad->activeSelf());
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_DOUBLE_EQ(timeScale(), 1.0);
    game.engine().advance(6.5);
    EXPECT_FALSE(root) << "the scene goes when the next fight starts";
}

TEST_F(WarmUpBreak, AfterTheThirdWinTheGameStopsUntilResume) {
    ASSERT_NO_FATAL_FAILURE(open(3, true));
    game.engine().advance(0.3 + 3.6);
    EXPECT_DOUBLE_EQ(timeScale(), 0.0);
    EXPECT_TRUE(listener()->ResumeButton->activeSelf());
    // With the time scale at 0 the break's own end does not come, however many frames run, so only
    // the button can finish it.
    game.engine().advance(20);
    ASSERT_TRUE(breakObject) << "it waits for the player";
    const auto model = listener()->Player;
    ASSERT_EQ(game.run("click ResumeButton"), "ok");
    game.engine().step();
    EXPECT_DOUBLE_EQ(timeScale(), 1.0);
    EXPECT_FALSE(breakObject);
    EXPECT_FALSE(model);
    EXPECT_TRUE(pad->activeSelf());
}

TEST_F(WarmUpBreak, WithoutAPadTheBreakStillRunsAndEnds) {
    // Five wins is no multiple of three, so the break ends by itself, again after 0.35 + 4.1 =
    // 4.45 s, with no object tagged as the pad.
    ASSERT_NO_FATAL_FAILURE(open(5, false));
    game.engine().advance(0.35);
    EXPECT_TRUE(listener()->Player);
    game.engine().advance(4.1);
    EXPECT_FALSE(breakObject);
    EXPECT_TRUE(counter->activeSelf());
}

} // namespace
