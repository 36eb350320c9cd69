// The framework in an engine: matches on "Game", "Player1" and "Player2", fight time, the
// controllers' fields, the hooks, the screens and the driver commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Driver.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightDataLoader.hpp"
#include "platform/fightkit/FightEvents.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightMatch.hpp"
#include "platform/fightkit/FightScreen.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "platform/fightkit/FighterSelectScreen.hpp"
#include "platform/fightkit/StageSelectScreen.hpp"
#include "support/TempDir.hpp"
#include "support/TestEngine.hpp"

namespace {

using namespace fightkit;

// Drives the fight framework inside a test engine and checks what comes out of it: events,
// controller fields, damage, screens and driver replies. The framework is static state shared by
// the tests, so the fixture resets it before and after a test and loads the data again. A match
// test adjusts the config, hooks or computer control, calls StartMatch and then steps the engine,
// because fight time moves only with the engine's clock. The FightData tests need no engine: they
// run the loader on the data files or on spoiled copies and compare the lists or the error text.
class FightFrameworkTest : public ::testing::Test {
protected:
    // The order counts: the reset clears what an earlier test left behind, the data fills the
    // config, and the edits below then change the loaded records.
    void SetUp() override {
        FightFramework::ResetFramework();
        engine = testing_support::makeEngine();
        // On bad files LoadFightData returns false but carries on with a plain roster. The assert
        // keeps the tests from running on that one unnoticed.
        ASSERT_TRUE(FightFramework::LoadFightData(std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "fightkit"));
        // A reference, not a copy: the settings below must land in the static config that
        // StartMatch works with.
        FightConfig& c = FightFramework::fightConfig;
        // The framework's own match: best of three, whatever the game ships.
        c.roundOptions.totalRounds = 3;
        // Short fights: weak fighters, a quick announcement.
        c.roundOptions.startFightDelay = 0.2f;
        // Player 1 comes from characters and player 2 from opponents, two lists with separate
        // records. That is why life can be set for one side without touching the other.
        c.player1Character = c.characters.at(3);
        c.player2Character = c.opponents.at(8);
        // The driver test reads this number back as "life 60/60", so a change here has to be made
        // there too.
        c.player1Character->lifePoints = 60;
        c.player2Character->lifePoints = 60;
    }
    // The framework's static handles point at objects of this engine, so they are dropped while
    // the engine still exists.
    void TearDown() override {
        FightFramework::ResetFramework();
        engine.reset();
    }
    // Advances until the condition holds or the time runs out; true when it held.
    bool advanceUntil(const std::function<bool()>& condition, double seconds) {
        // The condition is tested before a step, so one that already holds costs no time.
        for (double t = 0; t < seconds; t += engine->frameLength()) {
            if (condition()) return true;
            engine->step();
        }
        // Looks once more after the loop, since the last step may be the one that made the
        // condition true.
        return condition();
    }

