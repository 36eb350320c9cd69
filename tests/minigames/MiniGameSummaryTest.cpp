// The summary that ends a mini-game: what it shows, the needle's zones, and one payout whichever
// way the player claims and whatever the ad does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/HeaderMenuListener.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "state/GameConstants.hpp"
#include "../menus/MenusTestWorld.hpp"

namespace {

using game::GameConstants;
using game::MiniGameSummary;

// A mini-game stand-in holding a summary, opened as a mini-game opens it.
class SummaryWorld {
public:
    // The commands in `before` go to the world ahead of everything else, so an ad set to fail is
    // already set when the summary opens. The score is written between the clone and the first
    // step, because the opening labels are built from it.
    explicit SummaryWorld(const std::vector<std::string>& before = {}, int score = 0) : world(before) {
        auto game = world.eng().createObject("SomeMiniGame");
        const auto summaryRoot = world.eng().clone(world.eng().loadTemplate(MiniGameSummary::kTemplateName), game);
        summary = summaryRoot->getInChildren<MiniGameSummary>(true);
        summary->score = score;
        gameRoot = game;
        world.eng().step();
    }
    // A failed ASSERT returns from this helper only, so the calling test carries on with the
    // failure recorded.
    void advance(double seconds) { ASSERT_EQ(world.run("advance " + std::to_string(seconds)), "ok"); }
    // Moves the needle along x and keeps y and z. The tests call it directly before the press,
    // with no step in between that could move the needle on.
    void pointAt(float x) {
        auto p = summary->rewardPointer->localPosition();
        summary->rewardPointer->setLocalPosition({x, p.y, p.z});
    }
    bool interactable(const engine::Handle<engine::Object>& button) const {
        return button->get<engine::Button>()->interactable;
    }
    // Advances until the ad's answer has come (a payout or the buttons back), at most 15 s.
    void waitForTheAd() {
        // 60 turns of 0.25 s make the 15 s limit. The extra half second lets the buttons' delayed
        // re-enable run before the caller looks at them.
        for (int i = 0; i < 60 && game::PluginCallBacksManager::isWaitingForAd(); ++i) advance(0.25);
        advance(0.5);
    }

