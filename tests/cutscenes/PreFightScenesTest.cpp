// The scenes before a fight in a running game: the warm-up's choice of sequence by arena, its actors
// and its fallback, the four-fighter warm-up with a model missing, the boss intros' actors, belt and
// crowd, and the one hand-over each scene makes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cutscenes/BossIntro1.hpp"
#include "cutscenes/BossIntro2.hpp"
#include "cutscenes/BossIntro3.hpp"
#include "cutscenes/CutSceneListener.hpp"
#include "cutscenes/CutSceneListener1.hpp"
#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "support/MapFightRoad.hpp"
#include "support/TestGame.hpp"

namespace {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;
using game::GameConstants;

// Each test starts from a running game on the road to a map fight and opens one pre-fight scene in
// it. The log is gathered from then on and never emptied, so logged() answers for the whole test
// and not for the last step.
class PreFightScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing_support::reachMapFightRoad(game));
        logId = engine::Log::subscribe([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override { engine::Log::unsubscribe(logId); }

    // EXPECT is used because ASSERT cannot be used in a function that returns a value. If the
    // screen is not there the handle is empty, which callers check.
    Handle<Object> open(const std::string& path) {
        EXPECT_EQ(game.run("open " + path), "ok");
        EXPECT_EQ(game.run("frames 1"), "ok");
        return game.engine().find(path.substr(path.rfind('/') + 1) + "(Clone)");
    }
    // A destroyed root stays listed until the frame's end, so those already on their way out are
    // not counted.
    int loadingScreens() {
        int n = 0;
        for (const auto& root : game.engine().roots())
            if (root->name() == "BattleLoadingScreen(Clone)" && !root->isDestroyPending()) ++n;
        return n;
    }
    bool logged(const std::string& part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The menus' own models that carry these tags leave first, as the screen before would have them.
    void clearTagged() {
        // The scenes find their actors by tag, so a model left over from the menus could be taken
        // in place of the test's own.
        for (const char* tag : {"Player1", "Player2", "Player3", "Player4"})
            for (const auto& model : game.engine().findAllWithTag(tag)) model->destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
    Handle<Object> tagged(const std::string& name, const std::string& tag) {
        auto model = game.engine().createObject(name);
        model->setTag(tag);
        return model;
    }
    // An unbound track gives "(none)", so a missing model can be compared like a name and no empty
    // handle is followed.
    static std::string boundName(const engine::SequencePlayer& player, const std::string& track) {
        const auto object = player.binding(track);
        return object ? object->name() : std::string("(none)");
    }
    static std::string modelName(const fightkit::FighterDefinitionPtr& fighter) {
        return fighter->characterPrefab->name() + "(Clone)";
    }

    testing_support::TestGame game;
    std::vector<std::string> log;
    int logId = 0;
};

struct ArenaCase {
    const char* name;
    // The stage switched on in the header menu. Stages 4 and 5 win over the drawn arena.
    int activeStage;  // -1: none
    int drawn;
    const char* sequence;
    bool startsLate;  // from 2.6 s
    int wallOf;       // -1: no wall bound
    float handOver;
};

TEST_F(PreFightScenesTest, TheArenaChoosesTheWarmUpSequenceAndItsWall) {
    // With stage 4 on and 1 drawn, the scene plays sequence 2 with the wall of stage 4. With
    // nothing on, the drawn arena decides, so 5 gives the same sequence with its own wall. Arena 2
    // gives sequence 1, which starts late and has no wall.
    const ArenaCase cases[] = {
        {"special arena 4, whatever was drawn", 4, 1, "WarmupTimeline/2", false, 4, 16.3f},
        {"special arena 5, whatever was drawn", 5, 2, "WarmupTimeline/2", false, 5, 16.3f},
        {"an ordinary arena drawn", 2, 2, "WarmupTimeline/1", true, -1, 26.f},
        {"nothing on, a walled arena drawn", -1, 5, "WarmupTimeline/2", false, 5, 16.3f},
    };
    const auto& assets = game.engine().system<engine::Assets>();
    for (const ArenaCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(testing_support::setArena(c.activeStage, c.drawn));
        ASSERT_TRUE(open(game::CutSceneListener::kTemplatePath));
        const auto scene = game::CutSceneListener::Share;
        ASSERT_TRUE(scene && scene->sequencer);
        const auto& player = *scene->sequencer;
        EXPECT_EQ(player.asset, assets.find<engine::SequenceAsset>(c.sequence));
        EXPECT_TRUE(player.isPlaying());
        if (c.startsLate) EXPECT_NEAR(player.time(), 2.6, 0.05);
        else EXPECT_LT(player.time(), 0.05);
        const auto& stages = game::HeaderMenuListener::Share->stages;
        const auto wall = player.binding("envWall");
        if (c.wallOf < 0) EXPECT_FALSE(wall);
        else EXPECT_EQ(wall.get(), stages[static_cast<std::size_t>(c.wallOf)]->child(15).get());
        EXPECT_TRUE(scene->isCallPending("StartGame"));
        // Out of the way for the next case, without starting a fight.
        scene->object().root()->destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
}

TEST_F(PreFightScenesTest, TheWarmUpStandsBothFightersUpEnlargedAndClearsTheRunForTheFight) {
    ASSERT_NO_FATAL_FAILURE(testing_support::setArena(4, 4));
    // The three flags are set to the opposite of what is expected below, so each check proves that
    // the scene wrote the flag.
    GameConstants::PLayer1True = true;
    GameConstants::SwitchCheck = false;
    GameConstants::CheckTheSwitchButtonForTutorial = true;
    // With no second fighter configured, the scene has to choose one itself: enemyIndex 6 must
    // lead to opponents.at(6).
    FightFramework::fightConfig.player2Character = nullptr;
    const auto bridge = game::FightBridgeScript::bInstance;
    ASSERT_TRUE(bridge);
    bridge->enemyIndex = 6;
    ASSERT_TRUE(open(game::CutSceneListener::kTemplatePath));
    const auto scene = game::CutSceneListener::Share;
    ASSERT_TRUE(scene && scene->player1 && scene->player2 && scene->roundGirl);
    const auto& config = FightFramework::fightConfig;
    EXPECT_EQ(scene->player1->name(), modelName(config.characters.at(GameConstants::getCurrentPlayer())));
    EXPECT_EQ(scene->player2->name(), modelName(config.opponents.at(6)));
    EXPECT_EQ(scene->enemyIndexCutscene, 6);
    for (const auto& model : {scene->player1, scene->player2}) {
        EXPECT_EQ(model->localScale(), (engine::Vec3{1.9f, 1.9f, 1.9f}));
        // Roots are compared rather than parents, because the models may stand deeper in the
        // scene.
        EXPECT_EQ(model->root().get(), scene->object().root().get()) << "under the scene's root";
    }
    EXPECT_EQ(boundName(*scene->sequencer, "P1Anim"), scene->player1->name());
    EXPECT_EQ(boundName(*scene->sequencer, "O1Anim"), scene->player2->name());
    EXPECT_EQ(boundName(*scene->sequencer, "Lady1Anim"), "LagyRoundGirl1(Clone)");
    EXPECT_EQ(scene->playerName->text, "Try to defeat me, haha!");
    EXPECT_FALSE(GameConstants::PLayer1True);
    EXPECT_TRUE(GameConstants::SwitchCheck);
    EXPECT_FALSE(GameConstants::CheckTheSwitchButtonForTutorial);
    EXPECT_FALSE(bridge->HeaderMenu.lock()->activeSelf()) << "the header is hidden";
    // After a good set-up the skip button starts hidden; the failed set-up in the next test shows
    // it at once.
    EXPECT_FALSE(scene->SkipButton->activeSelf());
    EXPECT_FALSE(logged("Error in cutscsnelistener"));
}

TEST_F(PreFightScenesTest, AFailedWarmUpFallsBackToDefaultFightersAndStillReachesTheFight) {
    // No header to read the arena from: the set-up fails at its second step.
    const auto header = game::HeaderMenuListener::Share;
    game::HeaderMenuListener::Share = {};
    ASSERT_TRUE(open(game::CutSceneListener::kTemplatePath));
    game::HeaderMenuListener::Share = header;
    const auto scene = game::CutSceneListener::Share;
    ASSERT_TRUE(scene);
    EXPECT_TRUE(logged("Error in cutscsnelistener: "));
    EXPECT_TRUE(logged("Default character instantiated for Player 1."));
    EXPECT_TRUE(logged("Default character instantiated for Player 2."));
    // The fallback takes the first two entries of the characters list, the second one too, and not
    // one from the opponents.
    const auto& config = FightFramework::fightConfig;
    ASSERT_TRUE(scene->player1 && scene->player2);
    EXPECT_EQ(scene->player1->name(), modelName(config.characters.at(0)));
    EXPECT_EQ(scene->player2->name(), modelName(config.characters.at(1)));
    EXPECT_EQ(scene->player1->localScale(), (engine::Vec3{1.9f, 1.9f, 1.9f}));
    EXPECT_TRUE(scene->SkipButton->activeSelf()) << "the player can leave at once";
    // The two advances close in on the timer: no fight after 16.2 seconds, one after 16.4. Even a
    // failed scene must hand over, or the player would be stuck in it.
    ASSERT_EQ(game.run("advance 16.2"), "ok");
    EXPECT_EQ(loadingScreens(), 0);
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    EXPECT_EQ(loadingScreens(), 1) << "the fight comes after the long timer";
    EXPECT_EQ(game.run("exists WarmupCutscen(Clone)"), "false");
}

TEST_F(PreFightScenesTest, ATimerAndAButtonInOneFrameStartTheFightOnce) {
    // The story opening has no stage screen in front of it to swallow a second start.
    for (const int mode : {static_cast<int>(fightkit::MatchMode::MapMode), static_cast<int>(fightkit::MatchMode::StoryMode)}) {
        SCOPED_TRACE(mode);
        // The loading screen of the round before must go first, or it would be counted in this
        // one.
        for (const auto& root : game.engine().roots())
            if (root->name() == "BattleLoadingScreen(Clone)") root->destroy();
        ASSERT_EQ(game.run("state matchMode " + std::to_string(mode)), "ok");
        ASSERT_NO_FATAL_FAILURE(testing_support::setArena(4, 4));
        ASSERT_TRUE(open(game::CutSceneListener::kTemplatePath));
        const auto scene = game::CutSceneListener::Share;
        ASSERT_TRUE(scene);
        scene->StartGame();
        // The first loading screen is held here, before the other two calls. A count of one would
        // also come out if a second start had replaced the first, and the handle tells these cases
        // apart.
        const auto loading = game.engine().find("BattleLoadingScreen(Clone)");
        // The button's and the timer's ways to the fight, called with no frame between them, while
        // the scene still exists.
        scene->skipButton();
        scene->changeName();
        ASSERT_EQ(game.run("frames 2"), "ok");
        EXPECT_EQ(loadingScreens(), 1);
        EXPECT_TRUE(loading) << "the first loading screen is the one that stays: no second start replaced it";
        EXPECT_EQ(game.run("exists WarmupCutscen(Clone)"), "false");
    }
}

TEST_F(PreFightScenesTest, TheWarmUpMenuOffersItsStartButtonOutsideOnboardingStageOneAndGoesWithItsScene) {
    ASSERT_NO_FATAL_FAILURE(testing_support::setArena(4, 4));
    // Stage 1 alone hides the start button; 0 and 2 on either side of it show that this is no
    // threshold.
    const std::pair<int, const char*> cases[] = {{1, "false"}, {0, "true"}, {2, "true"}};
    for (const auto& [stage, shown] : cases) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(game.run("set int FirstPlay " + std::to_string(stage)), "ok");
        // Opening the menu brings the warm-up scene with it, which is why both are destroyed at
        // the end of each round.
        ASSERT_TRUE(open("SubMenus/WarmUpPlayersMenu"));
        EXPECT_EQ(game.run("exists WarmupCutscen(Clone)"), "true");
        EXPECT_EQ(game.run("active WarmUpPlayersMenu(Clone)/buttonStart"), shown);
        game.engine().find("WarmUpPlayersMenu(Clone)")->destroy();
        game.engine().find("WarmupCutscen(Clone)")->destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
    // FirstPlay is still 2 from the last round, so the start button is there to be clicked.
    ASSERT_TRUE(open("SubMenus/WarmUpPlayersMenu"));
    ASSERT_EQ(game.run("click WarmUpPlayersMenu(Clone)/buttonStart"), "ok");
    ASSERT_EQ(game.run("frames 2"), "ok");
    EXPECT_EQ(loadingScreens(), 1);
    EXPECT_EQ(game.run("exists WarmupCutscen(Clone)"), "false");
    EXPECT_EQ(game.run("exists WarmUpPlayersMenu(Clone)"), "false") << "no start button is left over the fight";
}

TEST_F(PreFightScenesTest, SkippingOverAnOpenComboCardScreenClosesItWithNoCard) {
    testing_support::stubScreen(game.engine(), game::CutSceneListener::kComboCardPath);
    ASSERT_NO_FATAL_FAILURE(testing_support::setArena(4, 4));
    ASSERT_TRUE(open(game::CutSceneListener::kTemplatePath));
    // The card screen is opened by calling its operation directly, so the test does not depend on
    // when the sequence would do it.
    ASSERT_EQ(game.run("call WarmupCutscen(Clone) ComboCardActivation"), "ok");
    ASSERT_EQ(game.run("exists ComboCard(Clone)"), "true");
    // A card is chosen beforehand, so the -1 below can come only from the skip.
    GameConstants::CardIndex = 3;
    // The skip button is hidden when the scene opens, so the click has to wait until it is shown.
    ASSERT_EQ(game.run("advance 3.1"), "ok");
    ASSERT_EQ(game.run("click WarmupCutscen(Clone)/Skip_Btn"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(GameConstants::CardIndex, -1);
    EXPECT_EQ(game.run("exists ComboCard(Clone)"), "false");
    EXPECT_EQ(loadingScreens(), 1);
}

TEST_F(PreFightScenesTest, TheFourFighterWarmUpLeavesAMissingModelOutAndStillHandsOver) {
    // The fourth model never came: the others are bound, the missing one is named.
    ASSERT_NO_FATAL_FAILURE(clearTagged());
    // Three of the four tags are given out and Player4 is left free on purpose.
    const auto p1 = tagged("Model1", "Player1");
    const auto p2 = tagged("Model2", "Player2");
    const auto p3 = tagged("Model3", "Player3");
    ASSERT_TRUE(open(game::CutSceneListener1::kTemplatePath));
    const auto scene = game.engine().findComponent<game::CutSceneListener1>();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(logged("no model tagged \"Player4\""));
    EXPECT_EQ(boundName(*scene->sequencer, "P1Anim"), "Model1");
    // The tags alternate between the sides: Player1 and Player3 go to the P tracks, Player2 and
    // Player4 to the O tracks. The missing fourth model therefore leaves O2Anim unbound and shifts
    // no other model.
    EXPECT_EQ(boundName(*scene->sequencer, "P2Anim"), "Model3") << "the partner is the third model";
    EXPECT_EQ(boundName(*scene->sequencer, "O1Anim"), "Model2");
    EXPECT_EQ(boundName(*scene->sequencer, "O2Anim"), "(none)");
    EXPECT_TRUE(scene->skip->activeSelf()) << "a returning player may skip";
    ASSERT_EQ(game.run("advance 16.1"), "ok");
    EXPECT_EQ(loadingScreens(), 0);
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    EXPECT_EQ(loadingScreens(), 1);
    EXPECT_FALSE(p1) << "the models go with the scene";
    EXPECT_FALSE(p3);
}

TEST_F(PreFightScenesTest, BossIntro1EnlargesOnlyThePlayerAndPlacesItsEffects) {
    ASSERT_NO_FATAL_FAILURE(clearTagged());
    const auto p1 = tagged("Hero", "Player1");
    const auto p2 = tagged("Boss", "Player2");
    // A size that is neither 1 nor 1.9, so that either enlarging or resetting the boss would be
    // noticed.
    p2->setLocalScale({1.2f, 1.2f, 1.2f});
    ASSERT_TRUE(open(game::BossIntro1::kTemplatePath));
    const auto scene = game.engine().findComponent<game::BossIntro1>();
    ASSERT_TRUE(scene);
    EXPECT_EQ(p1->localScale(), (engine::Vec3{1.9f, 1.9f, 1.9f}));
    EXPECT_EQ(p2->localScale(), (engine::Vec3{1.2f, 1.2f, 1.2f})) << "the boss keeps its own size";
    for (const auto& model : {p1, p2}) EXPECT_EQ(model->parent().get(), &scene->object());
    EXPECT_EQ(boundName(*scene->sequencer, "PlayerAnim"), "Hero");
    EXPECT_EQ(boundName(*scene->sequencer, "BossAnim"), "Boss");
    // Each effect is paired with the place it must stand in. The scene's field has to hold the
    // created instance, since a template would not have that parent.
    const std::pair<Handle<Object>, Handle<Object>> effects[] = {
        {scene->confetti1, scene->c1Parent}, {scene->confetti2, scene->c2Parent}, {scene->hitEffect, scene->hitParent}};
    for (const auto& [effect, place] : effects) {
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->parent().get(), place.get()) << "the instance, not the template";
        EXPECT_EQ(effect->localPosition(), (engine::Vec3{}));
    }
    // The hand-over falls between 14.0 and 14.1 seconds after the opening frame, sooner than in
    // the warm-up scenes.
    ASSERT_EQ(game.run("advance 14"), "ok");
    EXPECT_EQ(loadingScreens(), 0);
    ASSERT_EQ(game.run("advance 0.1"), "ok");
    EXPECT_EQ(loadingScreens(), 1);
    EXPECT_EQ(GameConstants::PlayerLife, 1);
}

struct BeltCase {
    int episode;
    const char* belt;  // null: no belt model for that episode
};

TEST_F(PreFightScenesTest, BossIntro2HoldsTheBeltOfTheEpisode) {
    // A "0" is put in front of the number whatever its length: 3 gives Belt_03, 9 gives Belt_09
    // and 12 gives Belt_012, not Belt_12. No belt exists under that last name, so the scene must
    // log it and go on.
    const BeltCase cases[] = {{3, "Belt_03(Clone)"}, {9, "Belt_09(Clone)"}, {12, nullptr}};
    for (const BeltCase& c : cases) {
        SCOPED_TRACE(c.episode);
        GameConstants::EpisodeNumber = c.episode;
        ASSERT_NO_FATAL_FAILURE(clearTagged());
        const auto boss = tagged("Boss", "Player2");
        ASSERT_TRUE(open(game::BossIntro2::kTemplatePath));
        const auto scene = game.engine().findComponent<game::BossIntro2>();
        ASSERT_TRUE(scene);
        EXPECT_EQ(boundName(*scene->sequencer, "BossAnim"), "Boss");
        // This intro enlarges the boss, unlike the first one, which leaves him at his own size.
        EXPECT_EQ(boss->localScale(), (engine::Vec3{1.9f, 1.9f, 1.9f}));
        if (c.belt) {
            ASSERT_TRUE(scene->belt);
            EXPECT_EQ(scene->belt->name(), c.belt);
            EXPECT_EQ(boundName(*scene->sequencer, "BeltShow"), c.belt);
        } else {
            EXPECT_FALSE(scene->belt);
            EXPECT_TRUE(logged("Belts/Belt_012"));
        }
        EXPECT_TRUE(scene->isCallPending("StartGame")) << "the fight comes with or without a belt";
        // The pending StartGame goes with the root, so the next episode opens without a fight
        // running.
        scene->object().root()->destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
}

// Three fighters of the coming fight and the four crowd models that remain, in rising order.
struct CrowdCase {
    const char* name;
    int current, partner, secondOpponent;
    std::array<int, 4> crowd;
};

TEST(BossIntro3Crowd, TheCrowdLeavesOutTheFightersOfTheFight) {
    // The current fighter counts from 0 and leaves out model current + 1; partner and second
    // opponent leave out the model of their own number, and 0 means there is none. The crowd is
    // the first four models left, counting from 1. For 0, 5 and 3, models 1, 5 and 3 drop out,
    // which leaves 2, 4, 6 and 7. When two fighters leave out the same model, no further one is
    // dropped.
    const CrowdCase cases[] = {
        {"current 0, partner 5, second opponent 3", 0, 5, 3, {2, 4, 6, 7}},
        {"no partner, no second opponent", 0, 0, 0, {2, 3, 4, 5}},
        {"current 3 leaves out model 4", 3, 0, 0, {1, 2, 3, 5}},
        {"current 1 and partner 2 both leave out model 2", 1, 2, 0, {1, 3, 4, 5}},
    };
    for (const CrowdCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice depends on the three numbers alone, so it is tested without a game or an open
        // scene.
        EXPECT_EQ(game::BossIntro3::crowdFor(c.current, c.partner, c.secondOpponent), c.crowd);
    }
}

} // namespace
