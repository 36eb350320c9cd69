// The window as the application uses it: the driver's and the command line's screenshots, a
// script that runs before the player takes over, closing the window, and no display at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/WindowedRun.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/window/WindowInput.hpp"
#include "support/DummyWindow.hpp"
#include "support/Picture.hpp"
#include "support/RunDojo.hpp"
#include "support/TempDir.hpp"
#include "support/TestGame.hpp"

namespace {

using testing_support::TempDir;
using window_test::Picture;
using window_test::Rgb;

// Takes the picture through the driver command and reads the file back, so drawing, encoding and
// writing are all covered. The failures after it must each name their cause.
TEST(WindowApp, TheScreenshotCommandPicturesTheScreenThatIsOpen) {
    testing_support::TestGame game;
    game.startToMenu();
    TempDir out("dojo-shots");
    const std::string path = (out.path() / "menu.png").string();
    ASSERT_EQ(game.run("screenshot " + path), "ok");

    const Picture picture(path);
    ASSERT_TRUE(picture.loaded());
    EXPECT_EQ(picture.width(), 1920);
    EXPECT_EQ(picture.height(), 1080);
    // A blank or single-coloured frame would have the right size too; more than three colours
    // shows that something was drawn.
    EXPECT_GT(picture.colours(), 3u);
    // The header's coin count, written where its label's rect is.
    auto coins = game.driver().require("CoinsLabel");
    // Looks for white only inside the label's own rect, so text drawn in another place does not
    // pass.
    EXPECT_GT(picture.count(coins->get<engine::RectBox>()->canvasRect(), Rgb{255, 255, 255}, 30), 20);

    // The folder is never created, so opening the file fails. Only the start of the answer is
    // compared, since the rest depends on the temporary path.
    EXPECT_EQ(game.run("screenshot " + (out.path() / "no-such-folder" / "x.png").string()).rfind("error: screenshot: cannot write", 0), 0u);
    // A full disk takes the bytes nowhere; that is an error too, not an ok.
    EXPECT_EQ(game.run("screenshot /dev/full"), "error: screenshot: cannot write /dev/full: No space left on device");
    EXPECT_EQ(game.run("screenshot"), "error: usage: screenshot FILE");
}

TEST(WindowApp, TheScriptRunsFirstAndClosingTheWindowQuitsAsTheApplicationWould) {
    TempDir data("dojo-window-data");
    TempDir out("dojo-window-shot");
    const std::string shot = (out.path() / "last.png").string();
    // The script sets a value and does not save it, so the value can reach the disk only if
    // closing the window goes through the normal quit.
    const int code =
        testing_support::runInDummyWindow("# left unsaved: only the quit can keep it\nset int WindowClosed 7\n", data, shot);

    EXPECT_EQ(code, 0);
    // Opens the store afresh from the data folder, so the 7 is read from what was written and not
    // from the ended run's memory.
    EXPECT_EQ(engine::KeyValueStore::open(data.path())->getInt("WindowClosed"), 7);
    EXPECT_TRUE(Picture(shot).loaded()) << "--screenshot keeps the last frame";
}

TEST(WindowApp, WithoutADisplayTheGameSaysSoAndStops) {
    TempDir data("dojo-window-data");
    // An unknown driver name makes SDL's video start fail on a machine with a display as well. The
    // error stream is joined to the output because popen reads only the latter.
    const std::string cmd = "SDL_VIDEODRIVER=no-such-display " + std::string(DOJO_BINARY) + " --data-dir '" + data.str() + "' 2>&1";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    // The character is kept in an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = ::pclose(pipe);
    // The exit code means something only after a normal exit; a process ended by a signal stops
    // the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(output.find("dojo: cannot open a window"), std::string::npos) << output;
    EXPECT_NE(output.find("--headless"), std::string::npos) << output;
}

TEST(WindowApp, AHeadlessScriptLeavesAPictureOfWhereItEnded) {
    TempDir data("dojo-window-data");
    TempDir out("dojo-shots");
    // The blanks in the file name are deliberate: the path has to survive the shell's quoting and
    // the program's own argument handling.
    const std::string path = (out.path() / "end of script.png").string();
    const auto run = testing_support::runDojoScript("# on to the menu\nwait scene MainMenu 1\n", data.str(), "--screenshot '" + path + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"ok", "ok"}));
    const Picture picture(path);
    ASSERT_TRUE(picture.loaded());
    EXPECT_GT(picture.colours(), 3u);
}

TEST(WindowApp, TheRepositorysFightScriptHandsTheKeyboardAFightToPlay) {
    testing_support::TestGame game;
    // Only starts the game; getting from there to a fight is the script's work.
    game.game().start();
    std::ifstream script(std::string(DOJO_SOURCE_DIR) + "/assets/scripts/window-fight.txt");
    ASSERT_TRUE(script);
    std::ostringstream answers;
    ASSERT_TRUE(app::runScriptInProcess(script, answers, game.driver())) << answers.str();

    using fightkit::FightFramework;
    // Waits at most 600 frames, ten seconds at 60 frames a second. There may be no current fight
    // yet, so the pointer is tested before its state in each round.
    for (int i = 0; i < 600 && !(FightFramework::currentFight() && FightFramework::currentFight()->state().fightStarted); ++i)
        game.engine().step();
    const fightkit::FightSimulation* fight = FightFramework::currentFight();
    ASSERT_TRUE(fight && fight->state().fightStarted) << answers.str();
    EXPECT_FALSE(fight->isAiControlled(1)) << "the player's own side";

    view::WindowInput input(game.engine());
    // Builds a bare SDL key event and hands it straight to the input handler, so no real window or
    // keyboard is needed.
    auto key = [&](SDL_EventType type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        input.handle(e, view::Letterbox::fit(1920, 1080));
    };
    // Kept before the key goes down, because the walk is judged by distance: half a second must
    // move the fighter by more than 0.5 to the right.
    const float startX = fight->fighter(1).x;
    key(SDL_KEYDOWN, SDLK_RIGHT);
    game.engine().advance(0.5);
    key(SDL_KEYUP, SDLK_RIGHT);
    EXPECT_GT(fight->fighter(1).x, startX + 0.5f) << "player 1 walks";
    key(SDL_KEYDOWN, SDLK_j);
    // The key stays down over two frames so the fight can see it. No frame runs between the
    // release and the check, so the attack is still the current action.
    game.engine().step();
    game.engine().step();
    key(SDL_KEYUP, SDLK_j);
    EXPECT_EQ(fight->fighter(1).action, fightkit::FighterAction::Attacking) << "and punches";
    // The current fight is reached through static functions and not through this game object, so
    // it is reset here for whatever test runs next.
    FightFramework::ResetFramework();
}

} // namespace
