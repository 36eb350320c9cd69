// The breakable-object meter game in its own scene: where the needle's reading falls, what each
// chop costs and breaks, the score label, the end of the budget and the one payout of its summary.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "minigames/BreakableObjectScript.hpp"
#include "minigames/MeterScript.hpp"
#include "minigames/PlayerM2Controller.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "../menus/MenusTestWorld.hpp"

namespace {

using engine::Handle;
using engine::Object;
using game::BreakableObjectScript;
using game::GameConstants;
using game::MeterScript;
using game::PlayerM2Controller;

// These tests drive the meter game through a loop of waiting, stopping the needle at a chosen
// reading and checking the result. A press takes its share of the player's `Health`, which is the
// budget for the whole game, and locks the meter at once; the damage reaches the object only
// later, so tests advance time before looking at it. Once the budget is spent the meter stays
// locked, and a summary offers a plain and a doubled payout of which only one can be taken. Coins
// and the match mode are static, so payouts are compared with a count read just before the claim.
constexpr float kUpright = 0.f;
constexpr float kGoodEdge = 0.03f;  // the first reading outside the perfect band
constexpr float kMissEdge = 0.176f; // the first reading outside the good band

// Holds the game scene and the handles the tests work with. Call `readyForTheNext` between
// presses: the meter is locked after each one, and a broken object has to be replaced first.
class MeterGame {
public:
    explicit MeterGame(const std::vector<std::string>& before = {}) : world(before) {
        // The frame that follows lets the scene start, after which `share` gives its player; the
        // meter is reached through that player.
        eng().loadScene(PlayerM2Controller::kSceneName);
        eng().step();
        player = PlayerM2Controller::share;
        meter = player->Meter;
    }
    engine::Engine& eng() { return world.eng(); }
    // Returns void because gtest's `ASSERT_` macros need it. A failure leaves only this helper,
    // and the calling test carries on.
    void advance(double seconds) { ASSERT_EQ(world.run("advance " + std::to_string(seconds)), "ok"); }

    // The needle stopped where its rotation's z reads `z`, and stop pressed.
    void stopAt(float z) {
        // The first component is chosen to keep the rotation at unit length: for z = 0.6 it is
        // 0.8. `z` must lie between -1 and 1, or the root is not a number.
        meter->Handle->setRotation(engine::Quat{std::sqrt(1.f - z * z), 0.f, 0.f, z});
        meter->GetValue();
    }
    // Waits for the stop button to come back with a whole object in place; false when it never does.
    bool readyForTheNext() {
        return world.game.advanceUntil(
            [&] {
                // Looked up anew on each check, since the object in place changes while waiting.
                // After a miss the same unbroken object counts; after a break only its replacement
                // does.
                const auto target = object();
                return !meter->locked() && target && !target->broken();
            },
            10);
    }
    // Gives an empty handle when nothing is in place, so callers can test the result before using
    // it.
    Handle<BreakableObjectScript> object() const {
        const auto current = player->currentObject();
        return current ? current->get<BreakableObjectScript>() : Handle<BreakableObjectScript>{};
    }
    bool stopInteractable() const { return meter->stopBtn->get<engine::Button>()->interactable; }
    std::string state() const { return player->animator->currentStateName(); }
    // The picture that stands for the object in place, as the window shows it.
    std::string view() const { return player->objectView->sprite; }

