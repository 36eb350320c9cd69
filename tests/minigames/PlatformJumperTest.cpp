// The platform jumper on a seeded game: the tower by level, the ball's set-up, the hold and the
// bounce, hurts, death and the finish, the overpower gauge, the smash of a ring and the best score.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "minigames/CameraFollow.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "JumperWorld.hpp"

namespace {

using engine::Handle;
using engine::Object;
using game::GameConstants;
using game::MyPlayer;
using game::PlatformPartController;
using jumper_test::JumperWorld;
using State = MyPlayer::PlayerState;

struct TowerCase {
    int level;
    std::size_t rings;
    // Height of the finish platform: 3 up to level 149 and 10 from level 150 in these cases, which
    // is why the last two levels are neighbours.
    float finishAt;
};

// The rings start at level + 10 and go down in steps of 0.5 to 0.5 above the finish. Level 80 runs
// from 90 to 3.5, which is 86.5 / 0.5 + 1 = 174 rings, or 2 * (80 + 7). At level 150 the addition
// is gone: 160 to 10.5 gives 300, or 2 * 150.
TEST(PlatformJumper, TheTowerHasTwoRingsPerLevelAndAdditionDownFromLevelPlusTenAndTheFinishBelowIt) {
    for (const TowerCase c : {TowerCase{80, 174, 3.f}, TowerCase{149, 312, 3.f}, TowerCase{150, 300, 10.f}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        JumperWorld w(c.level);
        ASSERT_EQ(w.ringsOnTower(), c.rings);
        EXPECT_FLOAT_EQ(w.ring(0)->position().y, static_cast<float>(c.level) + 10.f);
        EXPECT_FLOAT_EQ(w.ring(c.rings - 1)->position().y, c.finishAt + 0.5f) << "0.5 apart down to just above the finish";
        const auto finish = w.eng().find("LastPlatform(Clone)");
        ASSERT_TRUE(finish);
        EXPECT_FALSE(finish->parent()) << "outside the jumper";
        EXPECT_FLOAT_EQ(finish->position().y, c.finishAt);
        EXPECT_NEAR(w.height(), static_cast<float>(c.level) + 10.f, 0.05f) << "the ball starts at the top";
        EXPECT_EQ(w.ball->totalPlatforms, static_cast<int>(c.rings));
        EXPECT_EQ(w.ball->playerState, State::Play) << "the game begins at once";
    }
}

TEST(PlatformJumper, TheFighterIsTheGamesNumberingUnderTheSeventhChildAndAMissingModelOnlyLogs) {
    JumperWorld w;
    const auto model = w.ball->myCurrentPlayer;
    ASSERT_TRUE(model) << "fighter 0 rides model 1";
    EXPECT_EQ(model->name(), "1(Clone)");
    EXPECT_EQ(model->parent(), w.root->child(MyPlayer::kFighterSlot));
    EXPECT_FLOAT_EQ(model->localPosition().z, 6.1f);
    EXPECT_FLOAT_EQ(model->localEulerAngles().y, 175.f);
    EXPECT_FLOAT_EQ(model->localScale().x, 1.1f);

    std::vector<std::string> errors;
    // The callback writes to the local vector by reference, so it has to be unsubscribed before
    // the test returns. Only EXPECT is used until then, because a failing ASSERT would return with
    // the callback still in place.
    const auto sub = engine::Log::subscribe([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    // The template is dropped before the second launch, so that the new ball looks for a model
    // that is no longer there. Exactly one error line is expected, and the game must still reach
    // Play.
    w.eng().forgetTemplate("PlayersGloves/1");
    w.ui->RemoveJumper();
    w.eng().step();
    EXPECT_TRUE(game::SideModeLauncher::launch(game::SideModeLauncher::Game::StackBreaker, false, "test"));
    w.eng().step();
    w.eng().step();
    engine::Log::unsubscribe(sub);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("PlayersGloves/1"), std::string::npos);
    // w.ball belongs to the jumper that was removed, so the new ball is looked up from the new
    // root.
    const auto ball = w.eng().find("HyperModeManagerMain(Clone)")->getInChildren<MyPlayer>(true);
    EXPECT_FALSE(ball->myCurrentPlayer);
    EXPECT_EQ(ball->playerState, State::Play);
}

TEST(PlatformJumper, AReleasedBallOnlyBouncesOnGoodAndBadParts) {
    for (const char* tag : {PlatformPartController::kGoodTag, PlatformPartController::kBadTag}) {
        SCOPED_TRACE(tag);
        JumperWorld w;
        // Both calls are needed to make the tower all of one kind: for the good tag the second
        // call does the work, for the bad tag the first one does.
        w.retagAll(PlatformPartController::kGoodTag, tag);
        w.retagAll(PlatformPartController::kBadTag, tag);
        float lowest = w.height();
        bool rose = false;
        for (int i = 0; i < 200; ++i) {
            w.eng().step();
            lowest = std::min(lowest, w.height());
            rose = rose || w.ball->_rb->velocity().y > 0.f;
        }
        EXPECT_TRUE(rose);
        // The ball falls from above ring 0, so staying above ring 1 for all 200 steps means it
        // never got through, even on a tower of bad parts.
        EXPECT_GT(lowest, w.ring(1)->position().y) << "never past the top ring";
        EXPECT_EQ(w.ringsOnTower(), 18u);
        EXPECT_EQ(w.score(), 0);
        EXPECT_EQ(w.ball->damageCounter, 0);
        EXPECT_FALSE(GameConstants::isPlayerHurts);
    }
}

TEST(PlatformJumper, HeldTheBallSmashesRingAfterRingOnePointEachAndTheCameraFollows) {
    JumperWorld w;
    w.calmTower();
    const float cameraStart = game::CameraFollow::share->object().position().y;
    EXPECT_FLOAT_EQ(cameraStart, 12.f);
    EXPECT_FLOAT_EQ(game::CameraFollow::share->object().position().z, -5.f);
    w.hold();
    ASSERT_TRUE(w.until([&] { return w.score() == 4; }, 3));
    EXPECT_EQ(w.ringsOnTower(), 14u) << "smashed rings leave the tower";
    w.release();
    w.advance(0.3);
    // The camera goes down by the ring spacing for each smashed ring: 12 - 4 * 0.5 = 10. The 0.3 s
    // after the release gives it time to arrive, and the unchanged score shows that smashing
    // stopped with the hold.
    EXPECT_FLOAT_EQ(game::CameraFollow::share->object().position().y, cameraStart - 4 * 0.5f);
    EXPECT_EQ(w.score(), 4);
    EXPECT_EQ(w.scores->_scoreText->text, "4");
}

// The first hit leaves 0.8, the next three take 0.25 each down to 0.05, and the fifth empties the
// bar. calmTower(0) puts the bad ring at the very top, so every hit is on the same ring and all 18
// remain at the end.
TEST(PlatformJumper, FiveBadHitsWhileHeldReadTheHealthBarDownAndTheFifthKills) {
    JumperWorld w;
    w.calmTower(0);
    const std::vector<float> fills{0.8f, 0.55f, 0.3f, 0.05f, 0.f};
    for (std::size_t hit = 0; hit < fills.size(); ++hit) {
        SCOPED_TRACE("hit " + std::to_string(hit + 1));
        // The lock lasts 2.3 s, and a hurt also lets go of the hold, so each round waits 2.4 s and
        // then presses again.
        w.advance(2.4);  // past the last hurt's lock
        w.hold();
        const int before = w.ball->damageCounter;
        // Dead is accepted as well as a changed counter, so the wait for the fifth hit does not
        // depend on the counter moving.
        ASSERT_TRUE(w.until([&] { return w.ball->damageCounter != before || w.ball->playerState == State::Dead; }, 3));
        EXPECT_NEAR(w.ui->levelSlider->fillAmount(), fills[hit], 1e-5f);
        EXPECT_EQ(w.ball->playerState, hit == 4 ? State::Dead : State::Play);
    }
    EXPECT_TRUE(GameConstants::isPlayerHurts) << "held until the summary pays";
    EXPECT_FALSE(w.shown(w.ball->object().child(0)));
    EXPECT_FALSE(w.shown(w.ui->pause));
    EXPECT_EQ(w.ringsOnTower(), 18u);
    // 4.9 s and then 0.2 s more put the checks on both sides of the 5 s between the death and the
    // summary.
    w.advance(4.9);
    EXPECT_FALSE(w.shown(w.ui->Summary));
    w.advance(0.2);
    EXPECT_TRUE(w.shown(w.ui->Summary));
    EXPECT_TRUE(w.shown(w.ui->gameOverUI));
    EXPECT_FALSE(w.shown(w.ui->finishUI));
}

TEST(PlatformJumper, AHurtReleasesTheHoldAndBadPartsDoNothingForTwoPointThreeSeconds) {
    JumperWorld w;
    w.calmTower(0);
    w.hold();
    ASSERT_TRUE(w.until([&] { return w.ball->damageCounter == 1; }, 3));
    EXPECT_FALSE(w.ball->isButtonClick) << "the player must press again";
    w.eng().step();
    w.eng().step();
    EXPECT_GT(w.ball->_rb->velocity().y, 0.f) << "bouncing";
    // At the next check about 1.6 s have passed, still inside the lock; the 0.7 s after that
    // carries the time past 2.3 s.
    w.hold();  // pressed again inside the lock: the bad ring is touched, held, and hurts nothing
    w.advance(1.6);
    EXPECT_EQ(w.ball->damageCounter, 1);
    EXPECT_TRUE(GameConstants::isPlayerHurts);
    w.advance(0.7);
    EXPECT_FALSE(GameConstants::isPlayerHurts);
    // Letting go for 0.6 s makes the ball bounce clear, so the next contact is a new touch and not
    // the old one going on.
    w.release();
    w.advance(0.6);
    w.hold();
    ASSERT_TRUE(w.until([&] { return w.ball->damageCounter == 2; }, 3)) << "a new touch after the lock hurts";
}

TEST(PlatformJumper, AFullGaugeDoublesEachRingButDoesNotProtect) {
    JumperWorld w;
    w.calmTower(6);
    // The gauge is filled by hand, so the doubling applies from the first ring: six rings at 2
    // points make 12. The seventh ring is bad and still adds to the damage counter.
    w.ball->_overpowerBuildUp = 1.5f;  // full before the first ring
    w.eng().step();
    w.eng().step();
    ASSERT_TRUE(w.ball->_isOverPowered);
    EXPECT_TRUE(w.shown(w.ball->_fireEffect));
    w.hold();
    EXPECT_TRUE(w.shown(w.ball->_overpowerBar));
    EXPECT_EQ(w.ball->_overpowerFill->color, (engine::Color{1, 0, 0, 1}));
    ASSERT_TRUE(w.until([&] { return w.ball->damageCounter == 1; }, 3));
    EXPECT_EQ(w.ball->currentBrokenPlatforms, 6);
    EXPECT_EQ(w.score(), 12);
}

// The waits straddle both limits: not full after 1.2 s of holding but full after 1.3 s, and still
// on 3.2 s after the release but off after 3.4 s. The fill colour goes back from red to white when
// the state ends.
TEST(PlatformJumper, HoldingFillsTheGaugeInAboutOneAndAQuarterSecondsAndItEmptiesInAboutThreeAndAThird) {
    JumperWorld w(20);  // tall enough not to reach the finish while the gauge fills
    w.calmTower();
    w.hold();
    w.advance(1.2);
    EXPECT_FALSE(w.ball->_isOverPowered);
    w.advance(0.1);
    EXPECT_TRUE(w.ball->_isOverPowered);
    w.release();
    w.advance(3.2);
    EXPECT_TRUE(w.ball->_isOverPowered);
    w.advance(0.2);
    EXPECT_FALSE(w.ball->_isOverPowered);
    EXPECT_EQ(w.ball->_overpowerFill->color, engine::Color::white());
}

TEST(PlatformJumper, TheFinishPlatformEndsTheLevelHeldOrReleased) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "released");
        JumperWorld w;
        w.calmTower();
        w.hold();
        // At least 18 and not exactly 18, because a hold this long can fill the gauge and a
        // doubled ring can step over the number.
        ASSERT_TRUE(w.until([&] { return w.score() >= 18; }, 6));
        if (!held) w.release();
        ASSERT_TRUE(w.until([&] { return w.ball->playerState == State::Finish; }, 2));
        EXPECT_EQ(w.ball->_isClicked, held);
        const auto finish = w.eng().find("LastPlatform(Clone)");
        EXPECT_FALSE(finish->child(1)->activeSelf());
        EXPECT_EQ(w.ball->winParticle->childCount(), 1u);
        EXPECT_FALSE(w.shown(w.ui->pause));
        // The summary after a finish comes between 6.4 s and 6.6 s, later than the 5 s after a
        // death.
        w.advance(6.4);
        EXPECT_FALSE(w.shown(w.ui->Summary));
        w.advance(0.2);
        EXPECT_TRUE(w.shown(w.ui->finishUI));
        EXPECT_EQ(w.ui->finishLevelText->text, "Level 2");
        const int s = w.score();
        EXPECT_EQ(w.ui->claimText->text, std::to_string(s));
        // The label shows three times the score: with 18 points it reads 54 beside a plain 18.
        EXPECT_EQ(w.ui->claim2xText->text, std::to_string(3 * s));
    }
}

