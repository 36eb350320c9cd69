// The game's ways out of a match: the main-menu route, the after-battle route's result marker and
// the next-battle route with the offer cycle of map fights.
#include <gtest/gtest.h>

#include <string>

#include "FightTestWorld.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/AfterBattleScreen.hpp"

namespace {

using fightkit::FightFramework;
using fightkit::MatchMode;
using game::GameConstants;

// Template paths by which the tests count what a route has opened.
constexpr const char* kMainMenu = "Menus/MainMenu";
constexpr const char* kProfile = "Menus/PlayerProfileMenuDublicate";
constexpr const char* kKnockout = "Menus/SuddenDeathTournament";
constexpr const char* kRemoveAds = "SubMenus/RemoveAdsPopup";
constexpr const char* kUnlock = "SubMenus/CharacterUnlockPopup";
constexpr const char* kAfterBattle = "Menus/AfterBattleScreen";

// Registers the menus the routes can lead to, so that each opening can be counted, and provides
// the versus menu from which the map route takes the overall level.
class RoutingWorld : public fight_test::MenuWorld {
public:
    RoutingWorld() {
        for (const char* path : {kMainMenu, kProfile, kKnockout, kRemoveAds, kUnlock}) standIn(path);
        GameConstants::isfirstTime = false;
        game::VersusMenuListener::share = engine().createObject("VersusMenu")->add<game::VersusMenuListener>();
    }
    // Needs a live versus menu, so it must not be called after the share has been reset.
    void versusLevel(int level) { game::VersusMenuListener::share->mapModeLevel = level; }
};

// ---------------------------------------------------------------- next battle after a map fight

struct MapCase {
    const char* name;
    // The result marker: "me" for a won fight, empty for a lost one.
    const char* category;
    // The level counts within its episode, the overall level across the map. The cycle goes by the
    // overall one: level 1 of episode 2 is overall 6 and reaches the unlock offer.
    int episode, level, overallLevel, counter;
    bool adsOn, unlockAllOffer, allUnlocked, beltBought;
    // expected
    bool removeAdsOffer, unlockOffer;
    int counterAfter;
    // Whether the route itself opens the main menu; false for the boss levels and for the stop at
    // level 15 of episode 4.
    bool mapMenu;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class RoutingNextMapBattle : public ::testing::TestWithParam<MapCase> {};

// Each row sets the purchases in the store, the fight in the statics and the place in the cycle,
// then takes the route once. At overall level 3 with counter 1 and adverts on, the remove-ads
// offer opens and the counter becomes 2. With adverts off the counter still moves on, but nothing
// is offered. At counter 4 the cycle wraps to 2 while adverts are on, and to 1 when they are off.
TEST_P(RoutingNextMapBattle, OpensTheOffersOfTheCycleAndGoesBackToTheMap) {
    const MapCase& c = GetParam();
    RoutingWorld world;
    auto& store = world.store();
    store.setInt("ADS_KEY", c.adsOn ? 1 : 0);
    store.setInt("UnlockAllCharBtn_KEY", c.unlockAllOffer ? 1 : 0);
    store.setInt("AllPlayersUnlocked", c.allUnlocked ? 1 : 0);
    store.setInt("BeltInAppStatus", c.beltBought ? 1 : 0);
    FightFramework::matchMode = MatchMode::MapMode;
    world.bridge()->Category = c.category;
    GameConstants::EpisodeNumber = c.episode;
    GameConstants::MapLevelNo = c.level;
    GameConstants::MapWinCounter = c.counter;
    world.versusLevel(c.overallLevel);
    // Only the openings made by the route count, so the earlier number is subtracted below.
    const int menusBefore = world.opened(kMainMenu);

    // Called with 0, the route has opened its screens when the call returns; no engine step is
    // needed before the checks.
    FightFramework::ShowNextBattleScreen(0.f);

    EXPECT_EQ(world.opened(kRemoveAds), c.removeAdsOffer ? 1 : 0);
    EXPECT_EQ(world.opened(kUnlock), c.unlockOffer ? 1 : 0);
    EXPECT_EQ(GameConstants::MapWinCounter, c.counterAfter);
    EXPECT_EQ(world.opened(kMainMenu) - menusBefore, c.mapMenu ? 1 : 0);
    EXPECT_EQ(FightFramework::matchMode, MatchMode::MapMode);
}

// name, category, episode, level, overall level, counter, ads, unlock offer, all unlocked, belt bought,
// -> remove-ads offer, unlock offer, counter after, map menu
INSTANTIATE_TEST_SUITE_P(
    Routing, RoutingNextMapBattle,
    ::testing::Values(
        MapCase{"LostGoesStraightBack", "", 1, 3, 3, 1, true, true, false, false, false, false, 1, true},
        MapCase{"WonBossOfEpisodeOne", "me", 1, 5, 5, 1, true, true, false, false, false, false, 1, false},
        MapCase{"WonBossOfEpisodeThree", "me", 3, 10, 30, 1, true, true, false, false, false, false, 1, false},
        MapCase{"LevelFiveIsNoBossLaterOn", "me", 3, 5, 25, 1, true, true, false, false, false, false, 1, false},
        MapCase{"ThirdLevelOffersRemoveAds", "me", 1, 3, 3, 1, true, true, false, false, true, false, 2, true},
        MapCase{"RemoveAdsNotOfferedWithoutAds", "me", 1, 3, 3, 1, false, true, false, false, false, false, 2, true},
        MapCase{"SixthLevelOffersTheUnlock", "me", 2, 1, 6, 2, true, true, false, false, false, true, 3, true},
        MapCase{"NoUnlockOfferOnceAllAreUnlocked", "me", 2, 1, 6, 2, true, true, true, false, false, false, 3, true},
        MapCase{"ThirdStepIsQuiet", "me", 2, 4, 9, 3, true, true, false, false, false, false, 4, true},
        MapCase{"OpenOffersSkipTheQuietStep", "me", 2, 7, 12, 4, true, false, false, true, false, false, 2, true},
        MapCase{"AllOffersTakenCycleBackToOne", "me", 2, 7, 12, 4, false, false, false, true, false, false, 1, true},
        MapCase{"OtherLevelsLeaveTheCycle", "me", 1, 4, 4, 1, true, true, false, false, false, false, 1, true},
        MapCase{"EveryFifthLevelStopsAfterTheCycle", "me", 4, 15, 15, 1, true, true, false, false, false, false, 2,
                false}),
    [](const auto& info) { return std::string(info.param.name); });

// Same place in the cycle as the row ThirdLevelOffersRemoveAds, but with no overall level to read.
// The counter therefore stays at 1 instead of moving to 2, while the way back to the map is still
// taken.
TEST(RoutingNextMapBattle, WithoutAVersusScreenTheOffersAreSkippedAndTheMapStillOpens) {
    RoutingWorld world;
    game::VersusMenuListener::share.reset();
    FightFramework::matchMode = MatchMode::MapMode;
    world.bridge()->Category = "me";
    GameConstants::EpisodeNumber = 1;
    GameConstants::MapLevelNo = 3;
    GameConstants::MapWinCounter = 1;
    FightFramework::ShowNextBattleScreen(0.f);
    EXPECT_EQ(GameConstants::MapWinCounter, 1);
    EXPECT_EQ(world.opened(kMainMenu), 1);
}

// ---------------------------------------------------------------- next battle in the other modes

TEST(RoutingNextBattle, KnockoutReturnsToTheLadderWonOrLostOnlineToTheMainMenu) {
    // The category is varied for the knockout mode to show that the result does not change where
    // it leads.
    struct Row {
        MatchMode mode;
        const char* category;
        const char* opens;
    };
    for (const Row row : {Row{MatchMode::KnockoutMode, "me", kKnockout}, Row{MatchMode::KnockoutMode, "", kKnockout},
                          Row{MatchMode::MultiplayerMode, "me", kMainMenu}}) {
        // A new world for each row, so that the count of 1 below does not include openings from
        // the row before.
        RoutingWorld world;
        FightFramework::matchMode = row.mode;
        world.bridge()->Category = row.category;
        FightFramework::ShowNextBattleScreen(0.f);
        EXPECT_EQ(world.opened(row.opens), 1) << row.opens << " " << row.category;
    }
}

// Two separate dead ends: a mode that has no next battle, and a mode that has one but finds no
// main menu configured.
TEST(RoutingNextBattle, OtherModesAndAMissingMainMenuGoNowhere) {
    RoutingWorld world;
    FightFramework::matchMode = MatchMode::VersusMode;
    FightFramework::ShowNextBattleScreen(0.f);
    FightFramework::matchMode = MatchMode::KnockoutMode;
    // The mode is knockout, whose goal is the ladder, yet clearing the main menu alone stops the
    // route: neither screen opens.
    FightFramework::fightConfig.screenOptions.mainMenuScreen.clear();
    // Capturing starts after the versus call, so the message can only come from the second one.
    engine::LogCapture log;
    FightFramework::ShowNextBattleScreen(0.f);
    EXPECT_TRUE(log.contains("no main menu screen is configured"));
    EXPECT_EQ(world.opened(kMainMenu), 0);
    EXPECT_EQ(world.opened(kKnockout), 0);
}

// ---------------------------------------------------------------- main menu and after battle

TEST(RoutingMainMenu, AfterTheTutorialTheProfileMenuOpensElseTheMainMenu) {
    // One row for the tutorial and two for other modes; the flag must be down after each of them.
    struct Row {
        MatchMode mode;
        const char* opens;
        bool firstTimeAfter;
    };
    for (const Row row : {Row{MatchMode::TutorialMode, kProfile, false}, Row{MatchMode::MultiEnimies, kMainMenu, false},
                          Row{MatchMode::None, kMainMenu, false}}) {
        RoutingWorld world;
        FightFramework::matchMode = row.mode;
        // Raised only for the tutorial row, where the route has to clear it; in the other rows it
        // is down from the start and has to stay down.
        GameConstants::isfirstTime = row.mode == MatchMode::TutorialMode;
        FightFramework::ShowMainMenuScreen(0.f);
        EXPECT_EQ(world.opened(row.opens), 1) << row.opens;
        EXPECT_EQ(GameConstants::isfirstTime, row.firstTimeAfter);
    }
}

// The two result statics, the marker left from earlier and the marker expected afterwards.
struct CategoryCase {
    bool lose;
    int whoWin;
    const char* before;
    const char* after;
};

class RoutingAfterBattle : public ::testing::TestWithParam<CategoryCase> {};

// A win needs both whoWin at 1 and lose not set: {true, 1} still gives the empty marker. The old
// value never counts, as "ai" turns into "me" on a win and "me" is emptied on a loss.
TEST_P(RoutingAfterBattle, TheResultMarkerIsMeOnlyForAWin) {
    const CategoryCase& c = GetParam();
    RoutingWorld world;
    // The screen is built with the AfterBattleScreen component on its root, as the route is to
    // open a real after-battle screen and not fall back to the main menu.
    world.standIn(kAfterBattle, [](engine::Object& root) { root.add<fightkit::AfterBattleScreen>(); });
    GameConstants::lose = c.lose;
    GameConstants::whoWin = c.whoWin;
    world.bridge()->Category = c.before;
    FightFramework::ShowAfterBattleScreen(0.f);
    EXPECT_EQ(world.bridge()->Category, c.after);
    EXPECT_EQ(world.opened(kAfterBattle), 1);
    EXPECT_EQ(world.opened(kMainMenu), 0);
}

INSTANTIATE_TEST_SUITE_P(Routing, RoutingAfterBattle,
                         ::testing::Values(CategoryCase{false, 1, "me", "me"}, CategoryCase{false, 1, "ai", "me"},
                                           CategoryCase{true, 1, "me", ""}, CategoryCase{false, 2, "me", ""},
                                           CategoryCase{true, 2, "ai", ""}));

// The fallback must leave the marker alone: it is "ai" before and after, although the ordinary
// route would have set it to "me" or emptied it.
TEST(RoutingAfterBattle, WithoutItsScreenTheRouteTakesThePlayerToTheMainMenu) {
    RoutingWorld world;
    world.bridge()->Category = "ai";
    // A path for which no template was registered, so the route finds nothing to open.
    FightFramework::fightConfig.screenOptions.afterBattleScreen = "Menus/NoAfterBattleScreen";
    engine::LogCapture log;
    FightFramework::ShowAfterBattleScreen(0.f);
    EXPECT_TRUE(log.contains("no after-battle screen"));
    EXPECT_EQ(world.opened(kMainMenu), 1);
    EXPECT_EQ(world.bridge()->Category, "ai");
}

} // namespace
