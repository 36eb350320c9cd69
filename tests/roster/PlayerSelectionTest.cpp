// The player-selection screen in a running game: which fighter an unlock makes current when the
// highlight moved on meanwhile, a current fighter without a roster cell, buy-all, the upgrade rows'
// limit across visits, the back button putting back what the screen found, the first play's guide,
// where the frames go after each road into the screen, and the multiplayer and reset controls.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menus/DefaultLevelsMenu.hpp"
#include "menus/VersusMenuListener.hpp"
#include "monetisation/Purchaser.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "roster/PlayerMenuListener.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "roster/UserProfileData.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using game::GameConstants;
using game::PlayerSelectionListner;

// The operations called through this path reach the screen only after open() has spawned the
// player menu, since the "(Clone)" name belongs to the spawned copy and not to the template.
const std::string kScreen = "PlayerMenu(Clone)/PlayerPanel/PlayerSelectionListner";

class Selection {
public:
    // The defaults are written first and the test's pairs after them, so {"COINS_KEY", 100000}
    // replaces the 1000 set here. All of it is in the store before the game starts. With openNow
    // false a test can still change values or flags between the start and the screen's set-up.
    explicit Selection(const std::vector<std::pair<std::string, int>>& stored, const char* rewarded = "fill",
                       bool openNow = true) {
        auto& store = game_.engine().store();
        store.setInt("FirstPlay", 4);
        store.setInt("PlayerCounter", 5);
        store.setInt("COINS_KEY", 1000);
        for (const auto& [key, value] : stored) store.setInt(key, value);
        // The expectation is the non-fatal kind because gtest's ASSERT macros return from the
        // function, which a constructor doesn't allow.
        EXPECT_EQ(run(std::string("ad rewarded ") + rewarded), "ok");
        game_.startToMenu();
        if (openNow) open();
    }
    // Opening alone isn't enough: the panel sets itself up in the frames that follow, so the tests
    // look at its state only after these two. The frames test splits the two commands to change a
    // flag in between.
    void open() {
        EXPECT_EQ(run("open Menus/PlayerMenu"), "ok");
        EXPECT_EQ(run("frames 2"), "ok");
    }
    std::string run(const std::string& line) { return game_.run(line); }
    std::string call(const std::string& op) { return run("call " + kScreen + " " + op); }
    // A key that was never written reads as 0, so an expected 0 doesn't tell a missing key from a
    // stored zero.
    int stored(const std::string& key) { return game_.engine().store().getInt(key, 0); }
    void set(const std::string& key, int value) { game_.engine().store().setInt(key, value); }
    engine::Engine& engine() { return game_.engine(); }
    // Reads share anew on each call, so after a reopen it gives the screen that is current then.
    // It is dereferenced without a check, so call it only while the screen is open.
    PlayerSelectionListner& screen() { return *PlayerSelectionListner::share; }

private:
    testing_support::TestGame game_;
};

// The unlock has to carry the number of the fighter it was asked for. If it took the highlight
// when the ad ends, fighter 1, already open, would be credited and 3 would stay locked.
TEST(PlayerSelection, AnAdUnlockMakesItsOwnFighterCurrentThoughTheHighlightMoved) {
    Selection g({{"Player1", 1}});
    ASSERT_EQ(g.call("ItemClick 3"), "ok");  // locked: its ad is asked for at once
    ASSERT_EQ(g.call("ItemClick 1"), "ok");  // the player moves on while it plays
    // Fighter 1 is stored as unlocked, so clicking it makes it current at once. That gives the
    // later change to 3 something to overwrite.
    EXPECT_EQ(g.stored("CurrentPlayer"), 1);
    ASSERT_EQ(g.run("advance 12"), "ok");
    EXPECT_EQ(g.stored("Player3"), 1);
    EXPECT_EQ(g.stored("TotalAdds3"), 2);
    EXPECT_EQ(g.stored("Player1"), 1);
    EXPECT_EQ(g.stored("CurrentPlayer"), 3);
    EXPECT_EQ(g.screen().newCurrentPlayer, 1) << "the highlight stays where the player left it";
}

