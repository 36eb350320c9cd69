// The shared alert: what a request shows, the mode-unlock offer paid with coins or with two ads,
// the OK and close buttons' hold on the confirm event, and the picture a moment after it opens.
#include <gtest/gtest.h>

#include <string>

#include "menus/AlertDialogManager.hpp"
#include "menus/CoinsAlertDialog.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/ModeUnlock.hpp"
#include "menus/MenusTestWorld.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/ui/Button.hpp"
#include "state/GameConstants.hpp"

namespace {

using game::AlertDialogManager;
using game::GameConstants;
using game::ModeUnlock;
using game::PluginCallBacksManager;

// gtest builds a new fixture object for each test, so each test runs in its own MenusWorld with
// its own store. The helpers go through that world, either directly or by sending it a text
// command.
class AlertTest : public ::testing::Test {
protected:
    // The message reaches the alert through the static descriptionText, so it has to be set before
    // the alert is opened. The check is an EXPECT because gtest's ASSERT macros cannot be used in
    // a function that returns a value; after a failed opening the caller still gets the null
    // handle.
    engine::Handle<AlertDialogManager> open(const std::string& text = "Message") {
        AlertDialogManager::descriptionText = text;
        auto alert = AlertDialogManager::open("test");
        EXPECT_TRUE(alert);
        return alert;
    }
    // A null handle counts as not shown, so EXPECT_FALSE(shown(x)) also passes when x points at
    // nothing.
    static bool shown(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }
    template <class W>
    static bool shown(const engine::Handle<W>& w) {
        // For a Handle<Object> both overloads fit and the plain function wins; a handle to a
        // component lands here and is judged by the object it sits on.
        return w && w->object().activeSelf();
    }
    // This searches the text of the "screens" command, so it tells whether an alert is there but
    // not how many.
    bool alertOpen() { return run("screens").find("AlertDialog(Clone)") != std::string::npos; }
    std::string run(const std::string& line) { return world.run(line); }
    engine::KeyValueStore& store() { return world.eng().store(); }