// Reaching the stored 3 leaves it at 3, and the fourth point writes 4 at once. Five good rings
// come before the bad one, so the run ends at 5, and the value is already in the store before the
// game-over panel shows it.
TEST(PlatformJumper, TheBestScoreIsStoredTheMomentItIsPassedAndStaysAfterADeath) {
    JumperWorld w;
    w.eng().store().setInt("Highscore", 3);
    w.calmTower(5);
    w.ball->isHealthOver = true;  // the next bad hit kills
    w.hold();
    ASSERT_TRUE(w.until([&] { return w.score() == 3; }, 3));
    EXPECT_EQ(w.eng().store().getInt("Highscore", 0), 3);
    ASSERT_TRUE(w.until([&] { return w.score() == 4; }, 3));
    EXPECT_EQ(w.eng().store().getInt("Highscore", 0), 4);
    ASSERT_TRUE(w.until([&] { return w.ball->playerState == State::Dead; }, 3));
    EXPECT_EQ(w.eng().store().getInt("Highscore", 0), 5);
    w.advance(5.1);
    EXPECT_EQ(w.ui->gameOverBestText->text, "5");
    EXPECT_EQ(w.ui->gameOverScoreText->text, "5");
}

TEST(PlatformJumper, TheScoreLabelIsFoundAgainWhenItGoesMissing) {
    JumperWorld w;
    w.scores->AddScore(7);
    w.scores->_scoreText->object().destroy();
    // A step without any label has to pass without harm. The new label is added under the same
    // name with an empty text, so the 7 can only come from the score the handler keeps.
    w.eng().step();
    auto fresh = w.ui->object().addChild(game::ScoreHandler::kTextName);
    fresh->add<engine::Text>("");
    w.eng().step();
    EXPECT_EQ(fresh->get<engine::Text>()->text, "7");
}

