// The follow camera of the cut-scenes: its shared state, the distance easing with its snap, the
// damped height and the short way round to the wanted yaw.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cutscenes/CutSceneCamera.hpp"
#include "platform/engine/Engine.hpp"
#include "support/GameStatics.hpp"
#include "support/TestEngine.hpp"

namespace {

using game::CutSceneCamera;
using State = CutSceneCamera::GameCameraState;

constexpr double kDt = 0.02;

class CutSceneCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        target = e->createObject("Target");
        target->setPosition({0.f, 1.f, 0.f});
        // Wanted yaw: the target's less 90.
        target->setEulerAngles({0.f, 90.f, 0.f});
        camera = e->createObject("FollowCamera")->add<CutSceneCamera>();
        camera->target = target;
    }
    // Runs frames until the camera follows (the first late frame only switches the state).
    void startFollowing() {
        e->step(kDt);
        ASSERT_EQ(CutSceneCamera::cameraState, State::OWN_FOCUS);
    }
    float yaw() const {
        float y = std::fmod(camera->object().eulerAngles().y, 360.f);
        return y < 0.f ? y + 360.f : y;
    }

    testing_support::FreshGameStatics statics;
    std::unique_ptr<engine::Engine> e = testing_support::makeEngine();
    engine::Handle<engine::Object> target;
    engine::Handle<CutSceneCamera> camera;
};

TEST_F(CutSceneCameraTest, OnlyTheFollowStateMovesAndTheFirstCameraSwitchesToIt) {
    EXPECT_EQ(CutSceneCamera::cameraState, State::PLAYING);
    e->step(kDt);
    EXPECT_EQ(CutSceneCamera::cameraState, State::OWN_FOCUS);
    EXPECT_FLOAT_EQ(camera->timeSpan, 0.f) << "the switching frame does not follow yet";
    e->step(kDt);
    EXPECT_GT(camera->timeSpan, 0.f);
    const float before = camera->timeSpan;
    CutSceneCamera::cameraState = State::ENEMY_FOCUS;
    e->step(kDt);
    EXPECT_FLOAT_EQ(camera->timeSpan, before);
    EXPECT_EQ(CutSceneCamera::cameraState, State::ENEMY_FOCUS) << "nothing else changes the state";
}

TEST_F(CutSceneCameraTest, TheDistanceEasesOutByFivePerSecondThenSnaps) {
    ASSERT_NO_FATAL_FAILURE(startFollowing());
    float last = camera->timeSpan;
    int frames = 0;
    while (camera->timeSpan <= camera->distance && frames < 1000) {
        e->step(kDt);
        EXPECT_NEAR(camera->timeSpan - last, 5.0 * kDt, 1e-4);
        last = camera->timeSpan;
        ++frames;
    }
    EXPECT_GT(camera->timeSpan, 10.f);
    e->step(kDt);
    EXPECT_FLOAT_EQ(camera->timeSpan, 10.f) << "past the distance, within the slack";
    // Standing behind the target at that distance, horizontally.
    const auto from = camera->object().position() - target->position();
    EXPECT_NEAR(std::sqrt(from.x * from.x + from.z * from.z), 10.f, 1e-3);
}

TEST_F(CutSceneCameraTest, AFarCameraMovesInByTwoPerSecondUntilWithinTheSlack) {
    ASSERT_NO_FATAL_FAILURE(startFollowing());
    camera->timeSpan = 12.f;
    e->step(kDt);
    EXPECT_NEAR(camera->timeSpan, 12.f - 2.0 * kDt, 1e-4);
    int frames = 0;
    while (camera->timeSpan > 10.5f && frames < 1000) {
        e->step(kDt);
        ++frames;
    }
    EXPECT_LE(camera->timeSpan, 10.5f);
    EXPECT_GT(camera->timeSpan, 10.f);
    e->step(kDt);
    EXPECT_FLOAT_EQ(camera->timeSpan, 10.f);
}

TEST_F(CutSceneCameraTest, TheHeightIsDampedTowardsTheWantedHeight) {
    ASSERT_NO_FATAL_FAILURE(startFollowing());
    // Wanted height: the target's 1 plus 5; from 0 a damping of 2 covers 2 * dt of the way.
    camera->object().setPosition({0.f, 0.f, -10.f});
    e->step(kDt);
    EXPECT_NEAR(camera->object().position().y, 6.f * 2.f * kDt, 1e-4);
}

TEST_F(CutSceneCameraTest, ItTurnsFromTenToThreeHundredFiftyTheShortWay) {
    camera->object().setEulerAngles({0.f, 10.f, 0.f});
    camera->timeSpan = camera->distance;  // no easing in the way
    target->setEulerAngles({0.f, 80.f, 0.f});  // wanted yaw 350
    ASSERT_NO_FATAL_FAILURE(startFollowing());
    e->step(kDt);
    // 20 degrees the short way, a damping of 3 covers 3 * dt of it.
    EXPECT_NEAR(yaw(), 10.f - 20.f * 3.f * kDt, 1e-2);
    for (int i = 0; i < 300; ++i) {
        e->step(kDt);
        const float y = yaw();
        ASSERT_TRUE(y <= 10.f || y >= 349.9f) << "turned the long way, through " << y;
    }
    EXPECT_NEAR(yaw(), 350.f, 0.05f);
}

} // namespace
