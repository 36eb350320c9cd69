#include <gtest/gtest.h>

#include "platform/engine/Device.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Sounds.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "support/TestGame.hpp"

namespace {

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startToMenu();
        music = game::BackgroundMusicController::mInstance;
        ASSERT_TRUE(music);
    }
    int heard(const char* clip) { return engine::Sounds::current().countPlays(clip); }

    testing_support::TestGame game;
    engine::Handle<game::BackgroundMusicController> music;
};

TEST_F(MusicTest, TheSoundSwitchEndToEnd) {
    game::ControllerScript::toggleSoundOnOff(false);
    EXPECT_EQ(game.engine().store().getInt("soundEnabled", -1), 0);
    EXPECT_EQ(game.engine().store().pendingWrites(), 0u);  // flushed
    EXPECT_FALSE(music->musicSource()->isPlaying());

    const int clicks = heard("buttonClickSound");
    music->playSound(music->buttonClickSound);
    EXPECT_EQ(heard("buttonClickSound"), clicks);

    // With sound off a new music clip is not taken, so switching on resumes the earlier one.
    music->playBgsound(music->gameSound);
    game::ControllerScript::toggleSoundOnOff(true);
    EXPECT_TRUE(music->musicSource()->isPlaying());
    EXPECT_EQ(music->musicSource()->clip.name, "bgSound");

    // Switching on while the music plays does not restart it.
    game.engine().advance(1.0);
    const float at = music->musicSource()->time();
    game::ControllerScript::toggleSoundOnOff(true);
    EXPECT_GE(music->musicSource()->time(), at);
}

TEST_F(MusicTest, ASecondClickWhileTheFirstPlaysIsNotHeard) {
    const int clicks = heard("buttonClickSound");
    music->playSound(music->buttonClickSound);
    music->playSound(music->backButtonSound);
    EXPECT_EQ(heard("buttonClickSound"), clicks + 1);
    EXPECT_EQ(heard("backButtonSound"), 0);
    EXPECT_EQ(music->ButtonAudioSource->clip.name, "backButtonSound");  // left on the channel
    game.engine().advance(0.5);
    music->playSound(music->backButtonSound);
    EXPECT_EQ(heard("backButtonSound"), 1);
}

TEST_F(MusicTest, PromoOrderingStepsPastAnInstalledGame) {
    struct Case {
        std::vector<bool> installed;
        int start;
        int end;
    };
    const Case cases[] = {
        {{false, false, true, true}, 2, 3},  // one step, not tested again
        {{true, false, false, true}, 3, 1},  // past the end wraps to the first, which is tested too
        {{false, false, false, false}, 1, 1},
        {{true, true, true}, 0, 1},          // at most one step, even onto an installed game
        {{true}, 0, 0},                      // nowhere to go: it gives up
    };
    auto& device = game.engine().system<engine::Device>();
    for (const auto& c : cases) {
        music->packageIds.clear();
        for (std::size_t i = 0; i < c.installed.size(); ++i) {
            const std::string id = "com.example.promo" + std::to_string(i);
            music->packageIds.push_back(id);
            device.setPackageInstalled(id, c.installed[i]);
        }
        music->promOrder = c.start;
        music->PromoOrdering();
        EXPECT_EQ(music->promOrder, c.end) << "from " << c.start;
    }
}

} // namespace
