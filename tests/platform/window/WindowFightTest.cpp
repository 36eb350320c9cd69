// The fight in the window: the keyboard plays player 1 through the window's input layer, and the
// pictures show both fighters where the fight has them and the life bar of the one being hit.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "support/Picture.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/window/FightPainter.hpp"
#include "platform/window/Screenshot.hpp"
#include "platform/window/StageFrame.hpp"
#include "platform/window/WindowInput.hpp"
#include "support/TempDir.hpp"
#include "support/TestEngine.hpp"

namespace {

using fightkit::FightFramework;
using window_test::Picture;
using window_test::Rgb;

// Plays a real fight through the path a player's keys take, then judges it from saved pictures.
// key() builds SDL events and hands them to the window's input layer, engine steps carry them to
// player 1, and picture() saves the screen so that figurePixels() and the life bar counts can
// examine it. The fight is reached through FightFramework's static state, so SetUp() resets that
// before loading data and TearDown() resets it again. The characters, the start delay and the pad
// are set up before the match starts, and the test body begins only once the fight has started.
class WindowFightTest : public ::testing::Test {
protected:
    void SetUp() override {
        FightFramework::ResetFramework();
        engine = testing_support::makeEngine();
        ASSERT_TRUE(FightFramework::LoadFightData(std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "fightkit"));
        auto& config = FightFramework::fightConfig;
        config.roundOptions.startFightDelay = 0.2f;
        config.player1Character = config.characters.at(0);
        config.player2Character = config.opponents.at(1);
        // The pad the battle HUD carries; the keyboard reaches player 1 only through it.
        auto pad = engine->createObject("Controls");
        pad->setTag("GameController");
        pad->add<engine::TouchPad>();
        FightFramework::SetAiControl(2, false);  // a still target, so the hits land
        FightFramework::StartMatch(0.f);
        input = std::make_unique<view::WindowInput>(*engine);
        // fight() is checked on each turn because there may be no fight yet while the engine
        // steps. The cap of 600 steps turns a match that never starts into a failed assertion
        // instead of a hang.
        for (int i = 0; i < 600 && !(fight() && fight()->state().fightStarted); ++i) engine->step();
        ASSERT_TRUE(fight() && fight()->state().fightStarted);
        engine->advance(0.3);
    }
    void TearDown() override {
        // The input layer was built on *engine, so it goes before the engine does.
        input.reset();
        FightFramework::ResetFramework();
        engine.reset();
    }

    fightkit::FightSimulation* fight() { return FightFramework::currentFight(); }

    void key(SDL_EventType type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        input->handle(e, view::Letterbox::fit(1920, 1080));
    }
    // Holds the key for two engine steps so the fight has frames in which to see it. No step
    // follows the release, so the caller has to advance the engine before the next tap.
    void tap(SDL_Keycode code) {
        key(SDL_KEYDOWN, code);
        engine->step();
        engine->step();
        key(SDL_KEYUP, code);
    }

    Picture picture(const std::string& name) {
        const std::string path = (dir.path() / name).string();
        std::string why;
        // This helper returns a value, so it cannot use ASSERT_TRUE; a failed save is recorded and
        // the helper carries on.
        EXPECT_TRUE(view::Screenshot::save(*engine, path, &why)) << why;
        return Picture(path);
    }

    // How many pixels of a figure's width at the fighter's place, from the shins to the shoulders,
    // differ from the same rows of the picture where nobody stands.
    static int figurePixels(const Picture& p, const view::StageFrame& frame, float x, float emptyX) {
        int differ = 0;
        // About 22 heights by 9 offsets give some 200 sample points, so the tests' threshold of 40
        // asks for roughly a fifth of them to differ.
        for (float height = 0.3f; height < 1.4f; height += 0.05f)
            for (float dx = -0.12f; dx <= 0.12f; dx += 0.03f) {
                const engine::Vec2 at = frame.toCanvas(x + dx, height);
                // The reference keeps the height but not dx, so a backdrop that changes with
                // height is not mistaken for a figure.
                const engine::Vec2 empty = frame.toCanvas(emptyX, height);
                if (!p.at(at).near(p.at(empty))) ++differ;
            }
        return differ;
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<view::WindowInput> input;
    testing_support::TempDir dir{"dojo-window-fight"};
};

const Rgb kEmptyLife = Rgb::of(0.25f, 0.05f, 0.05f);

TEST_F(WindowFightTest, TheKeyboardWalksAndPunchesAndThePicturesFollow) {
    const float startX = fight()->fighter(1).x;
    const float enemyX = fight()->fighter(2).x;
    const Picture before = picture("before.png");
    ASSERT_TRUE(before.loaded());
    const view::StageFrame frameBefore = view::StageFrame::fit(*fight());
    // At the start the midpoint between the fighters is bare stage.
    const float emptyBefore = (startX + enemyX) / 2;
    EXPECT_GT(figurePixels(before, frameBefore, startX, emptyBefore), 40);
    EXPECT_GT(figurePixels(before, frameBefore, enemyX, emptyBefore), 40);
    const engine::Rect barBefore = view::FightPainter::lifeBarRect(*fight(), 2);
    EXPECT_EQ(before.count(barBefore, kEmptyLife), 0) << "a fresh fighter's bar is full";

    // Walk in towards the opponent, then punch until it tells.
    key(SDL_KEYDOWN, SDLK_d);
    // The walk ends once the gap is 1.1 or less; the step cap keeps a blocked walker from hanging
    // the test.
    for (int i = 0; i < 600 && fight()->fighter(2).x - fight()->fighter(1).x > 1.1f; ++i) engine->step();
    key(SDL_KEYUP, SDLK_d);
    EXPECT_GT(fight()->fighter(1).x, startX + 2.f);
    const float fullLife = fight()->fighter(2).life;
    // A single punch need not land, so up to ten are tried, 0.4 seconds apart, ending at the first
    // one that costs life.
    for (int i = 0; i < 10 && fight()->fighter(2).life >= fullLife; ++i) {
        tap(SDLK_j);
        engine->advance(0.4);
    }
    ASSERT_LT(fight()->fighter(2).life, fullLife) << "player 1's punches reached player 2";

    const Picture after = picture("after.png");
    // The fighters have moved since the first picture, so the frame is fitted again to find their
    // places on the canvas.
    const view::StageFrame frameAfter = view::StageFrame::fit(*fight());
    // The fighters now stand close together and the midpoint is no longer empty, so a spot 0.4
    // inside the frame's left edge serves as the background.
    const float emptyAfter = frameAfter.leftX() + 0.4f;
    EXPECT_GT(figurePixels(after, frameAfter, fight()->fighter(1).x, emptyAfter), 40);
    EXPECT_GT(figurePixels(after, frameAfter, fight()->fighter(2).x, emptyAfter), 40);
    EXPECT_GT(after.count(view::FightPainter::lifeBarRect(*fight(), 2), kEmptyLife), 0) << "the lost life shows in the bar";
    EXPECT_EQ(after.count(view::FightPainter::lifeBarRect(*fight(), 1), kEmptyLife), 0);
}

} // namespace
