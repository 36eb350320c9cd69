#pragma once
// The start-up chain waits for the consent answer and the ad network's start before the managers'
// scene, so a test reaches the menu scene when it comes, not at a set time.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"

namespace testing_support {

// Steps until `scene` is active (at most a minute), then a tenth of a second more, so what the
// scene starts on its first frames has run.
inline void advanceIntoScene(engine::Engine& engine, const std::string& scene = "MainMenu") {
    const double limit = engine.clock().preciseUnscaledTime() + 60.0;
    while (engine.activeSceneName() != scene && engine.clock().preciseUnscaledTime() < limit) engine.step();
    EXPECT_EQ(engine.activeSceneName(), scene) << "the start-up did not reach it within a minute";
    engine.advance(0.1);
}

} // namespace testing_support