    menus_test::MenusWorld world;
};

// ---------------------------------------------------------------- the mode-unlock offer

TEST_F(AlertTest, AModeFlagTurnsTheAlertIntoTheOfferOfItsModeInFillOrder) {
    struct Case {
        const char* name;
        bool ko, arcade, multiplayer;
        int adsKo, adsArcade, adsMultiplayer;
        const char* adNum;  // 2 minus the ads the first mode (knockout, arcade, multiplayer) has had
    };
    // The ad counts are chosen so that a wrong pick shows. In "arcade before multiplayer" arcade
    // has had 1 ad and gives 2 - 1 = "1", while picking multiplayer with 0 ads would give "2". In
    // "knockout before all" it is the other way round.
    const Case cases[] = {
        {"knockout fresh", true, false, false, 0, 0, 0, "2"},
        {"knockout after one ad", true, false, false, 1, 0, 0, "1"},
        {"arcade before multiplayer", false, true, true, 0, 1, 0, "1"},
        {"multiplayer", false, false, true, 0, 0, 1, "1"},
        {"knockout before all", true, true, true, 0, 1, 1, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key suffixes do not follow the fill order: 3 is knockout, 1 is arcade and 2 is
        // multiplayer. All three counts are written in each round so that none carries over from
        // the case before.
        store().setInt("TotalModeAdds3", c.adsKo);
        store().setInt("TotalModeAdds1", c.adsArcade);
        store().setInt("TotalModeAdds2", c.adsMultiplayer);
        GameConstants::koMode = c.ko;
        GameConstants::arcadeMode = c.arcade;
        GameConstants::multiPlayerMode = c.multiplayer;
        // Raised by hand so that the check before the OK click proves that opening the alert has
        // lowered it.
        game::ModeSelectionMenuListener::unlockMode = true;
        auto alert = open("Unlock the mode");
        EXPECT_TRUE(shown(alert->unlockEpisode));
        EXPECT_FALSE(shown(alert->closeButton));
        EXPECT_EQ(alert->adNum->text, c.adNum);
        EXPECT_EQ(alert->coinNum->text, "1000");
        EXPECT_FALSE(game::ModeSelectionMenuListener::unlockMode);
        // OK drops all three mode flags, not just the one whose offer was shown. The alert opened
        // after the loop depends on this to come up as a plain message.
        alert->okButtonClicked();
        EXPECT_FALSE(GameConstants::koMode || GameConstants::arcadeMode || GameConstants::multiPlayerMode);
        // A closed alert is gone after a frame, so one passes before the next case opens its own.
        ASSERT_EQ(run("frames 1"), "ok");
    }
    auto plain = open("Just a message");
    EXPECT_FALSE(shown(plain->unlockEpisode));
    EXPECT_TRUE(shown(plain->closeButton));
}

// One mode of the coin unlock: the mode under test, the store key its unlock must set and the
// place of its lock in the selection screen's locks. The name also ends the generated test's name,
// so it must be unique and hold just letters, digits or underscores.
struct CoinUnlockCase {
    const char* name;
    const ModeUnlock* mode;
    const char* key;
    std::size_t lock;
};

// WithParamInterface adds GetParam to a fixture that already derives from Test, so the helpers of
// AlertTest stay usable here.
class AlertCoinUnlock : public AlertTest, public ::testing::WithParamInterface<CoinUnlockCase> {};

TEST_P(AlertCoinUnlock, AThousandCoinsUnlockTheModeOnDiskAndHideItsLock) {
    const CoinUnlockCase& c = GetParam();
    auto screen = world.placeModeSelection();
    // updateCoins sets the balance and does not add to it, so the player holds exactly the price
    // and 1000 - 1000 must leave 0.
    GameConstants::updateCoins(1000);
    *c.mode->flag = true;
    // The mode's flag has to be up before this call, as the alert picks its offer while opening.
    auto alert = open();
    alert->unlockModeCoins();

    EXPECT_EQ(GameConstants::getCoins(), 0);
    EXPECT_EQ(store().getInt(c.key, 0), 1);
    EXPECT_EQ(store().pendingWrites(), 0u) << "the unlock is saved with the coins it cost";
    EXPECT_FALSE(*c.mode->flag);
    // The other two locks must stand: for arcade, lock 1 is off while locks 0 and 2 remain active.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(screen->locks[i]->activeSelf(), i != c.lock) << "lock " << i;
    EXPECT_EQ(screen->highscore->text, c.mode == &ModeUnlock::arcade ? "Highest Score: 0" : "Highest Score: 12");
    // The test refreshes nothing itself, so the header's label must have been brought up to date
    // by the unlock.
    EXPECT_EQ(run("text Canvas/Header/Bar/CoinsLabel"), "0");
    ASSERT_EQ(run("frames 1"), "ok");
    EXPECT_FALSE(alertOpen());
    // The next alert is a plain one again.
    auto next = open();
    EXPECT_FALSE(shown(next->unlockEpisode));
}

// The lambda turns each case's name into the test's suffix, so a failure reads as Knockout, Arcade
// or Multiplayer and not as a bare index.
INSTANTIATE_TEST_SUITE_P(Mode, AlertCoinUnlock,
                         ::testing::Values(CoinUnlockCase{"Knockout", &ModeUnlock::knockout, "UnlockedModeKnockout", 0},
                                           CoinUnlockCase{"Arcade", &ModeUnlock::arcade, "UnlockedArcade", 1},
                                           CoinUnlockCase{"Multiplayer", &ModeUnlock::multiplayer, "UnlockedModeMultiplayer", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// One coin short of the price is the nearest balance that must fail. Two mode flags are up so that
// the test can tell the one the fallback drops, knockout, from the one it leaves.
TEST_F(AlertTest, TooFewCoinsSendThePlayerToTheStoreAskingAThousand) {
    GameConstants::updateCoins(999);
    GameConstants::koMode = true;
    GameConstants::arcadeMode = true;
    int confirmed = 0;
    // The subscription is held in a local that lives to the end of the test. When the count reads
    // 0 further down, closing the alert has dropped the subscriber and not the end of a scope.
    auto heard = AlertDialogManager::AlertDialogConfirmButtonClicked.subscribe([&] { ++confirmed; });
    auto alert = open();
    alert->unlockModeCoins();

    EXPECT_EQ(GameConstants::getCoins(), 999);
    EXPECT_EQ(store().getInt("UnlockedModeKnockout", 0), 0);
    // The store is asked for the whole price, not for the 1000 - 999 = 1 coin that is lacking.
    EXPECT_EQ(game::CoinsAlertDialog::requiredCoins, 1000);
    EXPECT_EQ(run("exists StoreMenu(Clone)"), "true") << "the store opens for the coins";
    EXPECT_FALSE(GameConstants::koMode);
    EXPECT_TRUE(GameConstants::arcadeMode) << "the store fallback leaves the endless run's flag";
    // Children 1 and 2 of the offer carry its buttons, and both must still be clickable after the
    // failed payment.
    for (std::size_t i : {1u, 2u}) EXPECT_TRUE(alert->unlockEpisode->child(i)->get<engine::Button>()->interactable);
    EXPECT_EQ(AlertDialogManager::AlertDialogConfirmButtonClicked.subscribers(), 0u) << "closed as the close button does";
    ASSERT_EQ(run("frames 1"), "ok");
    EXPECT_FALSE(alertOpen());
    EXPECT_EQ(confirmed, 0);
}

// The reward order is knockout, multiplayer, arcade, while the offer's ad count is filled in the
// order knockout, arcade, multiplayer. With the last two flags up, the ad is therefore asked for
// multiplayer.
TEST_F(AlertTest, TheAdButtonAsksForTheRewardOfTheModeInRewardOrder) {
    struct Case {
        bool ko, arcade, multiplayer;
        void (*reward)();
    };
    const Case cases[] = {
        {true, true, true, &PluginCallBacksManager::UnlockModeKO},
        {false, true, true, &PluginCallBacksManager::UnlockModeMultiPlayer},
        {false, true, false, &PluginCallBacksManager::UnlockModeArcade},
    };
    for (const Case& c : cases) {
        GameConstants::koMode = c.ko;
        GameConstants::arcadeMode = c.arcade;
        GameConstants::multiPlayerMode = c.multiplayer;
        auto alert = open();
        alert->unlockModeAds();
        ASSERT_TRUE(PluginCallBacksManager::isWaitingForAd());
        // target returns a pointer only if the stored callable has exactly this type. A lambda
        // stored as the reward would give null here and stop the test before the comparison.
        auto* const* stored = PluginCallBacksManager::reward.target<void (*)()>();
        ASSERT_TRUE(stored);
        EXPECT_EQ(*stored, c.reward);
        ASSERT_EQ(run("advance 12"), "ok");  // the ad plays, and the one after it loads
        EXPECT_FALSE(PluginCallBacksManager::isWaitingForAd());
        // Each case pays one ad to a different mode, so no mode reaches its second ad and the
        // offer has to be closed by hand.
        alert->closeButtonClicked();
        ASSERT_EQ(run("frames 1"), "ok");
    }
}

// Two paid ads unlock the mode: the first counts and the open offer says so, the second unlocks
// and closes the offer.
TEST_F(AlertTest, OneAdCountsAndTheSecondUnlocksAndClosesTheOffer) {
    // The selection screen is placed so that its knockout lock can be watched through both ads.
    auto screen = world.placeModeSelection();
    GameConstants::koMode = true;
    auto alert = open();
    alert->unlockModeAds();
    ASSERT_EQ(run("advance 12"), "ok");
    EXPECT_EQ(store().getInt("TotalModeAdds3", 0), 1);
    EXPECT_EQ(store().getInt("UnlockedModeKnockout", 0), 0);
    EXPECT_TRUE(alertOpen());
    EXPECT_EQ(alert->adNum->text, "1");
    EXPECT_TRUE(screen->locks[0]->activeSelf());

    // The same alert is used again: after the first ad it must accept another request without
    // being reopened.
    alert->unlockModeAds();
    ASSERT_EQ(run("advance 12"), "ok");
    EXPECT_EQ(store().getInt("UnlockedModeKnockout", 0), 1);
    EXPECT_FALSE(GameConstants::koMode);
    EXPECT_FALSE(alertOpen());
    EXPECT_FALSE(screen->locks[0]->activeSelf());
}

// A plain TEST, because the world needs the "ad nofill" setting when it is built, while the
// fixture's world is made without arguments.
TEST(AlertWithoutAds, TheOfferStaysAndTheNoticeSaysSo) {
    menus_test::MenusWorld world({"ad nofill"});
    GameConstants::koMode = true;
    AlertDialogManager::descriptionText = "Unlock the knockout tournament";
    auto alert = AlertDialogManager::open("test");
    ASSERT_TRUE(alert);
    // Set after the opening on purpose: had it been up before, the alert would have come up as a
    // coin notice and not as the offer.
    AlertDialogManager::coinAdded = 1;  // as a coin notice opened over the offer leaves it
    alert->unlockModeAds();
    ASSERT_EQ(world.run("frames 2"), "ok");
    EXPECT_FALSE(PluginCallBacksManager::isWaitingForAd());
    const std::string screens = world.run("screens");
    // Both dialogs must be listed, the notice and the offer it was raised from. The mode's flag is
    // dropped all the same, and an ad that did not play is not counted.
    EXPECT_NE(screens.find("AlertDialog(Clone)"), std::string::npos);
    EXPECT_NE(screens.find("PopUpDialog(Clone)"), std::string::npos);
    EXPECT_FALSE(GameConstants::koMode);
    EXPECT_EQ(AlertDialogManager::coinAdded, 0);
    EXPECT_EQ(world.eng().store().getInt("TotalModeAdds3", 0), 0);
}

// ---------------------------------------------------------------- the request's icons and the buttons

TEST_F(AlertTest, ACoinOrVideoNoticeShowsItsIconOverAPendingModeOffer) {
    struct Case {
        const char* name;
        int video, coinAdded;
        bool videoIcon, coinIcon;
    };
    // The knockout flag is up in each case, so an offer is pending as well. The icon notice beats
    // the offer, and video beats coins when both are set.
    const Case cases[] = {{"coin pack", 0, 1, false, true}, {"video", 1, 0, true, false}, {"video wins", 1, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConstants::koMode = true;
        AlertDialogManager::Video = c.video;
        AlertDialogManager::coinAdded = c.coinAdded;
        auto alert = open("You Got 500 Coins.");
        EXPECT_EQ(alert->descriptionLabel->text, "You Got 500 Coins.");
        EXPECT_EQ(shown(alert->videoIcon), c.videoIcon);
        EXPECT_EQ(shown(alert->coinIcon), c.coinIcon);
        EXPECT_TRUE(shown(alert->closeButton));
        EXPECT_FALSE(shown(alert->unlockEpisode));
        // Closing resets both request values, so the next alert does not inherit an icon.
        alert->closeButtonClicked();
        EXPECT_EQ(AlertDialogManager::Video, 0);
        EXPECT_EQ(AlertDialogManager::coinAdded, 0);
        ASSERT_EQ(run("frames 1"), "ok");
    }
}

TEST_F(AlertTest, OkRaisesAndKeepsTheConfirmSubscribersCloseDropsThem) {
    int confirmed = 0;
    auto heard = AlertDialogManager::AlertDialogConfirmButtonClicked.subscribe([&] { ++confirmed; });
    // With the clock stopped beforehand, a time scale of 1 after the click shows that the button
    // itself lets the game run again.
    ASSERT_EQ(run("timescale 0"), "ok");
    open();
    ASSERT_EQ(run("call AlertDialog(Clone) okButtonClicked"), "ok");
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(AlertDialogManager::AlertDialogConfirmButtonClicked.subscribers(), 1u);
    EXPECT_EQ(world.eng().clock().timeScale(), 1.0);
    ASSERT_EQ(run("frames 1"), "ok");
    EXPECT_FALSE(alertOpen());

    ASSERT_EQ(run("timescale 0"), "ok");
    open();
    ASSERT_EQ(run("call AlertDialog(Clone) closeButtonClicked"), "ok");
    // Still 1 from the OK click on the first alert: the close button drops the subscriber without
    // raising the event.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(AlertDialogManager::AlertDialogConfirmButtonClicked.subscribers(), 0u);
    EXPECT_EQ(world.eng().clock().timeScale(), 1.0);
    ASSERT_EQ(run("frames 1"), "ok");
    EXPECT_FALSE(alertOpen());
}

// Scaled time stands still at time scale 0, so the box can grow from 0 to 1 within 0.7 seconds
// just by following unscaled time.
TEST_F(AlertTest, TheBoxBouncesInWhileTheGameIsPaused) {
    ASSERT_EQ(run("timescale 0"), "ok");
    auto alert = open();
    EXPECT_FLOAT_EQ(alert->alertBoxBody->localScale().x, 0.f);
    ASSERT_EQ(run("advance 0.7"), "ok");
    EXPECT_FLOAT_EQ(alert->alertBoxBody->localScale().x, 1.f);
}

// ---------------------------------------------------------------- the picture

TEST_F(AlertTest, APictureReplacesTheMessageATenthOfASecondLater) {
    struct Case {
        const char* name;
        bool knockoutClick, arcadeClick, multiplayer, episodeMenu;
        int currentBelt;
        bool modeSelectionOpen;
        const char* sprite;
        bool card;
    };
    // The belt picture is CurrentBelt - 1 held within 0 to 8: 3 gives Belt2, 0 would give -1 and
    // becomes Belt0, 20 would give 19 and becomes Belt8. The mode cases switch from a Mode to a
    // Selection sprite when the selection screen is open.
    const Case cases[] = {
        {"knockout", true, false, false, false, 0, false, "ModeKnockout", true},
        {"arcade", false, true, false, false, 0, false, "ModeArcade", true},
        {"multiplayer", false, false, true, false, 0, false, "ModeMultiplayer", true},
        {"knockout on the mode selection", true, false, false, false, 0, true, "SelectionKnockout", true},
        {"arcade on the mode selection", false, true, false, false, 0, true, "SelectionArcade", true},
        {"multiplayer on the mode selection", false, false, true, false, 0, true, "SelectionMultiplayer", true},
        {"belt", false, false, false, true, 3, false, "Belt2", false},
        {"belt 0 is the first", false, false, false, true, 0, false, "Belt0", false},
        {"belt past the last", false, false, false, true, 20, false, "Belt8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Handle<game::ModeSelectionMenuListener> screen;
        if (c.modeSelectionOpen) screen = world.placeModeSelection();
        AlertDialogManager::isKnockoutClick = c.knockoutClick;
        AlertDialogManager::isArcadeClick = c.arcadeClick;
        GameConstants::multiPlayerMode = c.multiplayer;
        GameConstants::EpisodeMenu = c.episodeMenu;
        GameConstants::CurrentBelt = c.currentBelt;
        auto alert = open("First Complete Strawweight Championship");
        EXPECT_EQ(alert->descriptionLabel->text, "First Complete Strawweight Championship");
        // Right after opening, the message is there and the picture is not. The 0.12 seconds below
        // go just past the tenth of a second at which they change over.
        EXPECT_FALSE(shown(alert->belt));
        ASSERT_EQ(run("advance 0.12"), "ok");
        EXPECT_TRUE(shown(alert->belt));
        EXPECT_EQ(alert->belt->sprite, c.sprite);
        EXPECT_EQ(shown(alert->cardimg), c.card);
        // A mode's card empties the message, while a belt picture leaves it standing.
        EXPECT_EQ(alert->descriptionLabel->text.empty(), c.card);
        EXPECT_FALSE(AlertDialogManager::isKnockoutClick);
        EXPECT_FALSE(AlertDialogManager::isArcadeClick);
        alert->okButtonClicked();
        GameConstants::EpisodeMenu = false;
        // The selection screen has to go before the next case, or that case would find it open and
        // expect the wrong sprite.
        if (screen) screen->object().destroy();
        ASSERT_EQ(run("frames 1"), "ok");
    }
}

// ---------------------------------------------------------------- free coins

TEST_F(AlertTest, FreeCoinsPaidByAnAdShowTheirNoticeWithTheCoinIcon) {
    // A pending knockout offer is set up so that the checks below prove the coin notice takes
    // precedence over it.
    GameConstants::koMode = true;
    ASSERT_EQ(run("reward GetFreeCoins"), "ok");
    ASSERT_EQ(run("advance 12"), "ok");
    // A fresh game starts with 100 coins, and the ad adds 50.
    EXPECT_EQ(GameConstants::getCoins(), 150);
    ASSERT_TRUE(alertOpen());
    // The reward opened this alert and not the test, so the handle is taken from the static Share.
    auto alert = AlertDialogManager::Share;
    EXPECT_EQ(alert->descriptionLabel->text, "You Got 50 Coins.");
    EXPECT_TRUE(shown(alert->coinIcon));
    EXPECT_FALSE(shown(alert->unlockEpisode));
    EXPECT_EQ(AlertDialogManager::coinAdded, 1);
}

} // namespace
