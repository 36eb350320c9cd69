// The versus screen: the fight it sets up by mode, the arithmetic of its upgrade panel, the ways
// it is left, and the simulated online search, in a whole game process.
#include <gtest/gtest.h>

#include <string>

#include "menus/HeaderMenuListener.hpp"
#include "menus/VersusMenuListener.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"
#include "support/VersusWorld.hpp"

namespace {

using fightkit::AiDifficulty;
using fightkit::FightFramework;
using fightkit::MatchMode;
using game::GameConstants;
using game::VersusMenuListener;
using testing_support::VersusWorld;

// Reads the shared fight configuration, which the versus screen writes while it opens.
AiDifficulty difficulty() { return FightFramework::fightConfig.aiOptions.selectedDifficultyLevel; }

// A missing label reads as (none), so a failed comparison tells it apart from a label with empty
// text.
std::string textOf(const engine::Handle<engine::Text>& label) { return label ? label->text : "(none)"; }

// In each of the three upgrade groups, child 1 is the button that takes coins and child 2 the one
// that offers an ad. A group number outside the list throws.
engine::Handle<engine::Object> groupButton(const VersusMenuListener& screen, int group, int child) {
    return screen.updateBtns.at(static_cast<std::size_t>(group))->child(static_cast<std::size_t>(child));
}

// A null handle gives false, so only a true result shows that the button exists.
bool interactable(const engine::Handle<engine::Object>& o) { return o && o->get<engine::Button>()->interactable; }

class VersusScreen : public ::testing::Test {
protected:
    // The coins are stored by a start-up command, before the game runs. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE because a fatal failure in here only leaves this helper, not the
    // test.
    void start(int coins) {
        ASSERT_NO_FATAL_FAILURE(world.start({"set int COINS_KEY " + std::to_string(coins)}));
    }
    engine::KeyValueStore& store() { return world.engine().store(); }

