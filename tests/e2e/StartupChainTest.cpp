#include <gtest/gtest.h>

#include "monetisation/AppOpenAdManager.hpp"
#include "state/BackgroundMusicController.hpp"
#include "support/RunDojo.hpp"
#include "support/TestGame.hpp"

namespace {

TEST(StartupChainE2E, ConsentThenManagersThenTheMenuSceneThroughTheScriptRunner) {
    testing_support::TempDir data;
    // The consent scene stays while the player answers the form.
    const auto run = testing_support::runDojoScript(
        "scene\nframes 2\nscene\nwait scene Managers\nadvance 3.1\nscene\nexists Canvas/Header\n", data.str());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"Consent", "ok", "Consent", "ok", "ok", "MainMenu", "true"}));
}

TEST(StartupChainE2E, OneMusicControllerSurvivesIntoTheMenuSceneAndPlaysTheMenuMusic) {
    testing_support::TestGame game;
    game.startToMenu();
    ASSERT_EQ(game.engine().activeSceneName(), "MainMenu");
    EXPECT_EQ(game.engine().findComponents<game::BackgroundMusicController>().size(), 1u);
    auto music = game::BackgroundMusicController::mInstance;
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->musicSource()->isPlaying());
    EXPECT_EQ(music->musicSource()->clip.name, "bgSound");
    // The timed load turned the open-time app-open ad off.
    EXPECT_FALSE(game::AppOpenAdManager::Instance().showShowOpenAdOnOpen);

    // Loading the managers' scene again brings a second controller, which removes itself.
    game.engine().loadScene("Managers");
    game.engine().step();
    EXPECT_EQ(game.engine().findComponents<game::BackgroundMusicController>().size(), 1u);
    EXPECT_EQ(game::BackgroundMusicController::mInstance, music);
}

} // namespace
