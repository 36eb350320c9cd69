// The small parts over a fight: the commentator's order of clips and its silence, the referee's two
// frames, the one effects manager of a scene and its hurt flash, and the run flags the fighters'
// graph sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HudTestWorld.hpp"
#include "fight/HudLookup.hpp"
#include "fight/AiSwitch.hpp"
#include "fight/CommentoryController.hpp"
#include "fight/ComboManager.hpp"
#include "fight/ImageChanges.hpp"
#include "fight/InGameEffectsMenuManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/Sounds.hpp"
#include "platform/engine/ui/Image.hpp"
#include "state/ControllerScript.hpp"
#include "support/TestGame.hpp"

namespace {

using game::GameConstants;

// An empty handle counts as hidden. Active parents are required too, so this tells whether the
// object can really be seen, not just whether its own flag is set.
bool shown(const engine::Handle<engine::Object>& o) { return o && o->activeInHierarchy(); }

// ------------------------------------------------------------------ commentary

class Commentary : public ::testing::Test {
protected:
    // A commentator with these clips, started on the next frame.
    engine::Handle<game::CommentoryController> commentator(std::vector<std::string> clips) {
        auto o = game.engine().createObject("Commentary");
        auto c = o->add<game::CommentoryController>();
        c->CommentoryAudioSource = o->add<engine::SoundPlayer>();
        for (auto& name : clips) c->commentorySounds.push_back({name, 2.f});
        // The start is taken on the unscaled clock, the same one the play records use, so the
        // times in heard() are comparable and begin near 0.
        start = game.engine().clock().preciseUnscaledTime();
        return c;
    }
    struct Heard {
        std::string clip;
        double at;
    };
    // Plays are filtered by the name of the commentator's object, which keeps other sounds of the
    // game out of the list.
    std::vector<Heard> heard() {
        std::vector<Heard> out;
        for (const auto& p : game.engine().system<engine::Sounds>().plays())
            if (p.source == "Commentary") out.push_back({p.clip, p.unscaledTime - start});
        return out;
    }
    testing_support::TestGame game;
    double start = 0;
};

TEST_F(Commentary, PlaysTheListThenBreathesAndGoesOnFromTheSecondClip) {
    commentator({"c0", "c1", "c2"});
    // The gaps below put the sixth clip at 19.5 s and the seventh at 23.2 s, so 25 s is enough for
    // all seven.
    game.engine().advance(25.0);
    const auto h = heard();
    const std::vector<std::string> order = {"c0", "c1", "c2", "c1", "c2", "c1", "c2"};
    ASSERT_GE(h.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(h[i].clip, order[i]) << "clip " << i;
    // 3.7 s a clip; the end of the list adds half a second before the next pass (each wait ends
    // on a frame, so a gap may run a frame long).
    EXPECT_NEAR(h[0].at, 0.0, 0.02);
    const double gaps[] = {3.7, 3.7, 4.2, 3.7, 4.2};
    const double frame = game.engine().frameLength();
    for (std::size_t i = 0; i < std::size(gaps); ++i)
        EXPECT_NEAR(h[i + 1].at - h[i].at, gaps[i], 2 * frame) << "before clip " << i + 1;
}

TEST_F(Commentary, SoundOffStopsItForGood) {
    commentator({"c0", "c1", "c2"});
    // Clips start at 0 and 3.7 s, so two have played by now. The third would come at 7.4 s, while
    // the sound is off, and that missed turn ends the chain even after the sound returns.
    game.engine().advance(4.0);
    ASSERT_EQ(heard().size(), 2u);
    game::ControllerScript::toggleSoundOnOff(false);
    game.engine().advance(10.0);
    game::ControllerScript::toggleSoundOnOff(true);
    game.engine().advance(10.0);
    EXPECT_EQ(heard().size(), 2u) << "nothing schedules it again";
}

TEST_F(Commentary, WithoutClipsSaysNothingAndSchedulesNothing) {
    auto c = commentator({});
    game.engine().advance(5.0);
    EXPECT_TRUE(heard().empty());
    // The silence alone would not show that the commentator is idle; a pending call would mean it
    // keeps waking up for an empty list.
    EXPECT_FALSE(c->isCallPending("PlaySounds"));
}

TEST(HudCommentary, TheHudsCommentatorStartsWithTheFight) {
    hud_test::HudWorld world;
    world.open();
    world.engine().advance(4.0);
    auto combos = game::ComboManager::Share;
    ASSERT_TRUE(combos && combos->commentoryObj);
    EXPECT_TRUE(game::CommentoryController::instance);
    int plays = 0;
    for (const auto& p : world.engine().system<engine::Sounds>().plays())
        if (p.source == combos->commentoryObj->name()) ++plays;
    // Two plays in 4 s fit the 3.7 s spacing, so the commentary began right with the HUD and not
    // later.
    EXPECT_EQ(plays, 2);
}

// ------------------------------------------------------------------ referee

TEST(Referee, AlternatesItsTwoFramesEveryHalfSecondAndLightsThePartnersGlow) {
    hud_test::HudWorld world;
    auto hud = world.open();
    ASSERT_TRUE(hud->Rafree);
    auto glow = game::hud::objectOf(game::ComboManager::Share->SwitchPlayerAvatarGlow);
    ASSERT_TRUE(glow);
    // The glow is turned off first, so seeing it lit a frame later proves that the referee's
    // appearance did it.
    glow->setActive(false);
    const auto referee = hud->Rafree->get<game::ImageChanges>();
    ASSERT_TRUE(referee);
    ASSERT_GE(referee->Empire.size(), 2u);
    hud->Rafree->setActive(true);  // a count-out brings the referee in
    world.engine().step();
    EXPECT_TRUE(shown(glow));
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i) {
        // Each sample falls half a second after the last, one frame change apart, so five samples
        // must read a, b, a, b, a.
        world.engine().advance(0.5);
        frames.push_back(hud->Rafree->get<engine::Image>()->sprite);
    }
    const auto& a = referee->Empire[0];
    const auto& b = referee->Empire[1];
    EXPECT_EQ(frames, (std::vector<std::string>{a, b, a, b, a}));
}

// ------------------------------------------------------------------ effects

TEST(InGameEffects, ASecondManagerInTheSceneDestroysItself) {
    hud_test::HudWorld world;
    world.open();
    const auto first = game::InGameEffectsMenuManager::instance();
    ASSERT_TRUE(first);
    auto other = world.engine().createObject("MoreEffects");
    other->add<game::InGameEffectsMenuManager>();
    // One frame is enough for the second manager to remove itself, and its whole object goes with
    // it, not just the component. The first stays the shared instance.
    world.engine().step();
    EXPECT_FALSE(other);
    EXPECT_EQ(game::InGameEffectsMenuManager::instance(), first);
}

TEST(InGameEffects, TheHurtFlashComesAfterAMomentFadesInAndGoes) {
    hud_test::HudWorld world;
    world.open();
    const auto effects = game::InGameEffectsMenuManager::instance();
    ASSERT_TRUE(effects && effects->opponentPlayerBlood);
    const auto blood = effects->opponentPlayerBlood;
    // The colour is read anew at each call, so the checks follow the fade while it runs.
    const auto alpha = [&] { return blood->get<engine::Image>()->color.a; };
    effects->displayOpponentPlayerBoold();
    // The flash is still hidden at 0.15 s, is fading in at 0.55 s with an opacity between 0 and
    // 0.5, and is gone by 1.15 s.
    world.engine().advance(0.15);
    EXPECT_FALSE(shown(blood));
    world.engine().advance(0.4);
    EXPECT_TRUE(shown(blood));
    EXPECT_GT(alpha(), 0.f);
    EXPECT_LT(alpha(), 0.5f);
    world.engine().advance(0.6);
    EXPECT_FALSE(shown(blood)) << "gone once it reached half opacity";
    EXPECT_FLOAT_EQ(alpha(), 0.f) << "the next flash fades in from nothing";
}

// ------------------------------------------------------------------ run flags

TEST(RunFlags, TheWalkInEndsInRunningAndPlayerTwosActionStopsIt) {
    testing_support::TestGame game;
    const auto graph =
        game.engine().system<engine::Assets>().find<engine::AnimationGraph>(game::AiSwitch::kWaitingControllerPath);
    ASSERT_TRUE(graph);
    const auto animated = [&](const char* tag) {
        auto o = game.engine().createObject(tag);
        o->setTag(tag);
        // These animators are moved on by hand with advance(); the engine itself is not stepped,
        // so the times in this test are exact.
        auto a = o->add<engine::Animator>(graph);
        return a;
    };
    auto one = animated("Player1");
    auto two = animated("Player2");
    // Both flags are cleared first, so finding them true after 3 s of "Entry" proves that the
    // graph set them.
    GameConstants::Player1run = GameConstants::Player2run = false;
    one->play("Entry");
    two->play("Entry");
    one->advance(3.f);
    two->advance(3.f);
    EXPECT_TRUE(GameConstants::Player1run);
    EXPECT_TRUE(GameConstants::Player2run);
    two->play("PlayAction");
    two->advance(0.5f);
    EXPECT_TRUE(GameConstants::Player2run) << "early in the action";
    // This brings the action to 1.5 s in all. The flag still held at 0.5 s, so it is cleared
    // somewhere between the two.
    two->advance(1.f);
    EXPECT_FALSE(GameConstants::Player2run);
    // Player 1's flag is set by hand and the action runs the same 1.5 s that cleared player 2's,
    // so a graph that treated both alike would fail the last check.
    GameConstants::Player1run = true;
    one->play("PlayAction");
    one->advance(1.5f);
    EXPECT_TRUE(GameConstants::Player1run) << "player 1's action leaves its flag alone";
}

} // namespace
