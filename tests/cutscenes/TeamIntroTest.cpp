// The team intro in a running game: which locked fighters it offers and how its three numberings
// meet (model and avatar v, unlock key v + 16, trial fighter v + 18), the dialogue shot, and the
// hub's reward when the scene is open or already closed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cutscenes/TeamIntroListener.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/sdk/CallRecorder.hpp"
#include "platform/sdk/Sdks.hpp"
#include "state/GameConstants.hpp"
#include "support/MapFightRoad.hpp"
#include "support/TestGame.hpp"

namespace {

using engine::Handle;
using engine::Object;
using game::GameConstants;
using game::TeamIntroListener;

constexpr const char* kScene = "TeamIntro(Clone)";

class TeamIntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing_support::reachMapFightRoad(game));
        closeMainMenus();
    }

    // Every unlock key of the candidates at 1 but those of `locked` (key numbers 17 to 33).
    void lockOnly(const std::set<int>& locked) {
        for (int key = 17; key <= 33; ++key)
            ASSERT_EQ(game.run("set int Player" + std::to_string(key) + (locked.count(key) ? " 0" : " 1")), "ok");
    }
    Handle<TeamIntroListener> open() {
        EXPECT_EQ(game.run("open SubMenus/TeamIntro"), "ok");
        EXPECT_EQ(game.run("frames 1"), "ok");
        return TeamIntroListener::Share;
    }
    void closeMainMenus() {
        for (const auto& root : game.engine().roots())
            if (root->name() == "MainMenu(Clone)") root->destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
    bool mainMenuOpen() { return game.run("exists MainMenu(Clone)") == "true"; }
    // The parameters of the "TeamIntro" events sent so far, as "name=value".
    std::vector<std::string> teamIntroEvents() {
        std::vector<std::string> out;
        for (const auto& call : game.game().sdks().analytics().recorder().callsNamed("event")) {
            if (call.args["name"] != "TeamIntro") continue;
            for (const auto& param : call.args["params"].items())
                out.push_back(param.key() + "=" + param.value().get<std::string>());
        }
        return out;
    }
    static std::string boundName(const TeamIntroListener& scene, const std::string& track) {
        const auto bound = scene.sequencer->binding(track);
        return bound ? bound->name() : std::string("(none)");
    }

    testing_support::TestGame game;
};

struct OfferCase {
    const char* name;
    std::set<int> lockedKeys;
    std::vector<int> candidates;
    int ch1, ch2;
};