// With "nofill" no ad can pay for a fighter, so coins are what opens 4: it costs 650, which takes
// the 1000 coins to 350. The click on the locked 3 falls between the payment and the delayed end
// of the unlock, where a handler reading the highlight would pick the wrong fighter.
TEST(PlayerSelection, ACoinUnlockMakesTheUnlockedFighterCurrentNotALockedHighlight) {
    Selection g({}, "nofill");
    ASSERT_EQ(g.call("ItemClick 4"), "ok");
    ASSERT_EQ(g.call("UnlockPlayerWithCoins"), "ok");
    ASSERT_EQ(g.call("ItemClick 3"), "ok");  // locked, before the unlock's 0.05 s are over
    ASSERT_EQ(g.run("advance 0.2"), "ok");
    EXPECT_EQ(g.stored("Player4"), 1);
    EXPECT_EQ(g.stored("Player3"), 0);
    EXPECT_EQ(g.stored("COINS_KEY"), 350);
    EXPECT_EQ(g.stored("CurrentPlayer"), 4);
    // Done is pressed with a locked fighter highlighted. It must keep the stored 4, or the player
    // would leave the screen with a fighter that isn't open.
    ASSERT_EQ(g.call("DoneClick"), "ok");  // the highlight is still the locked 3
    EXPECT_EQ(g.stored("CurrentPlayer"), 4);
}

// Position 25 lies one past the last roster cell, 24, so a lookup of its cell by index would run
// off the lists. The frames then stay children of the panel itself, at set-up and also after the
// next button.
TEST(PlayerSelection, AFighterPastTheRosterShowsItsPreviewAndLeavesTheFramesAlone) {
    Selection g({{"CurrentPlayer", 25}, {"CurrentPlayer2", 7}, {"Player25", 1}});
    auto& s = g.screen();
    ASSERT_TRUE(s.player1) << "the preview stands";
    // The panel is the object that carries the screen's component. Comparing parents with it shows
    // that no cell has taken the frames.
    const auto panel = s.object().handle();
    EXPECT_EQ(s.slot1->parent(), panel);
    EXPECT_EQ(s.slot2->parent(), panel);
    ASSERT_EQ(g.call("NextButtonClick"), "ok");
    EXPECT_EQ(s.slot1->parent(), panel);
    EXPECT_EQ(g.stored("CurrentPlayer"), 25);
    ASSERT_EQ(g.call("BackButtonClicked"), "ok");
    EXPECT_EQ(g.stored("CurrentPlayer"), 25);
    EXPECT_EQ(g.stored("CurrentPlayer2"), 7) << "back puts back the partner the screen found";
}

// PlayerCounter is 5 here, so 6 is the first number above the limit. The click has to be dropped
// before anything is spawned or stored: the same preview handle shows that no new model replaced
// the old one.
TEST(PlayerSelection, AHighlightAboveTheRevealedFightersDoesNothing) {
    Selection g({});
    const auto preview = g.screen().player1;
    ASSERT_EQ(g.call("ItemClick 6"), "ok");
    EXPECT_EQ(g.screen().player1, preview);
    EXPECT_EQ(g.screen().buttonNumber, 0);
    EXPECT_FALSE(GameConstants::isItemUnlocked("Player6"));
}

TEST(PlayerSelection, BuyAllUnlocksZeroToTwentyTwoAndLeavesTheLastTwo) {
    // The two fighters outside the purchase start with opposite values. Had both begun at 0, a
    // loop that wrote 0 to them would go unnoticed; had both begun at 1, a loop that unlocked them
    // would.
    Selection g({{"Player23", 0}, {"Player24", 1}});
    ASSERT_EQ(g.call("BuyAllCharacter"), "ok");
    ASSERT_EQ(g.run("advance 3"), "ok");
    // The bound is inclusive, so 23 keys are checked. Entries 22 and 23 of the lock lists below
    // then stand on either side of the edge: the first is hidden, the second still shown.
    for (int i = 0; i <= 22; ++i) EXPECT_EQ(g.stored("Player" + std::to_string(i)), 1) << i;
    EXPECT_EQ(g.stored("Player23"), 0);
    EXPECT_EQ(g.stored("Player24"), 1);
    EXPECT_EQ(g.stored("PlayerCounter"), 24);
    EXPECT_EQ(g.stored("AllPlayersUnlocked"), 1);
    EXPECT_EQ(g.stored("UnlockAllCharBtn_KEY"), 0);
    auto& s = g.screen();
    EXPECT_FALSE(s.btnInapp->activeSelf());
    EXPECT_FALSE(s.locks[22]->activeSelf());
    EXPECT_TRUE(s.locks[23]->activeSelf());
    EXPECT_FALSE(s.showLocks[22]->activeSelf());
}

