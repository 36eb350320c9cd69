// The two outro starters in a running map fight: the outro start's copies, binds and benched
// partners; the finisher it opens, filled with fresh copies; one end of the match whatever falls in
// one frame; and the paid ad of the ad-gated starter, which opens that starter's finisher only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutscenes/OutroCutscene.hpp"
#include "cutscenes/OutroStartListener.hpp"
#include "cutscenes/Outro_Button.hpp"
#include "fight/AiSwitch.hpp"
#include "fight/ComboManager.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "platform/sdk/AnalyticsSuite.hpp"
#include "platform/sdk/CallRecorder.hpp"
#include "platform/sdk/Sdks.hpp"
#include "support/OutroFight.hpp"

namespace {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;
using testing_support::matchOver;
using testing_support::openCount;

// An opened template stands among the roots under its own name plus "(Clone)". The commands and
// the counts below find it by that name.
constexpr const char* kStart = "OutroStartCutscene(Clone)";
constexpr const char* kButton = "OutroButton(Clone)";
constexpr const char* kTimedPunch = "OutroTimedPunch(Clone)";
constexpr const char* kLevelEnd = "LevelEndCutscene(Clone)";

class OutroStartersTest : public ::testing::Test {
protected:
    void start(int episode, int level) { ASSERT_NO_FATAL_FAILURE(testing_support::startOutroFight(game, episode, level)); }
    // The frame after opening lets the screen set itself up before the test looks at it.
    void open(const std::string& path) {
        ASSERT_EQ(game.run("open " + path), "ok");
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
    // The recorder keeps the events of the whole run, so this is a running total and not the
    // number since the last look.
    int outroRewarded() {
        int n = 0;
        for (const auto& call : game.game().sdks().analytics().recorder().callsNamed("event"))
            if (call.args["name"] == "OutroRewarded") ++n;
        return n;
    }
    // A copy carries its prefab's name, which is how the tests tell whose model it is.
    static std::string modelName(const fightkit::FighterDefinitionPtr& fighter) {
        return fighter->characterPrefab->name() + "(Clone)";
    }
    // Destroyed roots go at the frame's end, so a frame must run before the next case counts
    // screens.
    void closeAll(const std::vector<const char*>& names) {
        for (const auto& root : game.engine().roots())
            for (const char* name : names)
                if (root->name() == name) root->destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }

    testing_support::TestGame game;
};

TEST_F(OutroStartersTest, TheOutroStartReplaysTheMatchWithCopiesOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(start(1, 3));
    auto& e = game.engine();
    // Two separate objects, one for each shared instance that can hold a benched partner, so that
    // clearing just one of the two would be noticed.
    const auto partner = e.createObject("BenchedPartner");
    const auto aiPartner = e.createObject("AiBenchedPartner");
    ASSERT_TRUE(game::ComboManager::Share && game::AiSwitch::Share);
    game::ComboManager::Share->Player2 = partner;
    game::AiSwitch::Share->Player2 = aiPartner;
    ASSERT_NO_FATAL_FAILURE(open(game::OutroStartListener::kTemplatePath));
    const auto scene = game::OutroStartListener::Share;
    ASSERT_TRUE(scene && scene->player && scene->opponent);
    const auto& config = FightFramework::fightConfig;
    EXPECT_EQ(scene->player->name(), modelName(config.player1Character));
    EXPECT_EQ(scene->opponent->name(), modelName(config.player2Character));
    // As children of the scene the copies are destroyed together with it.
    for (const auto& copy : {scene->player, scene->opponent}) EXPECT_EQ(copy->parent().get(), &scene->object());
    EXPECT_EQ(scene->sequencer->binding("PlayerAnim"), scene->player);
    EXPECT_EQ(scene->sequencer->binding("OpponentAnim"), scene->opponent);
    for (const auto& fighter : {FightFramework::fighter1, FightFramework::fighter2})
        EXPECT_FALSE(fighter->character->activeSelf()) << "the live fighters step aside for the copies";
    EXPECT_FALSE(partner) << "benched partners leave";
    EXPECT_FALSE(aiPartner);
    EXPECT_EQ(game.run("active " + std::string(kStart) + "/outroBtn"), "false");
}

TEST_F(OutroStartersTest, TakingTheFinisherFillsItWithFreshCopiesAndTheStartGoesWithItsTimers) {
    ASSERT_NO_FATAL_FAILURE(start(1, 3));
    ASSERT_NO_FATAL_FAILURE(open(game::OutroStartListener::kTemplatePath));
    const auto starter = game::OutroStartListener::Share;
    // After 4.6 seconds the start offers its choice; right after opening, outroBtn was still
    // hidden.
    ASSERT_EQ(game.run("advance 4.6"), "ok");
    ASSERT_EQ(game.run("active " + std::string(kStart) + "/loseBtn"), "true");
    ASSERT_EQ(game.run("click " + std::string(kStart) + "/outroBtn"), "ok");
    // Checked before the next frame, while the starter still exists. The lock has to be in place
    // at once, since a second tap could come in the same frame.
    EXPECT_FALSE(starter->outroBtn->get<engine::Button>()->interactable) << "locked against a second tap";
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(openCount(game, kStart), 0);
    ASSERT_EQ(openCount(game, kTimedPunch), 1);
    const auto finisher = game.engine().find(kTimedPunch)->get<game::OutroCutscene>();
    ASSERT_TRUE(finisher && finisher->player && finisher->opponent);
    const auto& config = FightFramework::fightConfig;
    EXPECT_EQ(finisher->player->name(), modelName(config.player1Character));
    EXPECT_EQ(finisher->opponent->name(), modelName(config.player2Character));
    EXPECT_NE(finisher->player, starter->player) << "fresh copies, not the start's own";
    // The animators must be those of the new copies, or the finisher would drive models that leave
    // with the start.
    EXPECT_EQ(finisher->playerAnimator, finisher->player->get<engine::Animator>());
    EXPECT_EQ(finisher->oppAnimator, finisher->opponent->get<engine::Animator>());
    EXPECT_EQ(finisher->sequencer->binding("PlayerAnim"), finisher->player);
    EXPECT_EQ(finisher->sequencer->binding("OpponentAnim"), finisher->opponent);
    EXPECT_EQ(outroRewarded(), 1);
    // Ten seconds are given for any timer left over from the start to end the match.
    ASSERT_EQ(game.run("advance 10"), "ok");
    EXPECT_FALSE(matchOver()) << "the start's own end went with it; the finisher ends the match";
}

// One pair of operations called on a starter with no frame between them, and the number of screens
// that must be open afterwards.
struct SameFrame {
    const char* name;
    const char* path;
    const char* first;
    const char* second;
    int levelEnds;  // at a boss level the end opens the level-end scene: two would show
    int finishers;
};

TEST_F(OutroStartersTest, WhateverFallsInOneFrameTheStarterEndsTheMatchOrOpensItsFinisherOnce) {
    // Level 5 of episode 1 is a boss level, so each end of the match opens a level-end scene that
    // can be counted.
    ASSERT_NO_FATAL_FAILURE(start(1, 5));
    // The first operation decides and the second must do nothing. Timer then button gives one
    // level-end scene and no finisher; button then decline gives none and one. The punch bar row
    // expects 0 and 0 because SetChoice1 leads to neither of the two counted screens.
    const SameFrame cases[] = {
        {"start: timer then button", game::OutroStartListener::kTemplatePath, "InitializeOutro1", "SetChoice", 1, 0},
        {"start: button then decline", game::OutroStartListener::kTemplatePath, "SetChoice", "InitializeOutro", 0, 1},
        {"ad starter: timer then paid ad", game::Outro_Button::kTemplatePath, "InitializeOutro", "SetChoice", 1, 0},
        {"ad starter: paid ad then timer", game::Outro_Button::kTemplatePath, "SetChoice", "InitializeOutro", 0, 1},
        {"ad starter: punch bar then timer", game::Outro_Button::kTemplatePath, "SetChoice1", "InitializeOutro", 0, 0},
    };
    for (const SameFrame& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.path));
        // Takes what follows the last slash, so a path ending in "/OutroButton" gives
        // "OutroButton(Clone)". Without a slash, npos + 1 wraps to 0 and the whole path is used.
        const std::string root = std::string(c.path).substr(std::string(c.path).rfind('/') + 1) + "(Clone)";
        const auto starter = game.engine().find(root);
        ASSERT_TRUE(starter);
        // Both starters are reached through their common base and called by operation name, so one
        // loop serves both. The plain pointer holds for the two calls because no frame runs
        // between them.
        auto* listener = starter->get<game::CutsceneListenerBase>().get();
        listener->callOperation(c.first);
        listener->callOperation(c.second);
        ASSERT_EQ(game.run("frames 2"), "ok");
        EXPECT_EQ(openCount(game, root), 0);
        EXPECT_EQ(openCount(game, kLevelEnd), c.levelEnds);
        EXPECT_EQ(openCount(game, kTimedPunch), c.finishers);
        // All cases share one running game, so whatever this one opened has to leave before the
        // next is counted.
        ASSERT_NO_FATAL_FAILURE(closeAll({kLevelEnd, kTimedPunch, "OutroPunchBar(Clone)"}));
    }
}