class TeamIntroOffer : public TeamIntroTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(TeamIntroOffer, OffersTheLockedFightersByModelAvatarAndTrialNumber) {
    const OfferCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(lockOnly(c.lockedKeys));
    const auto scene = open();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->players, c.candidates);
    EXPECT_EQ(scene->ch1, c.ch1);
    EXPECT_EQ(scene->ch2, c.ch2);
    const std::string model1 = std::to_string(c.ch1) + "(Clone)", model2 = std::to_string(c.ch2) + "(Clone)";
    ASSERT_TRUE(scene->Player && scene->Player2);
    EXPECT_EQ(scene->Player->name(), model1);
    EXPECT_EQ(scene->Player2->name(), model2);
    EXPECT_EQ(scene->Player->parent().get(), &scene->object());
    EXPECT_EQ(boundName(*scene, "PlayerAnim"), model1);
    EXPECT_EQ(boundName(*scene, "Player2Anim"), model2) << "the longer prefix is bound after the shorter";
    EXPECT_EQ(scene->avatar->sprite, "CharacterAvatar/" + std::to_string(c.ch1));
    ASSERT_EQ(game.run("advance 1.85"), "ok");
    EXPECT_EQ(scene->avatar->sprite, "CharacterAvatar/" + std::to_string(c.ch2));
    EXPECT_EQ(scene->offeredTrialIndexes(), std::to_string(c.ch1 + 18) + " " + std::to_string(c.ch2 + 18));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TeamIntroOffer,
    ::testing::Values(OfferCase{"TwoLockedAreFirstAndSecond", {18, 25}, {2, 9}, 2, 9},
                      OfferCase{"CandidateFiveIsKeyTwentyOne", {21, 33}, {5, 17}, 5, 17},
                      OfferCase{"TheFirstAndTheLastCandidate", {17, 33}, {1, 17}, 1, 17}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeamIntroTest, TheFirstIsDrawnFromTheFirstHalfAndTheSecondFromTheRest) {
    // Five candidates halve into 1, 2 and 3, 4, 5.
    ASSERT_NO_FATAL_FAILURE(lockOnly({17, 18, 19, 20, 21}));
    std::set<int> firsts, seconds;
    for (int draw = 0; draw < 40; ++draw) {
        const auto scene = open();
        ASSERT_TRUE(scene);
        firsts.insert(scene->ch1);
        seconds.insert(scene->ch2);
        scene->object().destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
    EXPECT_EQ(firsts, (std::set<int>{1, 2}));
    EXPECT_EQ(seconds, (std::set<int>{3, 4, 5}));
}

TEST_F(TeamIntroTest, WithOneLockedFighterTheSceneClosesAtOnceAndReportsNobodyOffered) {
    ASSERT_NO_FATAL_FAILURE(lockOnly({24}));
    GameConstants::trialPlayer1 = 20;
    GameConstants::trialPlayer2 = 27;
    const auto scene = open();
    EXPECT_FALSE(scene) << "the scene is gone before its first frame";
    EXPECT_EQ(game.run("exists " + std::string(kScene)), "false");
    EXPECT_TRUE(mainMenuOpen());
    EXPECT_EQ(GameConstants::trialPlayer1, 0);
    EXPECT_EQ(GameConstants::trialPlayer2, 0);
    EXPECT_EQ(teamIntroEvents(), std::vector<std::string>{"PlayersNotSelected="});
}

TEST_F(TeamIntroTest, TheDialogueShotPlacesBothFightersAndStopsTheSequence) {
    ASSERT_NO_FATAL_FAILURE(lockOnly({18, 25}));
    const auto scene = open();
    ASSERT_TRUE(scene);
    const auto header = game::HeaderMenuListener::Share;
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->object().activeSelf());
    int arenasOn = 0;
    for (std::size_t s = 0; s < header->stages.size(); ++s)
        if (header->stages[s]->activeSelf()) {
            ++arenasOn;
            EXPECT_TRUE(s == 2 || s == 3) << "arena " << s;
        }
    EXPECT_EQ(arenasOn, 1);
    EXPECT_FALSE(scene->nextCam->activeSelf());
    EXPECT_FALSE(scene->bg->activeSelf());

    ASSERT_EQ(game.run("advance 3.05"), "ok");
    EXPECT_FALSE(scene->bg->activeSelf()) << "not before 3.1 s";
    ASSERT_EQ(game.run("advance 0.1"), "ok");
    ASSERT_TRUE(scene->bg->activeSelf());
    EXPECT_TRUE(scene->sequencer->isPaused());
    EXPECT_NEAR(scene->sequencer->time(), 3.5333, 1e-4);
    EXPECT_FALSE(scene->avatar->object().parent()->activeSelf());
    EXPECT_TRUE(scene->nextCam->activeSelf());
    EXPECT_TRUE(scene->p1Animator->applyRootMotion);
    EXPECT_TRUE(scene->p2Animator->applyRootMotion);
    EXPECT_EQ(scene->Player->localPosition(), (engine::Vec3{-2.47f, -0.51f, -4.76f}));
    EXPECT_FLOAT_EQ(scene->Player->localEulerAngles().y, -20.f);
    EXPECT_EQ(scene->Player2->localPosition(), (engine::Vec3{2.55f, -0.51f, -3.64f}));
    EXPECT_FLOAT_EQ(scene->Player2->localEulerAngles().y, -35.f);
    EXPECT_EQ(scene->p2Animator->currentStateName(), "ArmStretching");
    EXPECT_EQ(scene->teamAvatars[0]->sprite, "CharacterAvatar/2");
    EXPECT_EQ(scene->teamAvatars[1]->sprite, "CharacterAvatar/9");
    ASSERT_EQ(game.run("advance 5"), "ok");
    EXPECT_TRUE(scene->bg->activeSelf()) << "the dialogue waits for the player";
}

TEST_F(TeamIntroTest, TheRewardPlaysTheOpenSceneOnOnce) {
    ASSERT_NO_FATAL_FAILURE(lockOnly({18, 25}));
    const auto scene = open();
    ASSERT_EQ(game.run("advance 3.2"), "ok");
    game::PluginCallBacksManager::TryTeam(20, 27);
    EXPECT_EQ(GameConstants::trialPlayer1, 20);
    EXPECT_EQ(GameConstants::trialPlayer2, 27);
    EXPECT_FALSE(scene->bg->activeSelf());
    EXPECT_FALSE(scene->nextCam->activeSelf());
    EXPECT_FALSE(scene->p1Animator->applyRootMotion);
    EXPECT_FALSE(scene->p2Animator->applyRootMotion);
    EXPECT_TRUE(scene->sequencer->isPlaying());
    EXPECT_EQ(teamIntroEvents(), std::vector<std::string>{"PlayersSelected=20 27"});
    // A second payout of the same reward while the scene plays on leads to the map once.
    game::PluginCallBacksManager::TryTeam(20, 27);
    ASSERT_EQ(game.run("advance 1.5"), "ok");
    EXPECT_EQ(game.run("exists " + std::string(kScene)), "false");
    closeMainMenus();
    ASSERT_EQ(game.run("advance 2"), "ok");
    EXPECT_FALSE(mainMenuOpen());
    EXPECT_EQ(teamIntroEvents().size(), 1u);
}

TEST_F(TeamIntroTest, ARewardThatPaysAfterTheRefusalStillGivesThePaidTeam) {
    ASSERT_NO_FATAL_FAILURE(lockOnly({18, 25}));
    const auto scene = open();
    ASSERT_EQ(game.run("advance 3.2"), "ok");
    scene->Close();
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(teamIntroEvents(), std::vector<std::string>{"PlayersNotSelected=20 27"});
    EXPECT_TRUE(mainMenuOpen());
    closeMainMenus();
    game::PluginCallBacksManager::TryTeam(20, 27);
    EXPECT_EQ(GameConstants::trialPlayer1, 20);
    EXPECT_EQ(GameConstants::trialPlayer2, 27);
    ASSERT_EQ(game.run("advance 2"), "ok");
    EXPECT_FALSE(mainMenuOpen()) << "the closed scene leads nowhere a second time";
}

} // namespace