    // Declared first, so it is built before the handles and destroyed after them; the handles
    // refer to objects of its engine.
    menus_test::MenusWorld world;
    Handle<PlayerM2Controller> player;
    Handle<MeterScript> meter;
};

TEST(MeterGameNeedle, TheReadingIsTheSineOfHalfTheAngleAndBothBandsAreStrict) {
    using O = MeterScript::Outcome;
    // Pairs of readings sit just inside and exactly on each limit, with both signs: 0.0299 is
    // still perfect and 0.03 already good, 0.1759 is good and 0.176 a miss.
    const struct {
        float z;
        O outcome;
    } cases[] = {{kUpright, O::Perfect},  {0.0299f, O::Perfect},    {-0.0299f, O::Perfect}, {kGoodEdge, O::Good},
                 {-kGoodEdge, O::Good},   {0.1759f, O::Good},       {-0.1759f, O::Good},    {kMissEdge, O::Miss},
                 {-kMissEdge, O::Miss},   {0.3f, O::Miss}};
    for (const auto& c : cases) EXPECT_EQ(MeterScript::outcomeOf(c.z), c.outcome) << c.z;
    // In degrees: about 3.44 either side of upright is perfect, about 20.27 good.
    const auto at = [](float degrees) { return MeterScript::outcomeOf(engine::Quat::fromEulerDegrees({0, 0, degrees}).z); };
    // The reading is sin(angle / 2): 3.4 degrees gives about 0.0297 and 3.5 about 0.0305, on
    // either side of 0.03; 20.2 gives about 0.1754 and 20.3 about 0.1762, on either side of 0.176.
    EXPECT_EQ(at(3.4f), O::Perfect);
    EXPECT_EQ(at(-3.5f), O::Good);
    EXPECT_EQ(at(20.2f), O::Good);
    EXPECT_EQ(at(-20.3f), O::Miss);
}

TEST(MeterGameNeedle, ItSweepsBothWaysEaseInOutUntilStopAndSwingsAgainAfterTheLock) {
    MeterGame g;
    EXPECT_NEAR(g.meter->needleAngle(), -36.f, 0.5f);
    g.advance(1.5);
    EXPECT_NEAR(g.meter->needleAngle(), 0.f, 1.f) << "half the swing's time is half its way";
    g.advance(1.5);
    EXPECT_NEAR(g.meter->needleAngle(), 36.f, 0.5f);
    // A quarter of the 3 s way back. At constant speed the needle would have covered 18 of its 72
    // degrees and stand at 18; a slow start leaves it higher.
    g.advance(0.75);
    EXPECT_GT(g.meter->needleAngle(), 18.f) << "the way back starts slowly";
    g.meter->GetValue();
    const float stoppedAt = g.meter->needleAngle();
    // `rfind` with position 0 matches only at the very start, so this is a prefix test and the
    // value after it is free.
    EXPECT_EQ(g.meter->RotationText->text.rfind("Current Rotation", 0), 0u);
    EXPECT_FALSE(g.stopInteractable());
    // Still inside the 3 s lock, so the needle must not have moved; the next second takes it to
    // 3.5 s, past the lock.
    g.advance(2.5);
    EXPECT_FLOAT_EQ(g.meter->needleAngle(), stoppedAt);
    // The lock lasts the fighter's state at the press (idle, 1 s) and 2 s more.
    g.advance(1);
    EXPECT_TRUE(g.stopInteractable());
    EXPECT_FALSE(g.meter->Stopped);
    g.advance(0.5);
    EXPECT_NE(g.meter->needleAngle(), stoppedAt);
}

TEST(MeterGameChops, EachOutcomeCostsItsShareAndABudgetSpentLocksTheMeter) {
    MeterGame g;
    // Good and miss cost the same 25, so four presses use up 100. `Damage` reads 50 in every row,
    // so it is the animator state, "Punch" or "Damage", that tells the two outcomes apart.
    const struct {
        float z;
        int health;
        int damage;
        const char* state;
    } presses[] = {{kGoodEdge, 75, 50, "Punch"},
                   {-kGoodEdge, 50, 50, "Punch"},
                   {kMissEdge, 25, 50, "Damage"},
                   {-kMissEdge, 0, 50, "Damage"}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.z);
        // The first two presses are goods and together break the object, so the third has to wait
        // for a new one as well as for the lock.
        ASSERT_TRUE(g.readyForTheNext());
        g.stopAt(p.z);
        EXPECT_EQ(g.player->Health, p.health);
        EXPECT_EQ(g.player->Damage, p.damage);
        EXPECT_EQ(g.state(), p.state);
    }
    EXPECT_FALSE(g.player->pauseBtn->activeSelf());
    // Far longer than the lock of an ordinary press, so a meter still stopped here is held by the
    // spent budget.
    g.advance(10);
    EXPECT_TRUE(g.meter->Stopped);
    EXPECT_FALSE(g.stopInteractable());
    g.meter->GetValue();
    EXPECT_TRUE(g.meter->Stopped) << "a call reaches the locked button and does nothing";
    EXPECT_EQ(g.player->Health, 0);
}

