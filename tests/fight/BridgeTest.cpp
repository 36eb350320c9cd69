// The fight bridge on the menu camera: its menu returns, the main-menu entry by onboarding stage,
// the opponent preview and browsing, and the scene's second bridge handing over.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "FightTestWorld.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FighterSelectScreen.hpp"
#include "platform/fightkit/FightSimulation.hpp"

namespace {

using fightkit::FightFramework;
using fightkit::MatchMode;
using game::GameConstants;

// Checks what the fight bridge on the menu camera leaves behind after each way into or out of a
// menu: match mode, control, opened menu, opponent and camera. Two tables feed parameterised tests
// that call a return or entry and read the result from the count of opened templates, the
// key-value store and the statics of FightFramework, GameConstants and FightBridgeScript. The
// remaining tests call the bridge's methods in the order a menu would, with the stored
// CurrentPlayer and the bridge's enemyIndex choosing the two fighters. Frames are run between call
// and check where objects have to start or disappear.
constexpr const char* kMainMenu = "Menus/MainMenu";
// Paths are matched letter for letter, spelling included: the same text registers the empty
// template and counts its openings.
constexpr const char* kProfile = "Menus/PlayerProfileMenuDublicate";
constexpr const char* kKnockout = "Menus/SuddenDeathTournament";

// One row names a bridge method and the state expected after it has run.
struct ReturnCase {
    // Sent as text in a "call" command and also used as the test's name, so it must be both a
    // callable operation and a valid identifier.
    const char* operation;
    bool setsControl;                // P1 human and P2 computer afterwards
    std::optional<MatchMode> mode;   // none: left as it was
    // The path whose opening count must rise by exactly one.
    const char* opens;
    // The header is hidden before the call, so true means that it was switched on by the return or
    // by the menu it opened.
    bool showsHeader;
    bool removesRoundBanner;
};

void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.operation; }

class BridgeMenuReturns : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(BridgeMenuReturns, ReplaceTheCopySetControlAndModeAndOpenTheirMenu) {
    const ReturnCase& c = GetParam();
    fight_test::MenuWorld world;
    for (const char* path : {kMainMenu, kKnockout}) world.standIn(path);
    // An empty profile screen: the real one shows the header itself.
    world.engine().registerTemplate(kProfile, [](engine::Object&) {});
    auto bridge = world.bridge();
    ASSERT_TRUE(bridge);

    // Everything the return may change is set the other way first.
    FightFramework::SetAiControl(1, true);
    FightFramework::SetAiControl(2, false);
    // No row expects VersusMode, so finding it afterwards proves that the mode was left alone.
    FightFramework::matchMode = MatchMode::VersusMode;
    GameConstants::isfirstTime = true;
    auto header = game::HeaderMenuListener::Share;
    ASSERT_TRUE(header);
    header->object().setActive(false);
    auto banner = world.engine().createObject("RoundBanner");
    banner->setTag("Round");
    // This handle keeps pointing at the first copy, so its destruction can be seen after the
    // bridge's field has moved on to a new one.
    const auto oldCopy = bridge->FightBridge;
    ASSERT_TRUE(oldCopy);
    // The menu may already have been opened while the world started, so only the difference
    // counts.
    const int openedBefore = world.opened(c.opens);

    ASSERT_EQ(world.run(std::string("call \"Main Camera\" ") + c.operation), "ok");
    // Gives the old copy time to disappear and the new menu time to start.
    world.frames();

