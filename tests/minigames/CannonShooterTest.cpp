// The cannon shooter on a seeded game: which cannon fires what and how it reaches the fighter,
// the fists, the score, the punch buttons, the clock by mode, pause and restart.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "menus/SideModeLauncher.hpp"
#include "minigames/Cannon.hpp"
#include "minigames/MiniGameMenu.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "minigames/colliderFunction.hpp"
#include "minigames/playerController.hpp"
#include "minigames/projectileScript.hpp"
#include "minigames/shootingSystem.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "../menus/MenusTestWorld.hpp"

namespace {

using engine::Handle;
using engine::Object;
using fightkit::MatchMode;
using game::playerController;
using game::shootingSystem;

// Launches the cannon game in its own world and keeps handles to its root, fighter and shooting
// system. A test calls play() first, since the game waits behind its start panel, and then moves
// time on with advance() or nextShot(). The default start-up command leaves ads unfilled, so none
// can interrupt a run.
class Shooter {
public:
    explicit Shooter(MatchMode mode = MatchMode::VersusMode, const std::vector<std::string>& before = {"ad nofill"})
        : world(before) {
        // The mode is set before the launch so that the game's set-up already finds it; the length
        // of the game depends on it.
        fightkit::FightFramework::matchMode = mode;
        EXPECT_TRUE(game::SideModeLauncher::launch(game::SideModeLauncher::Game::Cannon, false, "test"));
        world.eng().step();
        world.eng().step();
        root = world.eng().find("MiniGame1(Clone)");
        player = root->getInChildren<playerController>(true);
        game = root->getInChildren<shootingSystem>(true);
    }
    engine::Engine& eng() { return world.eng(); }
    void advance(double seconds) { ASSERT_EQ(world.run("advance " + std::to_string(seconds)), "ok"); }
    // Pressing resume on the start panel begins the game, and the extra frame lets it take effect.
    // Because of the fatal check this has to stay a void function.
    void play() {
        const auto menu = root->getInChildren<game::MiniGameMenu>();
        ASSERT_TRUE(menu) << "the start panel shows";
        menu->ResumeButton();
        eng().step();
    }
    // The projectiles alive now, in the cannons' order.
    std::vector<Handle<Object>> shots() const {
        // Projectiles are children of the cannon that fired them. One already marked for
        // destruction can still be in the list, so it is skipped.
        std::vector<Handle<Object>> out;
        for (const auto& cannon : game->cannons)
            for (const auto& child : cannon->object().children())
                if (child->isAlive() && !child->isDestroyPending()) out.push_back(child);
        return out;
    }
    // Steps until a projectile not seen before is in the air; it, or null after `seconds`.
    Handle<Object> nextShot(double seconds = 6) {
        // Looks before it steps, so a shot already in the air is returned without time passing.
        // Each shot is returned only once, and a test that wants to ignore earlier ones calls
        // markSeen() first.
        for (double t = 0; t < seconds; t += 0.02) {
            for (const auto& s : shots())
                if (see(s)) return s;
            eng().step(0.02);
        }
        return {};
    }
    // The projectiles in the air now count as seen.
    void markSeen() {
        for (const auto& shot : shots()) see(shot);
    }
    bool shown(const Handle<Object>& o) const { return o && o->activeSelf(); }