TEST(MeterGameChops, OnePerfectBreaksTwoGoodsBreakAndEachNewObjectStartsWhole) {
    MeterGame g;
    EXPECT_EQ(g.player->ScoreText->text, "Score :0");
    ASSERT_TRUE(g.object());
    // Kept so that later checks follow this very object, even after another has taken its place.
    const auto first = g.object();
    EXPECT_EQ(first->crackAlpha(), 0);
    const std::string look = g.view();
    EXPECT_FALSE(look.empty());

    g.stopAt(kGoodEdge);
    // The press only starts the punch; the damage, the crack and the picture are checked once it
    // has had time to land.
    g.advance(1);
    EXPECT_EQ(first->Health, 50);
    EXPECT_FALSE(first->broken());
    EXPECT_EQ(first->crackAlpha(), 255);
    EXPECT_EQ(g.view(), look + "_cracked");
    // A cracked object scores nothing yet. The starting label has its space before the colon and
    // the updated one after it, and both are compared exactly.
    EXPECT_EQ(g.player->ScoreText->text, "Score :0");

    ASSERT_TRUE(g.readyForTheNext());
    // The other side of upright counts the same: the second 50 takes the object from 50 to 0 and
    // breaks it.
    g.stopAt(-kGoodEdge);
    g.advance(1);
    EXPECT_TRUE(first->broken());
    EXPECT_TRUE(first->object().child(1)->activeSelf()) << "the pieces show";
    EXPECT_EQ(g.view(), look + "_pieces");
    EXPECT_EQ(g.player->ScoreText->text, "Score: 1");

    ASSERT_TRUE(g.readyForTheNext());
    const auto second = g.object();
    // A handle turns false when its object is destroyed, which shows that the broken object was
    // removed and not reused.
    EXPECT_FALSE(first) << "the broken one went when the next was asked for";
    EXPECT_EQ(second->Health, 100);
    EXPECT_EQ(second->crackAlpha(), 0) << "the first object's crack is its own";
    EXPECT_FALSE(g.view().ends_with("_cracked") || g.view().ends_with("_pieces")) << g.view();
    // A single perfect does what took two goods, so the score goes from 1 to 2 with one press.
    g.stopAt(kUpright);
    g.advance(1);
    EXPECT_TRUE(second->broken());
    EXPECT_EQ(g.player->Score, 2);
}

TEST(MeterGameEnd, EightPerfectChopsAndTheNinthEndsBreakingItsObjectWithNothingAfter) {
    MeterGame g;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(g.readyForTheNext());
        g.stopAt(kUpright);
    }
    // Eight perfects bring a budget of 100 down to 4, which is 12 each. The remaining 4 is less
    // than another perfect costs, yet it still allows a ninth press.
    EXPECT_EQ(g.player->Health, 4);
    EXPECT_FALSE(g.player->gameOver());
    ASSERT_TRUE(g.readyForTheNext());
    const auto last = g.object();
    g.stopAt(kUpright);
    // The game is over at the press itself, a moment before the chop lands, so the end must not
    // cancel a chop under way.
    EXPECT_TRUE(g.player->gameOver());
    g.advance(1);
    EXPECT_TRUE(last->broken()) << "the chop that spends the budget still lands";
    EXPECT_EQ(g.player->Score, 9);
    // Time enough for a replacement to appear and for the summary to open; only the summary may.
    g.advance(8);
    EXPECT_TRUE(last) << "the broken object stays";
    EXPECT_EQ(g.player->currentObject(), last->objectHandle()) << "and nothing is spawned";
    EXPECT_EQ(g.player->SpawnPoint->childCount(), 1u);
    EXPECT_TRUE(g.player->GameOverMenu->activeSelf());
    EXPECT_EQ(g.player->summaryScore->text, "9");
    // Nine broken objects are worth 100, against 10 when none is broken, and the second offer is
    // twice the first.
    EXPECT_EQ(g.player->summaryCoin->text, "100");
    EXPECT_EQ(g.player->summaryCoin2X->text, "200");
}

// Four misses break nothing: the summary offers 10 and 20 and shows only once the last miss has
// played out and 4 s more have passed.
void missFourTimes(MeterGame& g) {
    // Four misses at 25 each spend the whole budget of 100 without breaking the object.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(g.readyForTheNext());
        g.stopAt(kMissEdge);
    }
}

TEST(MeterGameEnd, NothingBrokenOffersTenAndTwentyAfterTheLastStatePlaysOut) {
    MeterGame g;
    missFourTimes(g);
    ASSERT_TRUE(g.player->gameOver());
    // The menu is due at about 5.2 s: the check at 5.1 s must find it hidden and the one at 5.3 s
    // must find it open.
    g.advance(5.1);  // the miss's 1 s, 4 s more, then 0.2 s
    EXPECT_FALSE(g.player->GameOverMenu->activeSelf());
    g.advance(0.2);
    EXPECT_TRUE(g.player->GameOverMenu->activeSelf());
    EXPECT_EQ(g.player->summaryScore->text, "0");
    EXPECT_EQ(g.player->summaryCoin->text, "10");
    EXPECT_EQ(g.player->summaryCoin2X->text, "20");
}