// The limit must come from the stored level and not from something counted during one visit. The
// first purchase goes from 39 to 40 for 30 x 39 + 30 = 1200 coins; the second, made on a reopened
// screen, is refused, so the coins drop just once.
TEST(PlayerSelection, HealthNeverPassesFortyOnALaterVisit) {
    Selection g({{"COINS_KEY", 100000}});
    GameConstants::SetHealthMultiplyer(25, 39.f);
    ASSERT_EQ(g.call("addHealth"), "ok");
    ASSERT_EQ(g.call("Back"), "ok");
    g.open();
    ASSERT_EQ(g.call("addHealth"), "ok");
    EXPECT_FLOAT_EQ(GameConstants::GetHealthMultiplyer(25), 40.f);
    EXPECT_EQ(g.stored("COINS_KEY"), 100000 - 1200);
    EXPECT_EQ(g.screen().healthTitle->text, "40");
}

// The ad pays here, so the 1000 coins stay as they were. One step of 0.05 takes power from 1.0 to
// 1.05, which the row shows as level 2, and the price shown moves on to the next purchase: 30 x 2
// + 30 = 90.
TEST(PlayerSelection, APaidPowerUpgradeRewritesTheRowWithTheScreensPrices) {
    Selection g({});
    ASSERT_EQ(g.call("Power"), "ok");
    ASSERT_EQ(g.run("advance 12"), "ok");
    EXPECT_FLOAT_EQ(GameConstants::GetPower_P(17), 1.05f);
    EXPECT_EQ(g.screen().powerPrice->text, "90");
    EXPECT_EQ(g.screen().powerTitle->text, "2");
    EXPECT_EQ(g.stored("COINS_KEY"), 1000);
}

// Step 10 of set-up: the first play draws the roster inside the guide, which holds it still.
TEST(PlayerSelection, TheFirstPlayDrawsTheRosterInsideTheGuideWithScrollingOff) {
    for (const int firstPlay : {1, 4}) {
        // The game starts with FirstPlay 4 in both rounds, and the value under test is written
        // after that. The difference between the rounds therefore comes from the screen's own
        // set-up and not from the way the game started.
        Selection g({}, "fill", false);
        g.set("FirstPlay", firstPlay);
        g.open();
        const auto& s = g.screen();
        const bool guided = firstPlay == 1;
        EXPECT_EQ(s.itemParent->parent() == s.tutorialImage, guided) << "FirstPlay " << firstPlay;
        if (guided) {
            EXPECT_EQ(s.tutorialImage->child(0), s.itemParent) << "the roster is the guide's first child";
        }
        EXPECT_EQ(s.scrolRect->horizontal, !guided) << "FirstPlay " << firstPlay;
        EXPECT_FALSE(s.scrolRect->vertical);
        EXPECT_EQ(s.tutorialImage->activeSelf(), guided);
        EXPECT_EQ(s.arrows[0]->activeSelf(), guided);
        EXPECT_EQ(s.doneButton->object().activeSelf(), !guided) << "done shows outside the guide";
        // The guide frames the first fighter, whoever is current.
        if (guided) {
            EXPECT_EQ(s.slot1->parent(), s.locks[0]->parent());
        }
    }
}

