/*
 * Drives a sound player through play, pause, resume, loop and stop on the engine's clock, and
 * reads the outcome from the player's state and from the log of plays kept by the sounds system.
 * Each log entry tells which object played and whether it could be heard, so muted and silent
 * plays can be counted too.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/Sounds.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

class SoundTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
    // Bound from the engine, so it must stay declared after it.
    Sounds& sounds = eng->system<Sounds>();
};

TEST_F(SoundTest, APlayerPlaysUntilItsClipsLengthHasPassedEvenWhilePaused) {
    auto music = eng->createObject("Music")->add<SoundPlayer>(SoundClip{"menu", 2.f});
    eng->step();
    music->play();
    EXPECT_TRUE(music->isPlaying());
    eng->clock().setTimeScale(0);  // a frozen fight does not freeze the sound
    eng->advance(1.0);
    EXPECT_TRUE(music->isPlaying());
    music->pause();
    eng->advance(5.0);
    EXPECT_TRUE(music->isPaused());
    music->resume();
    // The 1.0 s before the pause and the 1.1 s after it make 2.1 s, past the clip's 2 s.
    eng->advance(1.1);
    EXPECT_FALSE(music->isPlaying());

    music->loop = true;
    music->play();
    eng->advance(5.0);
    EXPECT_TRUE(music->isPlaying());
    music->stop();
    EXPECT_FALSE(music->isPlaying());
    // Two calls to `play` make two records; resuming a paused clip adds none.
    EXPECT_EQ(sounds.countPlays("menu"), 2);
    EXPECT_TRUE(sounds.plays().back().loop);
}

TEST_F(SoundTest, PlaysAreRecordedWithWhetherTheyWereHeard) {
    auto fx = eng->createObject("Effects")->add<SoundPlayer>();
    fx->playOneShot(SoundClip{"click", 0.1f});
    fx->mute = true;
    fx->playOneShot(SoundClip{"click", 0.1f});
    fx->mute = false;
    fx->volume = 0.f;
    fx->clip = {"coins", 1.f};
    fx->play();
    fx->play();  // a player without a clip ...
    fx->clip = {};
    fx->play();  // ... plays nothing
    EXPECT_EQ(sounds.countPlays("click"), 1);
    // By default only heard plays are counted; passing false adds the unheard ones. One click was
    // muted, hence 1 against 2, and both coins plays ran at volume 0, hence 0 against 2.
    EXPECT_EQ(sounds.countPlays("click", false), 2);
    EXPECT_EQ(sounds.countPlays("coins"), 0);
    EXPECT_EQ(sounds.countPlays("coins", false), 2);
    // Two clicks and two coins; the play with an empty clip leaves no record.
    ASSERT_EQ(sounds.plays().size(), 4u);
    EXPECT_TRUE(sounds.plays().front().oneShot);
    EXPECT_EQ(sounds.plays().front().source, "Effects");

    sounds.registerClip({"swoosh", 0.4f});
    EXPECT_EQ(sounds.clip("swoosh").length, 0.4f);
    EXPECT_TRUE(sounds.clip("nope").empty());
}

} // namespace