TEST(MeterGameSummary, TheDoublePaysTwentyOnceAndNothingElsePaysAfterIt) {
    MeterGame g;
    missFourTimes(g);
    g.advance(6);
    // Read after the game has ended and before the claim, so the difference below is the payout
    // alone.
    const int coins = GameConstants::getCoins();
    g.player->WatchVideoAdsClicked();
    ASSERT_TRUE(game::PluginCallBacksManager::isWaitingForAd());
    // Gives the ad up to 10 s (40 x 0.25) and stops as soon as the wait is over.
    for (int i = 0; i < 40 && game::PluginCallBacksManager::isWaitingForAd(); ++i) g.advance(0.25);
    EXPECT_EQ(GameConstants::getCoins(), coins + 20);
    EXPECT_FALSE(g.player->claimBtn->get<engine::Button>()->interactable);
    EXPECT_FALSE(g.player->claim2xBtn->get<engine::Button>()->interactable);
    // Calls reach the locked buttons, and the reward might come again: none pays.
    g.player->Next();
    g.player->Next2X();
    // Delivers the reward a second time without an ad, so the single payout has to be guarded in
    // the reward's own path and not just by the buttons.
    game::PluginCallBacksManager::DoubleCoinsMiniGame2(g.player);
    EXPECT_FALSE(game::PluginCallBacksManager::isWaitingForAd()) << "no second ad is asked for";
    EXPECT_EQ(GameConstants::getCoins(), coins + 20);
    EXPECT_TRUE(g.world.game.advanceUntil([&] { return g.eng().activeSceneName() == "MainMenu"; }, 4));
    EXPECT_EQ(GameConstants::getCoins(), coins + 20);
}

TEST(MeterGameSummary, ThePlainClaimPaysOnceAndTheDoubleAfterItAsksForNothing) {
    MeterGame g;
    missFourTimes(g);
    g.advance(6);
    const int coins = GameConstants::getCoins();
    g.player->Next();
    g.player->Next();
    // The plain claim and the double share one payout: after 10 coins have been paid, the double
    // must not start an ad.
    g.player->WatchVideoAdsClicked();
    EXPECT_FALSE(game::PluginCallBacksManager::isWaitingForAd());
    EXPECT_EQ(GameConstants::getCoins(), coins + 10);
    // The menu scene loads 3 s after the claim: at 2.9 s the game's scene is still active, and at
    // 3.1 s it has been replaced.
    g.advance(2.9);
    EXPECT_EQ(g.eng().activeSceneName(), PlayerM2Controller::kSceneName);
    g.advance(0.2);
    EXPECT_EQ(g.eng().activeSceneName(), "MainMenu");
    EXPECT_EQ(GameConstants::getCoins(), coins + 10);
}

// Home from the pause panel: the menu scene comes back with time running, on the episode menu in
// map mode and on the main menu otherwise.
TEST(MeterGameHome, HomeLoadsTheMenuSceneOntoTheScreenOfTheMode) {
    const struct {
        fightkit::MatchMode mode;
        const char* screen;
        const char* notOpen;
    } cases[] = {{fightkit::MatchMode::MapMode, "PlayerProfileMenuDublicate(Clone)", "MainMenu(Clone)"},
                 {fightkit::MatchMode::VersusMode, "MainMenu(Clone)", "PlayerProfileMenuDublicate(Clone)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        MeterGame g;
        // Set after the scene has loaded, so it is the mode at the time of going home that picks
        // the screen.
        fightkit::FightFramework::matchMode = c.mode;
        g.player->OnClickPuaseMenu();
        // Pausing stops game time, so the way home cannot depend on a delay in scaled time; the
        // two plain frames below have to be enough.
        ASSERT_EQ(g.eng().clock().timeScale(), 0.0);
        g.player->GoToHome();
        g.eng().step();
        g.eng().step();
        EXPECT_EQ(g.eng().activeSceneName(), "MainMenu");
        // The scale belongs to the engine's clock, not to the scene, so leaving without restoring
        // it would open a frozen menu.
        EXPECT_EQ(g.eng().clock().timeScale(), 1.0);
        const std::string screens = g.world.run("screens");
        EXPECT_NE(screens.find(c.screen), std::string::npos) << screens;
        // Looks for the other mode's screen too, because finding the right one alone would not
        // rule out both being open.
        EXPECT_EQ(screens.find(c.notOpen), std::string::npos) << screens;
    }
}

} // namespace