    // Declared ahead of the handles, so it is built first and destroyed last: the handles are
    // released while the engine still exists.
    menus_test::MenusWorld world;
    Handle<Object> root;
    Handle<playerController> player;
    Handle<shootingSystem> game;

private:
    // True the first time a projectile is seen. Each seen one is held, so a later projectile can
    // never take a destroyed one's address and pass for it.
    bool see(const Handle<Object>& shot) {
        if (!seen_.insert(shot.get()).second) return false;
        held_.push_back(shot);
        return true;
    }
    std::set<const Object*> seen_;
    std::vector<Handle<Object>> held_;
};

// Length in the ground plane.
float across(const engine::Vec3& p) { return std::sqrt(p.x * p.x + p.z * p.z); }

TEST(CannonShooter, TheFirstTwoCannonsFireTheKindThatPassesInAndTheRestTheKindThatStrikes) {
    Shooter s;
    s.play();
    s.markSeen();
    s.game->ResetValues();  // a shot every 2 s
    std::set<int> cannonsSeen;
    // Cannons are picked at random, so the loop runs until each has fired, with 30 shots as the
    // limit. The count after the loop fails if one never came up.
    for (int shot = 0; shot < 30 && cannonsSeen.size() < s.game->cannons.size(); ++shot) {
        const auto projectile = s.nextShot();
        ASSERT_TRUE(projectile) << "shot " << shot;
        // randC and randP describe the latest shot, so they are read before time moves on and
        // another can be fired.
        const int cannon = s.game->randC;
        cannonsSeen.insert(cannon);
        SCOPED_TRACE("cannon " + std::to_string(cannon));
        EXPECT_EQ(s.game->randP, cannon > 1 ? 1 : 0);
        EXPECT_EQ(s.player->standShape()->isTrigger, cannon < 2);
        EXPECT_EQ(projectile->get<engine::CollisionShape>()->size.x, cannon > 1 ? 0.55f : 0.4f) << "the kind's template";
        // One second is enough to reach the fighter. Speed is then measured in the ground plane
        // only, so that falling does not count.
        s.advance(1.0);
        const float flatSpeed = across(projectile->get<engine::Body>()->velocity());
        if (cannon < 2) {
            EXPECT_TRUE(projectile->get<engine::CollisionShape>()->isTrigger) << "turned trigger on entering";
            EXPECT_FALSE(projectile->get<engine::Body>()->useGravity());
            EXPECT_GT(across(projectile->position()), 15.f) << "flew on through the fighter";
            EXPECT_GT(flatSpeed, 25.f) << "kept its speed (30 m/s after the restart)";
        } else {
            EXPECT_FALSE(projectile->get<engine::CollisionShape>()->isTrigger);
            EXPECT_LT(flatSpeed, 20.f) << "lost its speed into the fighter";
        }
    }
    EXPECT_EQ(cannonsSeen.size(), s.game->cannons.size());
}

TEST(CannonShooter, AFistSmashesALiveShotOnceAndLaterContactsOfThatShotCountForNothing) {
    Shooter s;
    s.play();
    const auto projectile = s.nextShot();
    ASSERT_TRUE(projectile);
    // The fist for the firing cannon's own direction is raised, since only that one stands in the
    // path of the shot.
    s.player->ActivateCollider(s.game->randC);
    s.advance(0.3);
    EXPECT_EQ(s.player->score, 1);
    EXPECT_TRUE(s.shown(s.player->hitScore[0]));
    EXPECT_TRUE(s.shown(projectile->child(1))) << "in pieces";
    EXPECT_FALSE(s.shown(projectile->child(0)));
    EXPECT_TRUE(projectile->get<engine::Body>()->isKinematic());
    EXPECT_FALSE(game::GameConstants::selfDefenceButtonsBool);
    s.advance(0.5);
    EXPECT_FALSE(s.shown(s.player->hitScore[0])) << "hidden 0.6 s later";

    // The same shot meeting a fist or the fighter again changes nothing.
    const auto fist = s.player->animatedGameobjects[static_cast<std::size_t>(s.game->randC)]->child(0)->child(0);
    // A contact built by hand stands for a second touch by the same broken projectile. It is given
    // to the fist and to the fighter, because either could change the score.
    engine::Contact again{projectile, {}, {}, projectile->position(), {0, 1, 0}};
    fist->get<game::colliderFunction>()->onContactBegin(again);
    s.player->onContactBegin(again);
    EXPECT_EQ(s.player->score, 1);
    EXPECT_EQ(s.player->scoreText->text, "Score : 1");
}

TEST(CannonShooter, AHitTakenCostsAPointButNeverGoesBelowNothing) {
    Shooter s;
    s.play();
    ASSERT_TRUE(s.nextShot());
    s.advance(0.5);
    EXPECT_EQ(s.player->score, 0);
    EXPECT_FALSE(s.shown(s.player->hitScore[1])) << "no hit text at score 0";
    EXPECT_FALSE(game::GameConstants::selfDefenceButtonsBool) << "the hit still counted";

    // One point is given first so that there is something to lose: the next hit takes the score
    // from 1 to 0 and this time shows the hit text.
    s.player->updateScore(1);
    ASSERT_TRUE(s.nextShot());
    s.advance(0.5);
    EXPECT_EQ(s.player->score, 0);
    EXPECT_TRUE(s.shown(s.player->hitScore[1]));
}

TEST(CannonShooter, OfTwoButtonsPressedInOneFrameOnlyTheFirstInOrderActs) {
    Shooter s;
    s.play();
    auto& input = s.eng().system<engine::Input>();
    // Button 3 is held before button 2, yet button 2 wins: the order of the buttons decides, not
    // the order of the calls. Collider numbers are one lower, so button 2 gives 1.
    input.holdButton("P1Button3");
    input.holdButton("P1Button2");
    s.eng().step();
    input.releaseButton("P1Button3");
    input.releaseButton("P1Button2");
    s.eng().step();
    EXPECT_EQ(s.player->prevCollider, 1);
    EXPECT_TRUE(s.shown(s.player->animatedGameobjects[1]));
    EXPECT_FALSE(s.shown(s.player->animatedGameobjects[2]));

    input.holdButton("P1Button4");
    s.eng().step();
    input.releaseButton("P1Button4");
    EXPECT_EQ(s.player->prevCollider, 3);
    EXPECT_EQ(s.player->animator->getFloat("Attack"), -2.f);
    EXPECT_FALSE(s.shown(s.player->animatedGameobjects[1])) << "one fist at a time";
}

TEST(CannonShooter, TheGameLastsFiftySecondsInMapModeAndNinetyOtherwiseThenThePrizeOpens) {
    const struct {
        MatchMode mode;
        int seconds;
        bool fiftyShown;
    } cases[] = {{MatchMode::MapMode, 50, true}, {MatchMode::VersusMode, 90, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Shooter s(c.mode);
        s.play();
        EXPECT_EQ(s.game->TimerMaxValue, c.seconds);
        EXPECT_EQ(s.shown(s.game->timer50), c.fiftyShown);
        EXPECT_EQ(s.shown(s.game->timer90), !c.fiftyShown);
        // The end is tested from both sides: at 49.5 seconds the map game still fires, and at 50.5
        // it has stopped. The summary may not be there yet, as the wait and the celebration come
        // first.
        s.advance(c.seconds - 0.5);
        EXPECT_TRUE(s.game->isFiring());
        EXPECT_TRUE(s.shown(s.game->pauseBtn));
        s.advance(1.0);
        EXPECT_FALSE(s.game->isFiring());
        EXPECT_FALSE(s.shown(s.game->pauseBtn));
        EXPECT_FALSE(s.player->summary());
        s.advance(2.0 + 2.5 + 0.3);  // the wait, then the celebration's length
        ASSERT_TRUE(s.player->summary());
        const auto summary = s.player->summary()->getInChildren<game::MiniGameSummary>(true);
        EXPECT_EQ(summary->score, s.player->score);
        EXPECT_FALSE(s.shown(s.player->controller));
    }
}

TEST(CannonShooter, PauseStandsTheFiringTheCountdownAndTheShotsStill) {
    Shooter s;
    s.play();
    const auto projectile = s.nextShot();
    ASSERT_TRUE(projectile);
    // A short step puts the shot in motion, so a frozen position later really means that it was
    // stopped.
    s.eng().step(0.02);
    s.game->OnClickPause();
    s.eng().step();
    EXPECT_EQ(s.eng().clock().timeScale(), 0.0);
    EXPECT_NE(s.world.run("screens").find("Loadingad"), std::string::npos);
    const float left = s.game->currCountdownValue;
    const auto at = projectile->position();
    const auto inFlight = s.shots().size();
    // Ten seconds pass for the engine while game time stands at scale 0. Countdown and position
    // are compared exactly, since not even a small drift is allowed.
    s.advance(10);
    EXPECT_EQ(s.game->currCountdownValue, left);
    EXPECT_EQ(projectile->position(), at);
    EXPECT_EQ(s.shots().size(), inFlight);
    EXPECT_EQ(s.world.run("screens").find("Loadingad"), std::string::npos) << "the overlay ran its wait on real time";
    EXPECT_TRUE(s.shown(s.game->pauseMenuParent));
    EXPECT_FALSE(s.shown(s.game->controlPadButtonParent));

    s.game->OnClickContinue();
    s.advance(1.5);
    EXPECT_LT(s.game->currCountdownValue, left);
    EXPECT_TRUE(s.shown(s.game->controlPadButtonParent));
}

TEST(CannonShooter, ARestartLowersThePushAndTheIntervalForGood) {
    Shooter s;
    s.play();
    EXPECT_EQ(s.game->speed, 1750.f);
    EXPECT_EQ(s.game->SpawnRate, 5.f);
    s.player->updateScore(3);
    s.advance(7);
    // Shots fired before the restart may still be flying; counted as seen, they stay out of the
    // total below.
    s.markSeen();
    s.game->ResetValues();
    EXPECT_EQ(s.player->score, 0);
    EXPECT_EQ(s.player->scoreText->text, "Score : 0");
    EXPECT_EQ(s.game->speed, 1500.f);
    EXPECT_EQ(s.game->SpawnRate, 2.f);
    s.eng().step();
    EXPECT_EQ(s.game->currCountdownValue, 90.f) << "the countdown starts over";
    int shots = 0;
    // Each call looks once and then steps at most 0.02 seconds, so the loop covers just under 9.9
    // seconds. The old interval of 5 gives shots at 0 and 5, the new one of 2 gives 7 and 9, and
    // the next at 11 falls outside.
    for (double t = 0; t < 9.9; t += 0.02)
        if (s.nextShot(0.02)) ++shots;
    // The step the restart starts fires at once and still waits the interval it began with;
    // from then on a shot every 2 s.
    EXPECT_EQ(shots, 4) << "at 0, 5, 7 and 9 s";
    // Nearly ten seconds later the push is still 1500: the restart's value stays and does not
    // drift back to 1750.
    EXPECT_EQ(s.game->speed, 1500.f);
}

} // namespace