// Step 13 of set-up: each road into the screen moves the frames, later flags over earlier ones.
TEST(PlayerSelection, TheFramesFollowTheRoadIntoTheScreenInItsOrder) {
    struct Case {
        const char* road;
        bool fromMainMenu, backFromVersus, backFromLevels, fromMap;
        // The expected result: narrow puts the frames at x 0 and 95, otherwise they stand at 90
        // and 190. Their heights, 0 and 80, are the same in both places.
        bool narrow;
    };
    // From the third row on, two flags that ask for different places are set together, so the
    // expected place shows which was applied last. The levels flag alone means wide, which is why
    // it is paired with versus and map, both narrow.
    const Case cases[] = {
        {"no flag: the wide place", false, false, false, false, false},
        {"from the main menu: the narrow place", true, false, false, false, true},
        {"back from the levels overrides the main menu", true, false, true, false, false},
        {"back from the versus screen wins over the levels", false, true, true, false, true},
        {"the map level comes last", false, false, true, true, true},
    };
    for (const Case& c : cases) {
        Selection g({{"CurrentPlayer", 2}, {"Player2", 1}}, "fill", false);
        game::VersusMenuListener::backFromVersusMenu = c.backFromVersus;
        game::PlayerMenuListener::backfromLevels = c.backFromLevels;
        game::DefaultLevelsMenu::isMaplevel = c.fromMap;
        // The player menu's own frame carries the main-menu state, set before the panel's first frame.
        ASSERT_EQ(g.run("open Menus/PlayerMenu"), "ok");
        ASSERT_TRUE(game::PlayerMenuListener::Share);
        // The flag lives on the menu object, which exists once the open command has run, so it
        // can't be set earlier. After the two frames it would be too late, because the panel has
        // placed its frames by then.
        game::PlayerMenuListener::Share->isInMainMenu = c.fromMainMenu;
        ASSERT_EQ(g.run("frames 2"), "ok");
        const auto& s = g.screen();
        const engine::Vec2 slot1 = s.slot1->get<engine::RectBox>()->anchoredPosition();
        const engine::Vec2 slot2 = s.slot2->get<engine::RectBox>()->anchoredPosition();
        EXPECT_EQ(slot1.x, c.narrow ? 0.f : 90.f) << c.road;
        EXPECT_EQ(slot1.y, 0.f) << c.road;
        EXPECT_EQ(slot2.x, c.narrow ? 95.f : 190.f) << c.road;
        EXPECT_EQ(slot2.y, 80.f) << c.road;
        EXPECT_EQ(s.slot1->parent(), s.locks[2]->parent()) << "the current fighter's cell";
        // The two frames hang on different objects of the same fighter: the first on the parent of
        // its lock, the second on its bgSelect entry. Positions are relative to those parents, so
        // a changed parent would move a frame on screen with the same numbers.
        EXPECT_EQ(s.slot2->parent(), s.bgSelect[2]) << c.road;
        // These flags are static and outlive the game of this round, so they are cleared by hand
        // before the next case sets its own.
        game::VersusMenuListener::backFromVersusMenu = game::PlayerMenuListener::backfromLevels = false;
        game::DefaultLevelsMenu::isMaplevel = false;
    }
}

// A purchase the player cannot pay in the multiplayer mode also locks one entry of the rows.
TEST(PlayerSelection, AnUnpaidUpgradeInTheMultiplayerModeLocksItsEntryOnly) {
    using fightkit::FightFramework;
    using fightkit::MatchMode;
    struct Case {
        const char* op;
        MatchMode mode;
        // The value -1 equals no index from 0 to 3, so a case with it expects all four entries to
        // stay usable.
        int lockedEntry;  // -1: none
    };
    // The entries don't follow the order of the operations: the two damage calls lock 0 and 2,
    // stamina 1 and health 3. The last row repeats the first call in another mode, which shows
    // that the lock depends on the mode and not on the missing coins alone.
    const Case cases[] = {
        {"addDamage 1", MatchMode::MultiplayerMode, 0},
        {"addDamage 2", MatchMode::MultiplayerMode, 2},
        {"addHealth", MatchMode::MultiplayerMode, 3},
        {"AddStamina", MatchMode::MultiplayerMode, 1},
        {"addDamage 1", MatchMode::MapMode, -1},
    };
    for (const Case& c : cases) {
        Selection g({{"COINS_KEY", 0}});
        // The mode is set once the screen is already open, so the purchase has to read it at the
        // moment of the call.
        FightFramework::matchMode = c.mode;
        ASSERT_EQ(g.call(c.op), "ok");
        const auto& rows = g.screen().UpdateBtns;
        ASSERT_EQ(rows.size(), 4u);
        for (int entry = 0; entry < 4; ++entry)
            EXPECT_EQ(rows[entry]->get<engine::Button>()->interactable, entry != c.lockedEntry)
                << c.op << ": entry " << entry;
        FightFramework::matchMode = MatchMode::None;
    }
}