    std::unique_ptr<engine::Engine> engine;
};

TEST_F(FightFrameworkTest, PlaysAWholeMatchAloneOnItsObjects) {
    // Filled by the callbacks in the order the events arrive, so the first and last entries show
    // how the match opened and closed.
    std::vector<std::string> events;
    // The subscriptions are held for the whole test. Being declared after the vector, they are
    // destroyed before it, and the callbacks capture that vector by reference.
    const engine::Subscription heard[] = {
        FightEvents::GameBegin.subscribe([&](auto&, auto&, auto&) { events.push_back("GameBegin"); }),
        FightEvents::RoundBegin.subscribe([&](int r) { events.push_back("RoundBegin " + std::to_string(r)); }),
        FightEvents::RoundEnd.subscribe([&](auto&, auto&) { events.push_back("RoundEnd"); }),
        FightEvents::GameEnd.subscribe([&](const FighterDefinitionPtr& winner, const FighterDefinitionPtr& loser) {
            // The descriptions are "me" for the characters list and "ai" for the opponents list,
            // so a win of player 1 reads "GameEnd me beat ai".
            events.push_back("GameEnd " + winner->characterDescription + " beat " + loser->characterDescription);
        }),
    };
    // Player 2 is under computer control unless switched off, so this call makes both sides fight
    // by themselves.
    FightFramework::SetAiControl(1, true);
    FightFramework::StartMatch(0.f);

    // Checked with no engine step in between: StartMatch itself must have created the objects and
    // set the handles.
    ASSERT_TRUE(engine->find("Game"));
    ASSERT_TRUE(FightFramework::fighter1 && FightFramework::fighter2);
    EXPECT_EQ(FightFramework::fighter1->object().name(), "Player1");
    EXPECT_EQ(FightFramework::fighter2->opponent->name(), "Player1");
    // The fighter's model is an object of its own, a child of the player object, named after the
    // model with "(Clone)" added.
    EXPECT_EQ(FightFramework::fighter1->character->name(), FightFramework::fightConfig.player1Character->modelName + "(Clone)");
    EXPECT_EQ(FightFramework::fighter1->character->parent()->name(), "Player1");
    EXPECT_EQ(FightFramework::GetFighter(2), FightFramework::fighter2);

    // The empty check must come first because back() on an empty vector is undefined. rfind with
    // position 0 matches only at the start, so it works as a prefix test. The 400 seconds are a
    // ceiling, and the wait ends at the first GameEnd.
    ASSERT_TRUE(advanceUntil([&] { return !events.empty() && events.back().rfind("GameEnd", 0) == 0; }, 400.0));
    EXPECT_EQ(events.front(), "GameBegin");
    EXPECT_EQ(events[1], "RoundBegin 1");
    // The controllers mirror the fight: the winner's count and the loser's definition at 0 or less.
    const auto winner = FightFramework::fighter1->roundsWon > FightFramework::fighter2->roundsWon ? FightFramework::fighter1
                                                                                                   : FightFramework::fighter2;
    // Two wins are more than half of the three rounds set in SetUp, so the count stops there.
    EXPECT_EQ(winner->roundsWon, 2);
    // Compared exactly, without a tolerance: the object's x has to be the simulation's value
    // itself.
    EXPECT_EQ(FightFramework::fighter1->object().position().x, FightFramework::currentFight()->fighter(1).x);
}

TEST_F(FightFrameworkTest, ATimedRoundRunOutReachesATimeOverSubscriberOnce) {
    class TimeOverListener : public engine::ComponentOf<TimeOverListener> {
    public:
        int heard = 0;
    };
    auto listener = engine->createObject("Listener")->add<TimeOverListener>();
    // The component is passed along as the subscriber and no handle is kept here, unlike in the
    // whole-match test.
    FightEvents::TimeOver.subscribe(*listener, [&] { ++listener->heard; });
    FightFramework::fightConfig.roundOptions.timer = 1.f;
    FightFramework::SetAiControl(2, false);  // nobody fights, so the clock ends the round
    FightFramework::StartMatch(0.f);
    engine->advance(3.0);  // the announcement, the round and well into the time-over decision
    // The three seconds run on past the end of the clock, so an event raised again on later steps
    // would push the count above 1.
    EXPECT_EQ(listener->heard, 1);
}

TEST_F(FightFrameworkTest, FightActionsStandStillAtTimeScaleZeroAndWhilePaused) {
    int ran = 0;
    // Due after 0.1 seconds of fight time. No match is started, so the schedule has to work
    // without one.
    FightFramework::ScheduleFightAction(0.1f, [&] { ++ran; });
    engine->clock().setTimeScale(0);
    // Ten seconds at scale zero are a hundred times the delay, so even a small leak of time would
    // set the action off.
    engine->advance(10.0);
    EXPECT_EQ(ran, 0);

    engine->clock().setTimeScale(1);
    // The time scale is back at 1 by now, so the pause alone must hold the action.
    FightFramework::SetPaused(true);
    engine->advance(1.0);
    EXPECT_EQ(ran, 0);

    FightFramework::SetPaused(false);
    // The frozen and paused stretches must not have counted: 0.09 is still short of 0.1, and the
    // next 0.03 brings the total to 0.12 and runs the action once.
    engine->advance(0.09);
    EXPECT_EQ(ran, 0);
    engine->advance(0.03);
    EXPECT_EQ(ran, 1);
}

TEST_F(FightFrameworkTest, WritesOfTheGameBetweenStepsReachTheFight) {
    FightFramework::StartMatch(0.f);
    engine->step();
    // The write goes to the fighter's definition and the position below to the scene object.
    // Neither is the simulation's own field, so both have to be carried over during the next
    // steps.
    FightFramework::fightConfig.player1Character->currentLifePoints = 17.f;
    FightFramework::fighter2->object().setPosition({3.f, 0.f, 0.f});
    // Shorter than the 0.2 second start delay, so the announcement is still on and no blow or walk
    // blurs the two values.
    engine->advance(0.05);
    const FightSimulation* fight = FightFramework::currentFight();
    ASSERT_TRUE(fight);
    EXPECT_FLOAT_EQ(fight->fighter(1).life, 17.f);
    EXPECT_NEAR(fight->fighter(2).x, 3.f, 0.01f);
    EXPECT_FLOAT_EQ(FightFramework::fighter1->currentLifePoints(), 17.f);
}

// A game rule in place of the framework's: every hit does double.
class DoubleDamage : public FightDamageHooks {
public:
    // Notes the amount as it came in and hands twice that to the base class, which does the actual
    // work and supplies the result. A call with 5 leaves 5 in entries and takes 10 life.
    bool damageEntry(FightSimulation& fight, int player, float damage, bool doesntKill) override {
        entries.push_back(damage);
        return FightDamageHooks::damageEntry(fight, player, damage * 2.f, doesntKill);
    }
    std::vector<float> entries;
};

TEST_F(FightFrameworkTest, DamageRunsThroughTheGamesHookAndControllerCallsToo) {
    auto hook = std::make_shared<DoubleDamage>();
    // The test keeps its own shared pointer so that it can read the entries after the framework
    // has used the hook.
    FightFramework::hooks.damage = hook;
    FightFramework::StartMatch(0.f);
    engine->step();
    const float life = FightFramework::fighter2->currentLifePoints();
    // The doubled 5 takes 60 down to 50. The fighter still stands, and the call returns false.
    EXPECT_FALSE(FightFramework::fighter2->ApplyDamage(5.f, false));
    // Exactly one entry shows that the controller's call went through the hook, and went through
    // it once.
    ASSERT_EQ(hook->entries.size(), 1u);
    EXPECT_FLOAT_EQ(FightFramework::fighter2->currentLifePoints(), life - 10.f);
    // The definition must agree at once, with no engine step between the hit and this check.
    EXPECT_FLOAT_EQ(FightFramework::fightConfig.player2Character->currentLifePoints, life - 10.f);
    // A does-not-kill hit stops one point short.
    EXPECT_FALSE(FightFramework::fighter2->ApplyDamage(500.f, true));
    // The hook turns 500 into 1000, far above the 50 left, and still 1 point remains.
    EXPECT_FLOAT_EQ(FightFramework::fighter2->currentLifePoints(), 1.f);
}

TEST_F(FightFrameworkTest, GameOperationsOnTheControllerRunAndCancelByName) {
    int ticks = 0;
    // The operation is registered under a name, and the controller later starts it and looks it up
    // by that same name.
    FighterController::AddOperation("TimerCountDown", [&](FighterController& c) {
        ++ticks;
        // Counting from 2, the calls leave 1, 0 and -1, and the third one cancels the repetition
        // from inside itself. Six seconds leave room for more calls, so a failed cancel would show
        // in the tick count.
        if (--c.CountNumber < 0) c.cancelCalls();
    });
    FightFramework::StartMatch(0.f);
    auto c = FightFramework::fighter1;
    c->CountNumber = 2;
    c->callRepeating("TimerCountDown", 0.5f, 1.0f);
    engine->advance(6.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(c->isCallPending("TimerCountDown"));
}

TEST_F(FightFrameworkTest, SelectionChoosesEachPlayerOnceAndTheStageStartsTheMatch) {
    auto root = engine->createObject("Bridge");
    auto select = root->add<FighterSelectScreen>();
    auto stage = root->add<StageSelectScreen>();
    select->selectableCharacters = FightFramework::GetSelectableFighters();
    select->selectableOpponents = FightFramework::GetSelectableOpponents();
    // SetUp has already chosen both fighters. The picks are cleared because the screen fills
    // whichever side is still open, player 1 first.
    FightFramework::fightConfig.player1Character.reset();
    FightFramework::fightConfig.player2Character.reset();

    select->TrySelectCharacter(7);
    EXPECT_EQ(FightFramework::fightConfig.player1Character, FightFramework::fightConfig.characters[7]);
    EXPECT_FALSE(FightFramework::fightConfig.player2Character);
    // 999 lies past the end of the list and must not be stored, or a later pick could index with
    // it.
    select->SetHoverIndex(2, 999);  // beyond the list: no hover
    EXPECT_NE(select->p2HoverIndex, 999);
    // The same call now fills player 2, taken from the opponents list, and with both sides chosen
    // the screen is closing.
    select->TrySelectCharacter(30);
    EXPECT_EQ(FightFramework::fightConfig.player2Character, FightFramework::fightConfig.opponents[30]);
    EXPECT_TRUE(select->closing);
    // A third pick on the closing screen must change nothing, so opponent 30 stays.
    select->TrySelectCharacter(2);
    EXPECT_EQ(FightFramework::fightConfig.player2Character, FightFramework::fightConfig.opponents[30]);

    // TrySelectStage takes no argument: it chooses the stage under the hover index.
    stage->stageHoverIndex = 2;
    stage->TrySelectStage();
    EXPECT_EQ(FightFramework::fightConfig.selectedStage, FightFramework::fightConfig.stages[2]);
    ASSERT_TRUE(FightFramework::currentFight()) << "without a loading screen the match starts at once";
    EXPECT_EQ(FightFramework::currentFight()->stage(), FightFramework::fightConfig.stages[2]);
}

TEST_F(FightFrameworkTest, DriverSwitchesComputerControlAndReportsBothFighters) {
    app::Driver driver(*engine);
    // Asked before StartMatch, the command answers with a plain line instead of an error.
    EXPECT_EQ(driver.run("fighters"), (std::vector<std::string>{"no fight"}));
    FightFramework::StartMatch(0.f);
    engine->advance(0.1);
    EXPECT_EQ(driver.run("ai 1 on"), (std::vector<std::string>{"ai 1 on"}));
    EXPECT_TRUE(FightFramework::IsAiControlled(1));
    driver.run("ai 2 off");
    EXPECT_FALSE(FightFramework::IsAiControlled(2));
    // A player number other than 1 or 2 and a word other than on or off are errors, thrown rather
    // than returned as a reply.
    EXPECT_THROW(driver.run("ai 3 on"), app::DriverError);
    EXPECT_THROW(driver.run("ai 1 maybe"), app::DriverError);

    // Both fighters share a single line, split by " | ". After 0.1 seconds the announcement still
    // runs, so both lives are full.
    const std::vector<std::string> lines = driver.run("fighters");
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_NE(line.find("1 " + FightFramework::fightConfig.player1Character->characterName + " life 60/60"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(" | 2 "), std::string::npos) << line;
    // The part after the slash is the fighter's own maximum from the roster, so the check stops
    // before it.
    EXPECT_NE(line.find("gauge 0/"), std::string::npos) << line;
}

TEST_F(FightFrameworkTest, RoutesOpenTheirScreensUnderTheCanvasAndFallBackWhenOneIsMissing) {
    // A template is a name with a function that builds onto a fresh root object. The config below
    // refers to the screen by this name.
    engine->registerTemplate("Menus/TestMenu", [](engine::Object& root) { root.add<FightScreen>(); });
    auto canvas = engine->createObject("Canvas");
    FightFramework::uiCanvas = canvas;
    FightFramework::fightConfig.screenOptions.mainMenuScreen = "Menus/TestMenu";
    FightFramework::StartMatch(0.f);

    engine::LogCapture log;
    // No after-battle screen is set, so the route logs that and opens the main menu instead, at
    // once because the fade is 0.
    FightFramework::ShowAfterBattleScreen(0.f);
    EXPECT_TRUE(log.contains("no after-battle screen is configured"));
    ASSERT_TRUE(FightFramework::currentScreen);
    // This handle tests false once its object is gone, which is how the end of the test sees that
    // the old screen closed.
    const auto menu = FightFramework::currentScreen;
    EXPECT_EQ(menu->object().parent(), canvas);
    EXPECT_FALSE(FightFramework::currentFight()) << "the main-menu route ends the match";

    // A route with a fade waits for it, in real time, then runs.
    FightFramework::ShowMainMenuScreen(0.4f);
    // Input is off from the moment the fade starts. The 0.5 seconds below outlast the 0.4 of the
    // fade, after which input is back and a new screen is up.
    EXPECT_FALSE(FightFramework::inputEnabled());
    engine->advance(0.5);
    EXPECT_TRUE(FightFramework::inputEnabled());
    EXPECT_NE(FightFramework::currentScreen, menu);
    engine->step();
    EXPECT_FALSE(menu) << "the old screen closed";
    EXPECT_TRUE(canvas) << "its canvas stays";
}

TEST(FightData, ListsHoldEveryFighterTwiceWithTheMovesTheGameNames) {
    const FightData data = FightDataLoader::load(std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "fightkit");
    const FightConfig& c = data.config;
    ASSERT_GE(c.characters.size(), 37u);
    // The loop reads both lists with one index, so it must not start unless the lengths match.
    ASSERT_EQ(c.characters.size(), c.opponents.size());
    std::set<std::string> names, models;
    // Index i has to mean the same fighter in both lists, under the same name but in two records:
    // the framework writes life into a record, and a shared one would tie the two sides together.
    for (std::size_t i = 0; i < c.characters.size(); ++i) {
        const FighterDefinition& me = *c.characters[i];
        const FighterDefinition& ai = *c.opponents[i];
        EXPECT_NE(c.characters[i], c.opponents[i]) << "each side needs its own record";
        EXPECT_EQ(me.characterName, ai.characterName);
        EXPECT_EQ(me.characterDescription, "me");
        EXPECT_EQ(ai.characterDescription, "ai");
        names.insert(me.characterName);
        models.insert(me.modelName);
        for (const char* name : {"Block", "Combo1_Power", "PunchJumpingHeavy", "KickCrouchingLight", "PunchCrouchingLight"})
            EXPECT_TRUE(me.findMove(name)) << me.characterName << " lacks " << name;
        // The tag move is kept beside the stance's move list, not in it, so it gets a check of its
        // own.
        EXPECT_TRUE(me.moves.front().tagMove && me.moves.front().tagMove->moveName == "Tagging");
        EXPECT_TRUE(me.findMove("Combo1_Power")->isCutscene);
        // Counts the moves of the first stance whose name starts with "Combo", Combo1_Power among
        // them. The stored number must keep pace when a combo is added or removed.
        int combos = 0;
        for (const auto& m : me.moves.front().moves)
            if (m->moveName.rfind("Combo", 0) == 0) ++combos;
        EXPECT_EQ(combos, me.numberOfCombosPlayerHave) << me.characterName;
    }
    // A set drops duplicates, so equal sizes mean that no two fighters share a name, and the next
    // line says the same for models.
    EXPECT_EQ(names.size(), c.characters.size());
    EXPECT_EQ(models.size(), c.characters.size());
}

// Six complete difficulty profiles, the last with the given block chance.
std::string profilesWithBlockChance(const std::string& last) {
    std::string list = "[";
    for (int i = 0; i < 6; ++i) {
        // The chance is pasted in as raw text, so "1.5" arrives as a JSON number. Only index 5
        // gets it, which is why the expected message names profiles.5.
        list += std::string(i ? ", " : "") + "{\"reactionFrames\": 10, \"alertFrames\": 20, \"thinkFrames\": 8, " +
                "\"guardFrames\": 10, \"blockChance\": " + (i == 5 ? last : "0.5") +
                ", \"guardChance\": 0.2, \"punishChance\": 0.4, \"escapeChance\": 0.1, \"aggression\": 0.5, " +
                "\"specialChance\": 0.1, \"cutsceneChance\": 0.7, \"precision\": 0.5, \"jumpChance\": 0.03}";
    }
    return list + "]";
}

TEST(FightData, BadFilesNameTheFileAndTheField) {
    // A folder of its own: two test runs on one machine never write each other's files.
    const testing_support::TempDir scratch("dojo-fightdata");
    const auto& dir = scratch.path();
    const auto source = std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "fightkit";
    // moves.json is copied here once and stays as it is, since no case below replaces it.
    for (const char* f : {"config.json", "moves.json", "stages.json", "roster.json"})
        std::filesystem::copy_file(source / f, dir / f);
    auto write = [&](const char* file, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the loader reads it.
        std::ofstream(dir / file) << text;
    };
    struct Case {
        const char* file;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"stages.json", "{\"stages\": [{\"stageName\": \"A\", \"leftBoundary\": 5, \"rightBoundary\": 5}]}",
         "stages.json: stages.0 has its left boundary"},
        {"stages.json", "{\"stages\": [{\"stageName\": \"A\", \"leftBoundary\": \"far\", \"rightBoundary\": 5}]}",
         "stages.json: stages.0.leftBoundary expected a number"},
        {"roster.json", "{\"fighters\": [{\"id\": \"a\", \"characterName\": \"A\", \"modelName\": \"M\", \"lifePoints\": 100, "
                        "\"maxGaugePoints\": 100, \"moveSet\": \"nobody\"}]}",
         "roster.json: fighters.0.moveSet names \"nobody\""},
        {"config.json", "{\"aiOptions\": {\"selectedDifficultyLevel\": 9}}", "config.json: aiOptions.selectedDifficultyLevel"},
        {"config.json", "{\"aiOptions\": {\"profiles\": [{}]}}", "config.json: aiOptions.profiles needs one entry per difficulty"},
        {"config.json", "{\"aiOptions\": {\"profiles\": " + profilesWithBlockChance("1.5") + "}}",
         "config.json: aiOptions.profiles.5.blockChance must be a chance"},
        {"roster.json", "{\"fighters\": [", "roster.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        for (const char* f : {"config.json", "stages.json", "roster.json"}) {
            // copy_file refuses to overwrite an existing file, so the spoiled one from the case
            // before is removed first.
            std::filesystem::remove(dir / f);
            std::filesystem::copy_file(source / f, dir / f);
        }
        write(c.file, c.text);
        try {
            FightDataLoader::load(dir);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const FightDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }

    // The framework goes on with a plain roster and says why.
    FightFramework::ResetFramework();
    engine::LogCapture log;
    // The folder still holds the last case, a roster.json cut off in the middle. This call fails
    // because of it, so the final entry of the list must stay a broken one.
    EXPECT_FALSE(FightFramework::LoadFightData(dir));
    EXPECT_TRUE(log.contains("FightFramework.LoadFightData"));
    EXPECT_GE(FightFramework::fightConfig.characters.size(), 37u);
    // There is no fixture here to clean up, so the test clears the static state itself.
    FightFramework::ResetFramework();
}

// Each bad value is written into a copy of the shipped files, one at a time; nothing else changes.
TEST(FightData, ValuesOutsideTheirRangeNameTheFileTheFieldAndTheRange) {
    // The process id keeps the folders of two test processes apart.
    const auto dir = std::filesystem::temp_directory_path() / ("dojo-fightdata-range-" + std::to_string(::getpid()));
    const auto source = std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "fightkit";
    struct Case {
        const char* file;
        const char* pointer;        // JSON pointer of the field to change; "" for the whole file
        nlohmann::json value;       // null removes the field
        std::string message;
    };
    const std::string firstMove = "moves.json: moveSets.0.stances.0.moves.0.";
    // The huge values check that the range is tested before a number is narrowed.
    // 4611686018427387904 is 2 to the power 62, whose low 32 bits are 0, so a loader that cut it
    // first would accept a hitStun of 0. 1e39 is likewise beyond what a float can hold. Where a
    // message ends in "got", the text of the offending value is checked too.
    const std::vector<Case> cases = {
        {"moves.json", "/moveSets/0/stances/0/moves/0/recovery", 2147483647, firstMove + "recovery must be from 0 to 600, got 2147483647"},
        {"moves.json", "/moveSets/0/stances/0/moves/0/startUp", -1, firstMove + "startUp must be from 0 to 600"},
        {"moves.json", "/moveSets/0/stances/0/moves/0/active", 0, firstMove + "active must be from 1 to 600, got 0"},
        {"moves.json", "/moveSets/0/stances/0/moves/0/hitStun", 4611686018427387904LL, firstMove + "hitStun must be from 0 to 600"},
        {"moves.json", "/moveSets/0/stances/0/moves/0/damage", -5.5, firstMove + "damage must be from 0 to 10000, got -5.5"},
        {"moves.json", "/moveSets/0/stances/0/moves/0/chipDamage", 1e300, firstMove + "chipDamage must be from 0 to 10000, got 1e+300"},
        {"moves.json", "/moveSets/0/stances/0/moves/0/reach", 1e39, firstMove + "reach must be from 0 to 100"},
        {"moves.json", "/moveSets/0/stances/0/tagMove/recovery", 601, "moves.json: moveSets.0.stances.0.tagMove.recovery must be from 0 to 600"},
        {"roster.json", "/fighters/0/walkSpeed", 1e300, "roster.json: fighters.0.walkSpeed must be from 0 to 100, got 1e+300"},
        {"roster.json", "/fighters/1/lifePoints", 4611686018427387904LL, "roster.json: fighters.1.lifePoints must be from 1 to 100000"},
        {"roster.json", "/fighters/0/maxGaugePoints", 0, "roster.json: fighters.0.maxGaugePoints must be from 1 to 100000"},
        {"roster.json", "/fighters/2/id", nullptr, "roster.json: fighters.2.id is missing"},
        {"roster.json", "/fighters/2/id", "", "roster.json: fighters.2.id must not be empty"},
        {"config.json", "/roundOptions/totalRounds", 2147483647, "config.json: roundOptions.totalRounds must be from 1 to 99, got 2147483647"},
        {"config.json", "/roundOptions/totalRounds", 0, "config.json: roundOptions.totalRounds must be from 1 to 99"},
        {"config.json", "/roundOptions/timer", 0, "config.json: roundOptions.timer must be from 1 to 3600 or \"Infinity\""},
        {"config.json", "/roundOptions/newRoundDelay", 1e30, "config.json: roundOptions.newRoundDelay must be from 0 to 3600"},
        {"config.json", "/roundOptions/slowMoSpeed", -1, "config.json: roundOptions.slowMoSpeed must be from 0 to 100"},
        {"config.json", "/stageMusicStorage", 9223372036854775807LL, "config.json: stageMusicStorage must be from -2147483648 to 2147483647"},
        {"config.json", "", nlohmann::json::array(), "config.json: the file must be an object, not array"},
        {"stages.json", "/stages/0/rightBoundary", 1e300, "stages.json: stages.0.rightBoundary must be from -10000 to 10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Starting from an empty folder leaves nothing of the previous case behind and lets the
        // plain copies below succeed. Removing a folder that does not exist yet is no error.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const char* f : {"config.json", "moves.json", "stages.json", "roster.json"})
            std::filesystem::copy_file(source / f, dir / f);
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(source / c.file));
        // An empty pointer stands for the whole document, so the assignment below then replaces
        // everything, as the case with the bare array needs.
        const nlohmann::json::json_pointer at(c.pointer);
        // A field has to be erased from the object that holds it. For "/fighters/2/id" the parent
        // is "/fighters/2" and the key is "id".
        if (c.value.is_null()) doc.at(at.parent_pointer()).erase(at.back());
        else doc[at] = c.value;
        std::ofstream(dir / c.file) << doc.dump();
        try {
            FightDataLoader::load(dir);
            ADD_FAILURE() << "accepted";
        } catch (const FightDataError& e) {
            // Stricter than the test before: the message must start with the expected text, not
            // just contain it, and may go on after it.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