    // With setsControl false the reversed set-up from above must survive: player 1 still
    // computer-controlled, player 2 still human.
    EXPECT_EQ(FightFramework::IsAiControlled(1), !c.setsControl);
    EXPECT_EQ(FightFramework::IsAiControlled(2), c.setsControl);
    EXPECT_EQ(FightFramework::matchMode, c.mode.value_or(MatchMode::VersusMode));
    EXPECT_EQ(world.opened(c.opens), openedBefore + 1);
    EXPECT_EQ(header->object().activeSelf(), c.showsHeader);
    // A handle turns false once its object is destroyed, so this tells whether the banner was
    // removed.
    EXPECT_EQ(static_cast<bool>(banner), !c.removesRoundBanner);
    if (c.removesRoundBanner) {
        EXPECT_EQ(bridge->RoundimgPrefab, banner);
    }
    // The old copy gone and a live one in the field together show a replacement, not a reuse.
    EXPECT_FALSE(oldCopy);
    EXPECT_TRUE(bridge->FightBridge);
}

// Go by the columns and not by the operation names: GoToVersusScreen, for one, ends in MapMode and
// opens the main menu, just like GoToMapModeScreen.
INSTANTIATE_TEST_SUITE_P(
    Bridge, BridgeMenuReturns,
    ::testing::Values(ReturnCase{"GoToMapModeScreen", true, MatchMode::MapMode, kMainMenu, false, false},
                      // The return leaves the header alone; the ladder it opens shows it.
                      ReturnCase{"GoToKnockoutModeScreen", true, MatchMode::KnockoutMode, kKnockout, true, false},
                      ReturnCase{"GoToEpisodeMenu", true, MatchMode::MapMode, kProfile, true, true},
                      ReturnCase{"MainMenu", true, MatchMode::MapMode, kMainMenu, true, true},
                      ReturnCase{"GoToVersusScreen", true, MatchMode::MapMode, kMainMenu, false, false},
                      ReturnCase{"playerMenuCalled", false, std::nullopt, kProfile, false, false}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST(BridgeMenuReturn, PlayerMenuEndsTheFirstArrivalAndPutsTheCameraBack) {
    fight_test::MenuWorld world;
    auto bridge = world.bridge();
    GameConstants::isfirstTime = true;
    // Moved away first, so being back at initCam is the work of the call.
    bridge->object().setPosition({4, 4, 4});
    bridge->playerMenuCalled();
    EXPECT_FALSE(GameConstants::isfirstTime);
    EXPECT_EQ(game::FightBridgeScript::state, game::FightBridgeScript::MenuState::MAIN_MENU);
    EXPECT_EQ(engine::Camera::main()->object().position(), bridge->initCam);
}

TEST(BridgeMenuReturn, MapModeShowsTheEpisodeOfTheLevelMapAndKeepsTheRealOne) {
    struct Row {
        int maximumPlayed, mapEpisode;
    };
    // The rows bracket the change: 15 is still shown as itself, while 16 and 31 both show map
    // episode 2. EpisodeNumber keeps the stored 16 or 31.
    for (const Row row : {Row{1, 1}, Row{15, 15}, Row{16, 2}, Row{31, 2}}) {
        fight_test::MenuWorld world;
        world.store().setInt("MaximumEpisodePlayed", row.maximumPlayed);
        world.bridge()->GoToMapModeScreen();
        EXPECT_EQ(game::MapProgressManager::Episode, row.mapEpisode) << row.maximumPlayed;
        EXPECT_EQ(GameConstants::EpisodeNumber, row.maximumPlayed);
    }
}

TEST(BridgeMenuReturn, KnockoutFightsTheStoredMatchNumberOrTheFirst) {
    fight_test::MenuWorld world;
    auto bridge = world.bridge();
    // A leftover index that both calls must overwrite: with nothing stored it becomes 0, then the
    // stored 6.
    bridge->enemyIndex = 9;
    bridge->GoToKnockoutModeScreen();
    EXPECT_EQ(bridge->enemyIndex, 0);
    world.store().setInt("Knockout#", 6);
    bridge->GoToKnockoutModeScreen();
    EXPECT_EQ(bridge->enemyIndex, 6);
}

// ---------------------------------------------------------------- the main-menu entry

struct EntryCase {
    const char* name;
    // Copied into GameConstants::isfirstTime before the entry is called.
    bool firstArrival;
    std::optional<int> firstPlay;  // none: never stored
    const char* opens;             // a path, or the prefix of the three combo scenes
    // Read with a default of 0, so 0 also covers a value that was never stored.
    int firstPlayAfter;
    // True means the key exists afterwards with the value 1; false means it was not written at
    // all.
    bool soundSwitchedOn;
};

class BridgeMainMenuEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(BridgeMainMenuEntry, OpensByOnboardingStageOnTheFirstArrival) {
    const EntryCase& c = GetParam();
    fight_test::MenuWorld world;
    const std::set<std::string> paths{kMainMenu, "SubMenus/Starting_GamePlay_Cutscene", "SubMenus/Starting_Cutscene_Combo1",
                                      "SubMenus/Starting_Cutscene_Combo2", "SubMenus/Starting_Cutscene_Combo3"};
    for (const auto& p : paths) world.standIn(p);
    auto& store = world.store();
    // Both keys are removed first, so whatever the world stored while starting cannot decide the
    // case.
    store.remove("FirstPlay");
    store.remove("soundEnabled");
    if (c.firstPlay) store.setInt("FirstPlay", *c.firstPlay);
    GameConstants::isfirstTime = c.firstArrival;

    world.bridge()->mainMenuCalled();

    std::string opened;
    // If none of the listed paths was opened, the string stays empty and matches no expected
    // value.
    for (const auto& p : paths)
        if (world.opened(p) > 0) opened = p;
    // The combo scene is drawn at random, so the expected path is completed with the number the
    // bridge drew: a rand of 2 expects the path ending in Combo2.
    const std::string expected =
        std::string(c.opens) == "SubMenus/Starting_Cutscene_Combo"
            ? c.opens + std::to_string(game::FightBridgeScript::rand)
            : c.opens;
    EXPECT_EQ(opened, expected);
    // Checked in every row, so the number has to lie within 1 to 3 even when no combo scene is
    // opened.
    EXPECT_GE(game::FightBridgeScript::rand, 1);
    EXPECT_LE(game::FightBridgeScript::rand, 3);
    EXPECT_EQ(store.getInt("FirstPlay", 0), c.firstPlayAfter);
    EXPECT_EQ(store.has("soundEnabled"), c.soundSwitchedOn);
    if (c.soundSwitchedOn) {
        EXPECT_EQ(store.getInt("soundEnabled"), 1);
    }
}

// On a first arrival, nothing stored or 1 leads to the gameplay cut-scene and ends at 1, while 2
// and 4 lead to a combo scene and stay as they are. A later arrival opens the main menu whatever
// the stage, and a stored 0 remains 0.
INSTANTIATE_TEST_SUITE_P(
    Bridge, BridgeMainMenuEntry,
    ::testing::Values(EntryCase{"NewPlayer", true, std::nullopt, "SubMenus/Starting_GamePlay_Cutscene", 1, true},
                      EntryCase{"TutorialNotDone", true, 1, "SubMenus/Starting_GamePlay_Cutscene", 1, true},
                      EntryCase{"ReturningPlayer", true, 4, "SubMenus/Starting_Cutscene_Combo", 4, false},
                      EntryCase{"SecondStage", true, 2, "SubMenus/Starting_Cutscene_Combo", 2, false},
                      EntryCase{"LaterArrival", false, 4, kMainMenu, 4, false},
                      EntryCase{"LaterArrivalOfANewPlayer", false, 0, kMainMenu, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- opponent preview and browsing

TEST(BridgeOpponentPreview, ShowsTheOpponentTaggedAndNamedAndStandsInForTheOwnModel) {
    fight_test::MenuWorld world;
    auto bridge = world.bridge();
    // Differs from the first opponent index below, so that one is shown as chosen; the second part
    // of the test then makes the two equal.
    world.store().setInt("CurrentPlayer", 2);
    FightFramework::matchMode = MatchMode::MapMode;

    bridge->enemyIndex = 4;
    bridge->InstantiateEnemy();
    EXPECT_EQ(bridge->enemyIndex, 4);
    const auto& fourth = FightFramework::fightConfig.opponents.at(4);
    EXPECT_EQ(bridge->enemyName, fourth->characterName);
    EXPECT_EQ(bridge->opponent, fourth);
    // Kept so that the removal of this preview can be checked once the next one is made.
    auto firstPreview = bridge->enemyPrefab;
    ASSERT_TRUE(firstPreview);
    EXPECT_EQ(firstPreview->tag(), "Player2");
    EXPECT_EQ(firstPreview->get<engine::Animator>()->currentStateName(), "State2");

    // The player's own fighter drawn as opponent: the stand-by opponent comes instead.
    bridge->enemyIndex = 2;
    bridge->InstantiateEnemy();
    world.frames();
    // Index 2 equals the stored CurrentPlayer, so the bridge moves on to 30 and writes that back
    // into its own field.
    EXPECT_EQ(bridge->enemyIndex, 30);
    EXPECT_EQ(bridge->enemyName, FightFramework::fightConfig.opponents.at(30)->characterName);
    EXPECT_FALSE(firstPreview);
    EXPECT_TRUE(bridge->enemyPrefab);
}

TEST(BridgeOpponentPreview, AFailureFallsBackToTheFirstOpponent) {
    fight_test::MenuWorld world;
    auto bridge = world.bridge();
    engine::LogCapture log;
    // Lies outside the list of opponents. The failure must not escape the call: it is logged and
    // the index drops to 0.
    bridge->enemyIndex = 99;
    bridge->InstantiateEnemy();
    EXPECT_EQ(bridge->enemyIndex, 0);
    EXPECT_TRUE(log.contains("Exception occurred while instantiating enemy: "));
}

TEST(BridgeOpponentPreview, OnlineOpponentsGetGeneratedNames) {
    fight_test::MenuWorld world;
    auto bridge = world.bridge();
    // Kept apart from the index 3 used below, so the stand-by opponent never comes into play.
    world.store().setInt("CurrentPlayer", 0);
    FightFramework::matchMode = MatchMode::MultiplayerMode;
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        // Set again in each round, because InstantiateEnemy may change the index.
        bridge->enemyIndex = 3;
        bridge->InstantiateEnemy();
        ASSERT_FALSE(bridge->enemyName.empty());
        EXPECT_NE(bridge->enemyName, bridge->opponent->characterName);
        EXPECT_EQ(bridge->enemyName.find(' '), std::string::npos) << bridge->enemyName;
        names.insert(bridge->enemyName);
    }
    // Names may repeat, but twenty draws must give at least two different ones.
    EXPECT_GT(names.size(), 1u);
}

TEST(BridgeOpponentPreview, ArrowsWrapWithinTheFirstFive) {
    struct Row {
        int from;
        bool up;
        int to;
    };
    fight_test::MenuWorld world;
    world.store().setInt("CurrentPlayer", 12);
    auto bridge = world.bridge();
    // Going up from 4 or from 30 lands on 0, and going down from 0 lands on 4. Going down from 30
    // only takes one off, so an index above the first five is not pulled in at once.
    for (const Row row : {Row{0, true, 1}, Row{4, true, 0}, Row{0, false, 4}, Row{3, false, 2}, Row{30, true, 0},
                          Row{30, false, 29}}) {
        bridge->enemyIndex = row.from;
        row.up ? bridge->enemyChangeIndexUp() : bridge->enemyChangeIndexDown();
        EXPECT_EQ(bridge->enemyIndex, row.to) << row.from << (row.up ? " up" : " down");
    }
}

// ---------------------------------------------------------------- fight set-up and the scene's second bridge

TEST(BridgeFightSetUp, ANewPlayerAlwaysFightsOpponentThreeFirst) {
    fight_test::MenuWorld world;
    // Lets the bridge's copy start before the selection; the next test covers the case where it
    // has not.
    world.frames();
    auto bridge = world.bridge();
    world.store().setInt("FirstPlay", 0);
    world.store().setInt("CurrentPlayer", 5);
    // A different choice than 3, so the result shows that a new player's selection is overruled.
    bridge->enemyIndex = 8;
    bridge->selectMyPlayer();
    bridge->selectEnemy();
    const auto& config = FightFramework::fightConfig;
    EXPECT_EQ(config.player1Character, config.characters.at(5));
    EXPECT_EQ(config.player2Character, config.opponents.at(3));
    EXPECT_FALSE(bridge->FightBridge->activeSelf());
}

// A menu that sets its fight up in the frame of its menu return works on a copy that has not
// started: its lists are empty and its start clears the choice. The set-up waits for that start.
TEST(BridgeFightSetUp, ASetUpInTheFrameOfAMenuReturnFightsTheChosenOpponent) {
    fight_test::MenuWorld world;
    world.store().setInt("FirstPlay", 4);
    world.store().setInt("CurrentPlayer", 3);
    auto bridge = world.bridge();
    // No frame runs between this return and fightMenuCalled, so the whole set-up meets a copy that
    // has not started.
    bridge->GoToMapModeScreen();
    bridge->enemyIndex = 5;
    bridge->selectMyPlayer();
    bridge->InstantiateEnemy();
    bridge->selectEnemy();
    bridge->fightMenuCalled();
    // Covers the postponed set-up and the loading that ends with the fight button, which is
    // clicked next.
    world.engine().advance(4.0);
    ASSERT_EQ(world.run("click FightButton"), "ok");
    world.engine().advance(1.0);

    const fightkit::FightSimulation* fight = FightFramework::currentFight();
    ASSERT_TRUE(fight);
    const auto& config = FightFramework::fightConfig;
    // Names are compared and not pointers, so the check holds even if the fight works on its own
    // definitions.
    EXPECT_EQ(fight->definition(1)->characterName, config.characters.at(3)->characterName);
    EXPECT_EQ(fight->definition(2)->characterName, config.opponents.at(5)->characterName);
    EXPECT_EQ(bridge->enemyName, config.opponents.at(5)->characterName) << "the preview shows the same opponent";
    EXPECT_FALSE(bridge->FightBridge->activeSelf()) << "the copy is hidden for the fight as usual";
}

TEST(BridgeFightSetUp, ASecondMenuSceneHandsOverToTheFirstBridgeAndItsNewHeader) {
    fight_test::MenuWorld world;
    auto bridge = world.bridge();
    // Brings in a second bridge and a second header beside the ones already there.
    world.engine().loadScene("MainMenu");
    world.frames(2);
    EXPECT_EQ(world.bridge(), bridge);
    EXPECT_EQ(world.engine().findComponents<game::FightBridgeScript>().size(), 1u);
    ASSERT_TRUE(bridge->HeaderMenu);
    // The surviving bridge must refer to the header that the tag lookup finds, not to one that
    // went away with the reload.
    EXPECT_EQ(bridge->HeaderMenu, world.engine().findWithTag("Header"));
    EXPECT_TRUE(bridge->FightBridge);
}

TEST(BridgeCamera, FramingMovesTheCameraAndComesBackASecondLater) {
    fight_test::MenuWorld world;
    auto bridge = world.bridge();
    auto camera = engine::Camera::main();
    // Set to something other than 16, so the framing's change of the field of view is visible.
    camera->fieldOfView = 40.f;
    bridge->initCam = {1, 2, 3};
    bridge->setCameraToInitialPosition();
    EXPECT_EQ(bridge->object().position(), (engine::Vec3{0, 8, -32}));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 16.f);
    // Just past the one-second return. Only the position is checked afterwards, not the field of
    // view.
    world.engine().advance(1.1);
    EXPECT_EQ(bridge->object().position(), (engine::Vec3{1, 2, 3}));
}

} // namespace