TEST(PlatformJumper, ASmashedRingScoresOnceThrowsItsPartsAndGoesTwoSecondsLater) {
    JumperWorld w;
    // A ring with a blade, so both kinds of part break.
    Handle<Object> ring;
    for (std::size_t i = 0; i < w.ringsOnTower() && !ring; ++i)
        for (const auto& part : w.ring(i)->getAllInChildren<PlatformPartController>(true))
            if (part->isBadPlateform) ring = w.ring(i);
    ASSERT_TRUE(ring) << "the seeded tower has a blade";
    auto controller = ring->get<game::PlatformController>();
    controller->BreakAllPlatforms(*w.ball);
    // The second call on the same ring must change nothing, or the score would be 2.
    controller->BreakAllPlatforms(*w.ball);
    EXPECT_EQ(w.score(), 1);
    EXPECT_FALSE(ring->parent());
    for (const auto& part : controller->_platforms) {
        SCOPED_TRACE(part->object().name());
        EXPECT_FALSE(part->_rb->isKinematic());
        EXPECT_FALSE(part->_collider->enabled()) << "the ball falls through";
        EXPECT_EQ(part->_rb->velocity(), (engine::Vec3{0, -1, 0}));
        // Bad parts are destroyed at once, while the other parts fly off and stay until the whole
        // ring goes.
        EXPECT_EQ(part->object().isDestroyPending(), part->isBadPlateform);
    }
    w.eng().step();
    for (const auto& part : controller->_platforms) {
        if (part->isBadPlateform) {
            EXPECT_FALSE(part->isAlive());
            // The step has completed the destruction of the bad parts, so nothing may be read
            // through their handles from here on.
            continue;
        }
        EXPECT_LT(part->_rb->angularVelocity().x, 0.f) << "turned about the left axis";
    }
    // One step and 1.8 s stay under the 2 s life of a smashed ring; 0.3 s more goes past it.
    w.advance(1.8);
    EXPECT_TRUE(ring->isAlive());
    w.advance(0.3);
    EXPECT_FALSE(ring->isAlive());
}