TEST(PlayerSelection, EachResetClearsItsOwnChoiceAndLeavesTheOthers) {
    struct Case {
        int resetPlayer;
        bool switchChoice;
        // What stays shown afterwards.
        bool reset1, video2, reset2, done2, video, coin, glow;
    };
    // The last two rows differ only in switchChoice, and only done2 follows it: after a switch the
    // second done button stays, without one it goes. Reset 1 hides its own reset button, the
    // second video button and the glow, and leaves the rest shown.
    const Case cases[] = {
        {1, true, false, false, true, true, true, true, false},
        {2, true, true, true, false, true, false, false, true},
        {2, false, true, true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        Selection g({});
        auto& s = g.screen();
        s.switchChoice = c.switchChoice;
        s.player2Reset = s.isBothSelected = true;
        // All six are switched on by force, whatever set-up left them at. A button found hidden
        // afterwards was therefore hidden by the reset.
        for (const auto& o : {s.resetButton, s.videoButton2, s.resetButton2, s.doneButton2, s.videoButton, s.coinButton})
            o->setActive(true);
        const auto glow = s.slot1->child(0)->get<engine::Image>();
        ASSERT_TRUE(glow->enabled());
        ASSERT_EQ(g.call("ResetSelection " + std::to_string(c.resetPlayer)), "ok");
        const std::string what = "reset " + std::to_string(c.resetPlayer) + (c.switchChoice ? " after a switch" : "");
        EXPECT_FALSE(s.isBothSelected) << what;
        // Reset 1 clears the switch and keeps player2Reset, while reset 2 does the reverse. The
        // "both selected" state ends either way, since one of the two choices is gone.
        EXPECT_EQ(s.switchChoice, c.resetPlayer == 1 ? false : c.switchChoice) << what;
        EXPECT_EQ(s.player2Reset, c.resetPlayer == 1) << what;
        EXPECT_EQ(s.resetButton->activeSelf(), c.reset1) << what;
        EXPECT_EQ(s.videoButton2->activeSelf(), c.video2) << what;
        EXPECT_EQ(s.resetButton2->activeSelf(), c.reset2) << what;
        EXPECT_EQ(s.doneButton2->activeSelf(), c.done2) << what;
        EXPECT_EQ(s.videoButton->activeSelf(), c.video) << what;
        EXPECT_EQ(s.coinButton->activeSelf(), c.coin) << what;
        EXPECT_EQ(glow->enabled(), c.glow) << what;
        if (c.resetPlayer == 2) {
            EXPECT_EQ(s.p2->color, engine::Color(0, 0, 0, 1)) << what;
        }
    }
}

TEST(PlayerSelection, TheBuyAllButtonShowsTheStoresPriceForAllFighters) {
    Selection g({});
    EXPECT_EQ(g.screen().InappPlayerPrice->text, "4.99 USD");
}

// The first play locks the player menu's tabs and back buttons; an ad's end must not open them.
TEST(PlayerSelection, AfterAPaidUpgradeTheMenuButtonsComeBackOnlyOutsideTheFirstPlay) {
    for (const int firstPlay : {1, 4}) {
        // With "nofill" the request for an ad ends without one being shown, so the code that gives
        // the buttons back runs within the 2 seconds advanced below.
        Selection g({}, "nofill", false);
        g.set("FirstPlay", firstPlay);
        ASSERT_EQ(g.run("open " + std::string(game::UserProfileData::kTemplatePath)), "ok");
        ASSERT_EQ(g.run("frames 2"), "ok");
        game::UserProfileData::Share->InstantiatePlayer();
        ASSERT_EQ(g.run("frames 2"), "ok");
        const auto menu = game::PlayerMenuListener::Share;
        ASSERT_TRUE(menu && PlayerSelectionListner::share);
        // Called on the object and not through kScreen, because this menu was opened by the
        // profile screen and hangs below that screen's root.
        PlayerSelectionListner::share->Power();
        ASSERT_EQ(g.run("advance 2"), "ok");
        EXPECT_TRUE(PlayerSelectionListner::share->backbtn->interactable) << "FirstPlay " << firstPlay;
        EXPECT_FALSE(PlayerSelectionListner::share->doneButton->interactable) << "done stays locked";
        // These four belong to the player menu around the screen, and the first play keeps them
        // locked. The screen's own back button, checked above, comes back in both rounds.
        for (const auto& b : {menu->playersBtn, menu->gloveBtn, menu->backBtn1, menu->backBtn2})
            EXPECT_EQ(b->interactable, firstPlay != 1) << "FirstPlay " << firstPlay << ": " << b->object().name();
    }
}

} // namespace