TEST_F(OutroStartersTest, ThePaidAdOpensTheFinisherOfTheStarterThatAskedAndNoOther) {
    ASSERT_NO_FATAL_FAILURE(start(1, 3));
    ASSERT_NO_FATAL_FAILURE(open(game::OutroStartListener::kTemplatePath));
    // Both starters are open at once, so a payout sent to the wrong one would show in the counts
    // below.
    ASSERT_NO_FATAL_FAILURE(open(game::Outro_Button::kTemplatePath));
    ASSERT_EQ(game.run("advance 4.6"), "ok");
    ASSERT_EQ(game.run("ad fill"), "ok");
    ASSERT_EQ(game.run("click " + std::string(kButton) + "/outroBtn"), "ok");
    // The ad starter leaves once the ad has paid; if that takes more than five seconds the test
    // fails.
    ASSERT_TRUE(game.advanceUntil([&] { return openCount(game, kButton) == 0; }, 5.0)) << "the ad pays";
    EXPECT_EQ(openCount(game, kTimedPunch), 1);
    EXPECT_EQ(openCount(game, kStart), 1) << "the outro start that did not ask stays as it was";
    EXPECT_EQ(outroRewarded(), 1);
    EXPECT_FALSE(matchOver()) << "the paying starter's own end is gone with it";

    // A payout for a starter that has gone meanwhile opens nothing and is still reported.
    game::PluginCallBacksManager::SetChoiceOutro(engine::WeakHandle<engine::Component>());
    // The empty handle passed above names no starter. The counts of screens must stay as they
    // were, while the total of reported rewards still rises from 1 to 2.
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(openCount(game, kTimedPunch), 1);
    EXPECT_EQ(openCount(game, kStart), 1);
    EXPECT_EQ(outroRewarded(), 2);
}

} // namespace