    VersusWorld world;
};

// ---------------------------------------------------------------- set-up by mode

TEST_F(VersusScreen, MapLevelsTakeTheirPairDifficultyCoinFactorAndLifeFromTheTables) {
    ASSERT_NO_FATAL_FAILURE(start(100));
    struct Case {
        int episode, level;
        int enemy, partner;
        AiDifficulty ai;
        int factor;  // 77: the factor of the fight before stays
        int enemyLife, partnerLife;
    };
    using enum AiDifficulty;
    // Boss life is 300 + 450 x (level / 5): level 5 gives 750 and level 75 gives 300 + 450 x 15 =
    // 7050. Boss enemies run from 24 to 29 and start over, so level 35, the seventh boss, is 24
    // again. The coin factor rises by 4 from level 5 to 45, then no longer follows the level: 50
    // and 55 are back at 2.
    const Case cases[] = {
        {1, 1, 1, 2, VeryEasy, 1, 450, 350},
        {2, 7, 8, 14, Normal, 5, 1130, 1130},
        {17, 7, 8, 14, Normal, 9, 1330, 1330},  // plays as episode 3
        {2, 12, 13, 7, Normal, 77, 1580, 1580},
        // Boss levels: every fifth level.
        {1, 5, 24, 16, Easy, 2, 200 + 450 + 100, 200 + 450 + 100},
        {1, 10, 25, 3, Hard, 6, 1200, 1200},
        {1, 15, 26, 17, VeryHard, 10, 1650, 1650},
        {1, 20, 27, 18, VeryHard, 14, 2100, 2100},
        {1, 25, 28, 19, VeryHard, 18, 2550, 2550},
        {1, 30, 29, 17, VeryHard, 22, 3000, 3000},
        {1, 35, 24, 17, VeryHard, 26, 3450, 3450},
        {1, 40, 25, 18, Impossible, 30, 3900, 3900},
        {1, 45, 26, 16, Impossible, 34, 4350, 4350},
        {1, 50, 27, 16, Easy, 2, 4800, 4800},
        {1, 55, 28, 16, Easy, 2, 5250, 5250},
        {1, 60, 29, 18, Hard, 6, 5700, 5700},
        {1, 65, 24, 17, VeryHard, 10, 6150, 6150},
        {1, 70, 25, 18, VeryHard, 14, 6600, 6600},
        {1, 75, 26, 18, Hard, 6, 7050, 7050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("episode " + std::to_string(c.episode) + " level " + std::to_string(c.level));
        // The quick start takes its level from the stored progress, so these values must be in
        // place before it runs.
        store().setInt("MaximumEpisodePlayed", c.episode);
        store().setInt("MaximumLevelPlayed", c.level);
        // 77 marks the factor of an earlier fight. Finding it afterwards proves that the screen
        // wrote nothing, as expected for level 12 of episode 2.
        store().setInt("EndLevelMultiplexer", 77);
        game::MapProgressManager::Episode = 1;
        auto screen = world.quickStart();
        ASSERT_TRUE(screen);
        EXPECT_EQ(GameConstants::MapLevelNo, c.level);
        EXPECT_EQ(world.bridge().enemyIndex, c.enemy);
        EXPECT_EQ(world.bridge().enemy2Index, c.partner);
        EXPECT_EQ(difficulty(), c.ai);
        EXPECT_EQ(store().getInt("EndLevelMultiplexer", 0), c.factor);
        EXPECT_EQ(world.lifeOf(c.enemy), c.enemyLife);
        EXPECT_EQ(world.lifeOf(c.partner), c.partnerLife);
        EXPECT_EQ(screen->mapModeLevel, c.level);
        EXPECT_EQ(game::FightBridgeScript::state, game::FightBridgeScript::MenuState::VERSUS_MENU);
    }
}

TEST_F(VersusScreen, AFrontierPastTheLastLevelPlaysARandomBossLevelNeverLevelZero) {
    ASSERT_NO_FATAL_FAILURE(start(100));
    // The highest level in the tables is 75, so 80 leaves no next level to play.
    store().setInt("MaximumLevelPlayed", 80);
    // The level is drawn at random, so one pass would prove little. Zero also divides by five,
    // which is why the lower bound is checked separately.
    for (int i = 0; i < 30; ++i) {
        auto screen = world.quickStart();
        ASSERT_TRUE(screen);
        EXPECT_EQ(GameConstants::MapLevelNo % 5, 0);
        EXPECT_GE(GameConstants::MapLevelNo, 5);
        EXPECT_LE(GameConstants::MapLevelNo, 75);
        EXPECT_EQ(screen->mapModeLevel, GameConstants::MapLevelNo);
    }
}

TEST_F(VersusScreen, KnockoutMissionsFightTheirRowAtTheirLife) {
    ASSERT_NO_FATAL_FAILURE(start(100));
    struct Case {
        int mission, enemy, partner, life;
    };
    for (const Case& c : {Case{1, 10, 2, 600}, Case{5, 16, 7, 1000}, Case{6, 12, 13, 506}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        // enemyIndex carries the mission number into the screen and comes back as a fighter:
        // mission 5 goes in and fighter 16 comes out. It has to be set again before each opening.
        world.bridge().enemyIndex = c.mission;
        GameConstants::KOMissionNo = c.mission;
        game::MapProgressManager::Episode = 4;
        ASSERT_TRUE(world.open(MatchMode::KnockoutMode));
        EXPECT_EQ(world.bridge().enemyIndex, c.enemy);
        EXPECT_EQ(world.bridge().enemy2Index, c.partner);
        // Enemy and partner share one life value per mission, unlike some map levels where the two
        // differ.
        EXPECT_EQ(world.lifeOf(c.enemy), c.life);
        EXPECT_EQ(world.lifeOf(c.partner), c.life);
        EXPECT_EQ(difficulty(), AiDifficulty::Easy);
    }
}

TEST(VersusScreenOnline, TheSimulatedOpponentIsDrawnWithinItsRanges) {
    // The opponent is drawn at random; a fresh world for each fixed seed samples several draws,
    // and a failure names the seed that gave it.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        VersusWorld world(seed);
        ASSERT_NO_FATAL_FAILURE(world.start());
        // Fighter 12 lies inside the partner range of 9 to 17, so its life is noted here to see
        // later whether being drawn as partner changes it.
        const int partnerLifeBefore = world.lifeOf(12);
        ASSERT_TRUE(world.open(MatchMode::MultiplayerMode));
        const int enemy = world.bridge().enemyIndex, partner = world.bridge().enemy2Index;
        const int k = GameConstants::multiplexerForMP;
        EXPECT_GE(enemy, 1);
        EXPECT_LE(enemy, 19);
        EXPECT_GE(partner, 9);
        EXPECT_LE(partner, 17);
        // Fatal, because the life and difficulty expected below are worked out from this number.
        ASSERT_GE(k, 2);
        ASSERT_LE(k, 4);
        // The multiplier sets the enemy's life: 2 gives 700, 3 gives 1000 and 4 gives 1300. Only 2
        // goes with Normal; 3 and 4 are Hard.
        EXPECT_EQ(world.lifeOf(enemy), k * 300 + 100);
        EXPECT_EQ(difficulty(), k == 2 ? AiDifficulty::Normal : AiDifficulty::Hard);
        // Opening the search sets the enemy's life but not the partner's. When the same fighter
        // was drawn for both places its life does change, so that draw is left out.
        if (partner == 12 && enemy != 12) {
            EXPECT_EQ(world.lifeOf(12), partnerLifeBefore);
        }
        EXPECT_GE(GameConstants::randomCounter, 1.f);
        EXPECT_LE(GameConstants::randomCounter, 3.f);
        auto screen = VersusMenuListener::share;
        // Right after opening, the search is still running: neither the fight button nor the
        // versus image may show.
        EXPECT_FALSE(screen->fightBtn->activeSelf());
        EXPECT_FALSE(screen->vsImage->activeSelf());
    }
}

// ---------------------------------------------------------------- the upgrade panel

TEST_F(VersusScreen, AFreshPanelReadsLevelOneAtSixtyCoins) {
    ASSERT_NO_FATAL_FAILURE(start(5000));
    auto screen = world.quickStart();
    ASSERT_TRUE(screen);
    // The pairs hold pointers to the screen's own handles, so the labels are read from the live
    // panel and nothing is copied.
    for (const auto& [level, price] : {std::pair{&screen->powerTitle, &screen->powerPrice},
                                       {&screen->powerTitle2, &screen->powerPrice2},
                                       {&screen->healthTitle, &screen->healthPrice}}) {
        EXPECT_EQ(textOf(*level), "1");
        EXPECT_EQ(textOf(*price), "60");
    }
    // One health level adds 80 to the 500 a fighter starts with and costs the 60 shown. The next
    // price follows 30 x (level + 1): at level 2 that is 90.
    screen->addHealth();
    EXPECT_EQ(GameConstants::getHealth(17), 580);
    EXPECT_EQ(GameConstants::getCoins(), 4940);
    EXPECT_EQ(textOf(screen->healthTitle), "2");
    EXPECT_EQ(textOf(screen->healthPrice), "90");
}

TEST_F(VersusScreen, PowerClimbsByRepeatedFloatStepsIntoCounterModeAtLevelForty) {
    ASSERT_NO_FATAL_FAILURE(start(100000));
    auto screen = world.quickStart();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 38; ++i) screen->addDamage(1);
    // Thirty-eight steps of 0.05 from 1 should make 2.9, but the stored float is added to each
    // time and its rounding error grows. The exact comparison holds the code to that way of
    // adding; a single multiplication could give another last digit.
    EXPECT_EQ(GameConstants::GetPower_P(17), 2.8999981f);
    EXPECT_EQ(textOf(screen->powerTitle), "39");
    screen->addDamage(1);
    EXPECT_EQ(textOf(screen->powerTitle), "40");
    // At level 40 the price is 30 x 41 = 1230, and the next press moves it to 30 x 42 = 1260. The
    // price rule thus runs on unchanged after the multiplier has stopped.
    EXPECT_EQ(textOf(screen->powerPrice), "1230");
    const int coins = GameConstants::getCoins();
    const float multiplier = GameConstants::GetPower_P(17);
    screen->addDamage(1);
    EXPECT_EQ(GameConstants::getCoins(), coins - 1230);
    EXPECT_EQ(textOf(screen->powerTitle), "41");
    EXPECT_EQ(textOf(screen->powerPrice), "1260");
    EXPECT_EQ(GameConstants::GetPower_P(17), multiplier);  // counter levels change no fight value
    // Every level cost 30 x (level + 1): 30 x (2 + ... + 40), then the first counter price.
    EXPECT_EQ(GameConstants::getCoins(), 100000 - 30 * 819 - 1230);
}

TEST_F(VersusScreen, NineteenHealthLevelsAddEightyEachThenOnlyTheLevelRises) {
    ASSERT_NO_FATAL_FAILURE(start(100000));
    auto screen = world.quickStart();
    ASSERT_TRUE(screen);
    // Nineteen steps of 80 on top of 500 make 2020, the value at which the health bar is full. A
    // further purchase raises only the shown level.
    for (int i = 0; i < 19; ++i) screen->addHealth();
    EXPECT_EQ(GameConstants::getHealth(17), 2020);
    EXPECT_EQ(textOf(screen->healthTitle), "20");
    EXPECT_FLOAT_EQ(screen->ownhealth2->fillAmount(), 1.f);
    screen->addHealth();
    EXPECT_EQ(GameConstants::getHealth(17), 2020);
    EXPECT_EQ(textOf(screen->healthTitle), "21");
}

TEST_F(VersusScreen, AnUnaffordablePriceShowsTheWatchAdButtonForGood) {
    ASSERT_NO_FATAL_FAILURE(start(0));
    auto screen = world.quickStart();
    ASSERT_TRUE(screen);
    world.engine().step();  // the first frame swaps what the coins do not cover
    for (int group : {0, 1, 2}) {
        SCOPED_TRACE("group " + std::to_string(group));
        EXPECT_FALSE(groupButton(*screen, group, 1)->activeSelf());
        EXPECT_TRUE(groupButton(*screen, group, 2)->activeSelf());
    }
    // Ten thousand coins would cover the first price of 60 many times over. Refreshing the texts
    // and values still leaves the ad button showing, because the swap is not undone while the
    // screen is open.
    GameConstants::updateCoins(10000);
    screen->ChangeText();
    screen->SetPowerAndHeathValues();
    for (int group : {0, 1, 2}) EXPECT_TRUE(groupButton(*screen, group, 2)->activeSelf());
}

TEST(VersusScreenOnline, EveryUpgradeButtonOnlyLocksThePanel) {
    VersusWorld world;
    ASSERT_NO_FATAL_FAILURE(world.start({"set int COINS_KEY 5000"}));
    auto screen = world.open(MatchMode::MultiplayerMode);
    ASSERT_TRUE(screen);
    // 5000 coins would pay for these upgrades, so the unchanged balance comes from the online mode
    // and not from a lack of money. Power and Health are the ad buttons, and neither may leave the
    // game waiting for an ad.
    screen->addDamage(1);
    screen->addDamage(2);
    screen->addHealth();
    screen->Power();
    screen->Health();
    EXPECT_EQ(GameConstants::getCoins(), 5000);
    EXPECT_EQ(GameConstants::getHealth(17), 500);
    EXPECT_EQ(GameConstants::GetPower_P(17), 1.f);
    EXPECT_FALSE(game::PluginCallBacksManager::isWaitingForAd());
    for (int group : {0, 1, 2}) {
        EXPECT_FALSE(interactable(groupButton(*screen, group, 1)));
        EXPECT_FALSE(interactable(groupButton(*screen, group, 2)));
    }
}

TEST_F(VersusScreen, WatchedAdRewardsAreStoredAlsoWhenTheScreenHasClosed) {
    ASSERT_NO_FATAL_FAILURE(start(0));
    auto screen = world.quickStart();
    ASSERT_TRUE(screen);
    // The reward callbacks are called directly, as they would be after a watched ad. They raise a
    // level without touching the balance of 0.
    game::PluginCallBacksManager::HealthVersus();
    game::PluginCallBacksManager::PowerVersus();
    EXPECT_EQ(GameConstants::getHealth(17), 580);
    EXPECT_EQ(textOf(screen->healthTitle), "2");
    EXPECT_EQ(textOf(screen->healthPrice2), "90");  // the price a coin purchase would charge
    EXPECT_EQ(textOf(screen->powerTitle), "2");
    EXPECT_TRUE(screen->icons[1]->activeSelf());
    // The icon shown with the reward hides itself after about a second; 1.1 seconds lies just past
    // that.
    world.run("advance 1.1");
    EXPECT_FALSE(screen->icons[1]->activeSelf());

    // With the screen gone, the rewards can only reach the stored values. Health grows by another
    // 80, from 580 to 660, and the partner's power, read under fighter 25, by one step to 1.05.
    world.close();
    game::PluginCallBacksManager::StaminaVersus();
    game::PluginCallBacksManager::HealthVersus();
    EXPECT_FLOAT_EQ(GameConstants::GetPower_P(25), 1.05f);
    EXPECT_EQ(GameConstants::getHealth(17), 660);
    EXPECT_EQ(GameConstants::getCoins(), 0);
}

TEST_F(VersusScreen, AWatchAdButtonWithoutAnAdLocksTheWayOutForTwoSeconds) {
    // No rewarded ad ever loads, so none holds the game still.
    ASSERT_NO_FATAL_FAILURE(world.start({"ad rewarded nofill"}));
    auto screen = world.quickStart();
    ASSERT_TRUE(screen);
    // Back and fight are locked together, so the screen cannot be left while an ad is being asked
    // for. When none comes, the lock ends by itself.
    screen->Health();
    EXPECT_FALSE(interactable(screen->backbtn));
    EXPECT_FALSE(interactable(screen->fightBtn));
    world.run("advance 2.1");
    EXPECT_TRUE(interactable(screen->backbtn));
    EXPECT_TRUE(interactable(screen->fightBtn));
}

// ---------------------------------------------------------------- leaving the screen

TEST_F(VersusScreen, AnEarlyFightTapOutsideMapModeWaitsForTheOpponentOnItsStand) {
    ASSERT_NO_FATAL_FAILURE(start(100));
    world.bridge().enemyIndex = 3;
    GameConstants::KOMissionNo = 3;
    auto screen = world.open(MatchMode::KnockoutMode);
    ASSERT_TRUE(screen);
    world.engine().step();
    // The button refuses the tap at this point, so the handler is called directly on the next
    // line. It must also hold the screen open by itself until the models stand.
    EXPECT_EQ(screen->fightBtn->get<engine::Button>()->click(), engine::ClickResult::NotInteractable);
    screen->nextMatchButtonClicked();
    world.engine().step();
    EXPECT_TRUE(world.isOpen());
    // A little over two seconds bring the models onto their stands; from then on the real button
    // works and closes the screen.
    world.run("advance 2.1");
    EXPECT_TRUE(screen->modelsPlaced());
    EXPECT_EQ(screen->fightBtn->get<engine::Button>()->click(), engine::ClickResult::Clicked);
    world.engine().step();
    EXPECT_FALSE(world.isOpen());
    ASSERT_EQ(world.run("frames 1"), "ok");  // a knockout fight passes the combo cards at once
    ASSERT_NO_FATAL_FAILURE(world.skipWarmUp());
    EXPECT_EQ(game::FightBridgeScript::state, game::FightBridgeScript::MenuState::FIGHT_MENU);
    EXPECT_TRUE(GameConstants::comboGet);
    EXPECT_EQ(GameConstants::CardIndex, 0);
}

TEST(VersusScreenKnockout, MissionsSetTheirQuotaOrClockAndOtherFightsTheConfiguredClock) {
    struct Case {
        int mission, required;
        float timer;  // 0: the configured clock
    };
    // Missions 1, 2 and 8 set a quota, 4 and 7 set a clock, and 5 sets neither, so the cases cover
    // each kind and the fallback to the configured clock.
    for (const Case& c : {Case{1, 2, 0.f}, Case{2, 3, 0.f}, Case{4, 0, 110.f}, Case{7, 0, 100.f}, Case{8, 5, 0.f},
                          Case{5, 0, 0.f}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        VersusWorld world;
        ASSERT_NO_FATAL_FAILURE(world.start());
        // A mission clock left from the fight before never carries over.
        FightFramework::fightConfig.roundOptions.timer = 110.f;
        // 9 is a marker: a mission with a quota starts its count at 0, and the others must leave
        // the old value alone.
        GameConstants::usedNo = 9;
        world.bridge().enemyIndex = c.mission;
        GameConstants::KOMissionNo = c.mission;
        auto screen = world.open(MatchMode::KnockoutMode);
        ASSERT_TRUE(screen);
        // The models have to be in place before the fight button's handler goes on.
        world.run("advance 2.1");
        screen->nextMatchButtonClicked();
        // These values are read without running a frame first, so the click itself must have set
        // them.
        EXPECT_EQ(GameConstants::reqNo, c.required);
        EXPECT_EQ(GameConstants::usedNo, c.required ? 0 : 9);
        const auto& round = FightFramework::fightConfig.roundOptions;
        EXPECT_EQ(round.timer, c.timer > 0 ? c.timer : FightFramework::configuredRoundOptions.timer);
        if (c.timer > 0) {
            EXPECT_EQ(GameConstants::KOcurrentTime, c.timer);
        }
        EXPECT_TRUE(round.hasTimer);
    }
}

TEST_F(VersusScreen, BackGoesToTheMenuTheScreenCameFrom) {
    ASSERT_NO_FATAL_FAILURE(start(100));
    // The stub gives the back button something to open. The profile menu is left without one until
    // later, so the first way back has to fall back to the main menu.
    world.stubScreen("Menus/MainMenu");
    const auto opened = [&](const char* name) { return static_cast<bool>(world.engine().find(name)); };

    // From the level list: the episode's profile menu, or the main menu while it is not built.
    GameConstants::levelsMenu = true;
    ASSERT_TRUE(world.open(MatchMode::MapMode));
    VersusMenuListener::share->backButtonClicked();
    // The handler's work shows up on the next frame, so one is run before checking that the screen
    // closed.
    world.engine().step();
    EXPECT_FALSE(world.isOpen());
    EXPECT_TRUE(VersusMenuListener::backFromVersusMenu);
    EXPECT_TRUE(opened("MainMenu(Clone)"));
    world.stubScreen("Menus/PlayerProfileMenuDublicate");
    ASSERT_TRUE(world.open(MatchMode::MapMode));
    VersusMenuListener::share->backButtonClicked();
    world.engine().step();
    EXPECT_TRUE(opened("PlayerProfileMenuDublicate(Clone)"));

    // From the quick start: the main menu.
    GameConstants::levelsMenu = false;
    ASSERT_TRUE(world.quickStart());
    VersusMenuListener::share->backButtonClicked();
    world.engine().step();
    EXPECT_FALSE(world.isOpen());
    EXPECT_EQ(FightFramework::matchMode, MatchMode::MapMode);

    // From the online search: the mode selection, with the coin store open again.
    world.stubScreen("Menus/ModeSelectionMenu");
    ASSERT_TRUE(world.open(MatchMode::MultiplayerMode));
    VersusMenuListener::share->backButtonClicked();
    world.engine().step();
    EXPECT_FALSE(world.isOpen());
    EXPECT_TRUE(opened("ModeSelectionMenu(Clone)"));
    // The online search keeps the header's coin button closed; leaving must open it again and also
    // take the fighter model tagged Player1 away.
    EXPECT_TRUE(interactable(game::HeaderMenuListener::Share->plusBtn));
    EXPECT_FALSE(world.engine().findWithTag("Player1"));
}

// ---------------------------------------------------------------- the simulated online fight

class VersusOnline : public ::testing::Test {
protected:
    // Opens the online search; with `emptyName` the header shows no name, so the count-down runs.
    engine::Handle<VersusMenuListener> open(int coins, bool emptyName) {
        // The assertion macro returns without a value, which this function cannot do, so it sits
        // in a void lambda. A failed start is recorded, but open() still goes on.
        [&] { ASSERT_NO_FATAL_FAILURE(world.start({"set int COINS_KEY " + std::to_string(coins)})); }();
        // The name is cleared after the start and before the opening, because the screen looks at
        // the header when it opens.
        if (emptyName) game::HeaderMenuListener::Share->playerName->text.clear();
        return world.open(MatchMode::MultiplayerMode);
    }
    // Seconds of virtual time until the fight starts, to a tenth of a second.
    double secondsToFight() {
        // The screen closing is taken as the start of the fight. It is looked for every tenth of a
        // second, up to 30 seconds; the -1 returned after that fails the callers' range checks.
        for (int tenth = 1; tenth <= 300; ++tenth) {
            world.run("advance 0.1");
            if (!world.isOpen()) return tenth / 10.0;
        }
        return -1;
    }

    VersusWorld world;
};

TEST_F(VersusOnline, WithoutANameTheCountDownStartsTheFightFourteenSecondsAfterOpening) {
    auto screen = open(100, true);
    ASSERT_TRUE(screen);
    // The tolerance of 0.15 seconds allows for the steps of a tenth in which the time is measured.
    EXPECT_NEAR(secondsToFight(), 14.0, 0.15);
    // The combo cards and the warm-up come between; skipping both starts the fight.
    ASSERT_EQ(world.run("frames 1"), "ok");
    ASSERT_EQ(world.run("call ComboCard(Clone) skipButton"), "ok");
    ASSERT_EQ(world.run("frames 1"), "ok");
    ASSERT_NO_FATAL_FAILURE(world.skipWarmUp());
    EXPECT_EQ(game::FightBridgeScript::state, game::FightBridgeScript::MenuState::FIGHT_MENU);
}

TEST_F(VersusOnline, WithANameTheFightStartsTwoSecondsAfterOpening) {
    auto screen = open(100, false);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->refreshBtn->activeSelf());
    // With a name in the header there is no count-down and no re-roll button, only the two seconds
    // before the fight.
    EXPECT_NEAR(secondsToFight(), 2.0, 0.15);
}

TEST_F(VersusOnline, AReRollCostsFiftyCoinsOnceAndCountsFromTenAgain) {
    // 49 is one coin short of the price. The refused re-roll takes nothing but locks the button,
    // and the 150 coins given later do not unlock it.
    auto screen = open(49, true);
    ASSERT_TRUE(screen);
    world.run("advance 3");
    screen->RefreshPlayer();
    EXPECT_EQ(GameConstants::getCoins(), 49);
    EXPECT_FALSE(interactable(screen->refreshBtn));

    GameConstants::updateCoins(150);
    EXPECT_EQ(screen->refreshBtn->get<engine::Button>()->click(), engine::ClickResult::NotInteractable);
    EXPECT_EQ(GameConstants::getCoins(), 150);

    // Only a new opening brings a usable button back, so the screen is closed and opened before
    // the paid re-roll.
    world.close();
    auto again = world.open(MatchMode::MultiplayerMode);
    ASSERT_TRUE(again);
    world.run("advance 3");
    ASSERT_TRUE(interactable(again->refreshBtn));
    again->refreshBtn->get<engine::Button>()->click();
    // The second click in the same frame must be refused: 150 - 50 = 100, where two payments would
    // leave 50.
    again->refreshBtn->get<engine::Button>()->click();
    EXPECT_EQ(GameConstants::getCoins(), 100);
    EXPECT_EQ(textOf(again->countingText), "10");
    const int k = GameConstants::multiplexerForMP;
    // A re-roll draws from 3 to 8, a higher range than the 2 to 4 of the first search.
    EXPECT_GE(k, 3);
    EXPECT_LE(k, 8);
    EXPECT_EQ(world.lifeOf(world.bridge().enemyIndex), k * 300 + 100);
    // After a re-roll the partner gets a life of its own, 300 above the enemy's: with a multiplier
    // of 3 that is 1300 against 1000.
    EXPECT_EQ(world.lifeOf(world.bridge().enemy2Index), k * 300 + 400);
    // The new opponent stands, and the count-down from 10 starts the fight.
    world.run("advance 1.6");
    EXPECT_TRUE(again->modelsPlaced());
    // The full count from 10 still lies ahead after the new models have been placed. A timeout,
    // returned as -1, fails this check too.
    EXPECT_GT(secondsToFight(), 10.0);
}

} // namespace