TEST(PlatformJumper, ABladeSwingsBetweenItsBoundsOnEasedLegsAndSpinsAHundredDegreesASecond) {
    JumperWorld w;
    Handle<PlatformPartController> blade;
    for (const auto& part : w.tower()->getAllInChildren<PlatformPartController>(true))
        if (part->isBadPlateform && !blade) blade = part;
    ASSERT_TRUE(blade);
    EXPECT_GE(blade->time, 2.f);
    EXPECT_LE(blade->time, 4.5f);
    // The bounds change places as each leg starts, so during a leg maxValue holds where the blade
    // came from and minValue where it is going. Both are copied now because the next swap
    // overwrites them.
    const float from = blade->maxValue;  // swapped once the first leg started
    const float to = blade->minValue;
    const float spinStart = blade->object().localEulerAngles().y;
    w.advance(1.0);
    // Adding 360 before the fmod handles the wrap of the angle: from 300 to 40 the difference is
    // -260, which becomes 100.
    EXPECT_NEAR(std::fmod(blade->object().localEulerAngles().y - spinStart + 360.f, 360.f), 100.f, 3.f);
    // One second of the first leg is already over, so a limit of one full leg time is enough to
    // see the swap.
    ASSERT_TRUE(w.until([&] { return blade->minValue == from; }, blade->time)) << "the bounds swapped again for the way back";
    EXPECT_NEAR(blade->object().localPosition().x, to, 0.05f);
    EXPECT_FLOAT_EQ(blade->object().localPosition().z, -0.732f);
    // Half way through the way back the blade must be at the middle of its bounds, since the
    // easing is the same on both halves of a leg.
    w.advance(blade->time / 2);
    EXPECT_NEAR(blade->object().localPosition().x, (from + to) / 2, 0.1f) << "half way at half time";
}

} // namespace