    menus_test::MenusWorld world;
    engine::Handle<MiniGameSummary> summary;
    engine::Handle<engine::Object> gameRoot;
};

// Factor 4 covers roughly -57.6 to 71.8, which is not symmetric about 0, while factor 3 ends
// between 176.6 and 176.8 on both sides. Widening keeps the float's own value, so -57.6f is tested
// as about -57.5999985 and not as the decimal.
TEST(MiniGameSummaryNeedle, TheZonesAreReadFromTheNeedlesFloatAgainstTheWrittenBounds) {
    const struct {
        float x;
        int factor;
    } cases[] = {{0.f, 4},      {-57.6f, 4},   {-57.7f, 3},  {71.8f, 4},  {71.9f, 3},
                 {-176.6f, 3},  {176.6f, 3},   {-176.8f, 2}, {176.8f, 2}, {-229.f, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(MiniGameSummary::multiplierAt(static_cast<double>(c.x)), c.factor) << c.x;
}

TEST(MiniGameSummaryOpening, ItShowsTheScoreAndItsCoinsAndBringsTheHeaderBack) {
    SummaryWorld w({}, 7);
    const auto& s = *w.summary;
    EXPECT_EQ(s.summaryScoreText->text, "7");
    // The plain amount is ten coins for each point and ten more: (7 + 1) * 10 = 80, and the three
    // labels show 2, 3 and 4 times that.
    EXPECT_EQ(s.summaryCoin->text, "80");
    EXPECT_EQ(s.coinLabel2x->text, "160");
    EXPECT_EQ(s.coinLabel3x->text, "240");
    EXPECT_EQ(s.coinLabel4x->text, "320");
    // Players are numbered from 0 and the avatar sprites from 1.
    EXPECT_EQ(s.playerImage->sprite, "CharacterAvatar/" + std::to_string(GameConstants::getCurrentPlayer() + 1));
    EXPECT_TRUE(game::HeaderMenuListener::Share->object().activeSelf());
    EXPECT_EQ(MiniGameSummary::share, w.summary);
}

TEST(MiniGameSummaryClaim, AScoreOfNothingPaysTenOnceAndLeavesWithTheWholeGame) {
    SummaryWorld w;
    const int coins = GameConstants::getCoins();
    // Two plain claims and one ad answer in a row must add up to a single payout of (0 + 1) * 10
    // coins.
    w.summary->Next();
    w.summary->Next();
    w.summary->AfterAd();
    EXPECT_EQ(GameConstants::getCoins(), coins + 10);
    EXPECT_FALSE(w.interactable(w.summary->claimBtn));
    EXPECT_FALSE(w.interactable(w.summary->claim2xBtn));
    w.advance(2.9);
    EXPECT_TRUE(w.gameRoot) << "still there before its 3 s";
    w.advance(0.2);
    EXPECT_FALSE(w.gameRoot) << "the summary's root is the mini-game's";
    EXPECT_NE(w.world.run("screens").find("MainMenu"), std::string::npos);
    EXPECT_EQ(GameConstants::getCoins(), coins + 10);
}

TEST(MiniGameSummaryClaim, AFailedAdThenAPlainClaimPaysThePlainAmountOnce) {
    SummaryWorld w({"ad nofill"}, 2);
    const int coins = GameConstants::getCoins();
    // Position 0 is in the factor 4 zone, so a paid ad would bring 4 * 30 = 120 coins; the final
    // 30 shows that the failed press left no factor behind.
    w.pointAt(0.f);
    w.summary->WatchVideoAdsClicked();
    EXPECT_EQ(w.summary->multiplier, 4);
    EXPECT_FALSE(w.interactable(w.summary->claimBtn));
    w.waitForTheAd();
    EXPECT_EQ(GameConstants::getCoins(), coins);
    ASSERT_TRUE(w.interactable(w.summary->claimBtn)) << "the buttons come back when nothing was paid";
    w.summary->Next();
    w.advance(4);
    EXPECT_EQ(GameConstants::getCoins(), coins + 30);
}

TEST(MiniGameSummaryClaim, ASecondPressInAnotherZonePaysItsOwnFactor) {
    SummaryWorld w({"ad rewarded close-without-reward"}, 1);
    const int coins = GameConstants::getCoins();
    w.pointAt(0.f);
    w.summary->WatchVideoAdsClicked();
    w.waitForTheAd();
    EXPECT_EQ(GameConstants::getCoins(), coins);
    EXPECT_FALSE(w.summary->paid());

    ASSERT_EQ(w.world.run("ad rewarded fill"), "ok");
    w.advance(6);  // the networks load their next ads
    // 100 lies between 71.9 and 176.6, so this press must replace the 4 left by the first one: 3 *
    // (1 + 1) * 10 = 60 coins.
    w.pointAt(100.f);
    w.summary->WatchVideoAdsClicked();
    EXPECT_EQ(w.summary->multiplier, 3);
    w.waitForTheAd();
    EXPECT_EQ(GameConstants::getCoins(), coins + 3 * 20);
    EXPECT_TRUE(w.summary->slider);
    EXPECT_FALSE(w.interactable(w.summary->claimBtn)) << "the late re-enable does not open a second payout";
}

TEST(MiniGameSummaryClaim, AnAdPayingAfterAPlainClaimPaysNothing) {
    SummaryWorld w({}, 4);
    const int coins = GameConstants::getCoins();
    w.pointAt(0.f);
    w.summary->WatchVideoAdsClicked();
    // Without an ad under way the plain claim below would meet no lock and the test would prove
    // nothing.
    ASSERT_TRUE(game::PluginCallBacksManager::isWaitingForAd());
    // A call reaches the locked claim while the ad is on screen.
    w.summary->Next();
    EXPECT_EQ(GameConstants::getCoins(), coins + 50);
    // The ad's reward arriving now, or after the summary has gone, pays nothing more.
    game::PluginCallBacksManager::DoubleCoinsMiniGame(w.summary, 4);
    w.waitForTheAd();
    // Longer than the 3 s before the summary leaves, so the last check is made after it has gone.
    w.advance(4);
    EXPECT_EQ(GameConstants::getCoins(), coins + 50);
}

TEST(MiniGameSummaryClaim, WithoutANetworkTheNoticeShowsAndNoAdIsAsked) {
    SummaryWorld w({}, 0);
    ASSERT_EQ(w.world.run("net down"), "ok");
    w.summary->WatchVideoAdsClicked();
    EXPECT_FALSE(game::PluginCallBacksManager::isWaitingForAd());
    // With no reward pending, a later ad has nothing to pay out for this press.
    EXPECT_FALSE(game::PluginCallBacksManager::hasPendingReward());
    EXPECT_FALSE(w.interactable(w.summary->claim2xBtn));
    w.world.eng().step();
    EXPECT_NE(w.world.run("screens").find("PopUpDialog"), std::string::npos);
    w.advance(0.25);
    EXPECT_TRUE(w.interactable(w.summary->claim2xBtn)) << "the press's own re-enable still comes";
    EXPECT_FALSE(w.summary->paid());
}

} // namespace
