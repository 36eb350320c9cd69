/*
 * Runs the game with a window in the current process. runWindowed makes the game and the window,
 * hands any script to runScriptInProcess, then gives control to the window until it returns. The
 * last picture and the quit come after that, and script or picture failures only show in the exit
 * code.
 */
#include "app/WindowedRun.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Driver.hpp"
#include "app/ScriptLine.hpp"
#include "platform/window/GameWindow.hpp"
#include "platform/sdk/ConsentService.hpp"
#include "platform/sdk/Sdks.hpp"
#include "platform/window/Screenshot.hpp"

namespace app {

// Counts comments and blank lines too, so an error's number matches the script's own line. A
// failed line is reported and the next one still runs.
bool runScriptInProcess(std::istream& script, std::ostream& out, Driver& driver) {
    bool ok = true;
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (isCommentOrBlank(line)) continue;
        // A failure is told apart by its exception, never by its text: a value may read "error: ".
        try {
            // The command finishes before its first answer is printed, so one that throws leaves
            // only its error line.
            for (const auto& answer : driver.run(line)) out << answer << '\n';
        } catch (const DriverError& e) {
            out << "error: " << number << ": " << e.what() << '\n';
            ok = false;
        }
        out.flush();
    }
    return ok;
}

// Escapes what splitWords unescapes: the file a"b becomes screenshot "a\"b", and a name with
// blanks stays one word.
std::string screenshotCommand(const std::string& file) {
    std::string quoted = "\"";
    for (const char c : file) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return "screenshot " + quoted + "\"";
}

// The script file, the game and the window are all tried before the game starts, so a failure of
// any returns 2 with no scene run.
int runWindowed(const WindowedOptions& options) {
    std::ifstream file;
    if (options.script && *options.script != "-") {
        file.open(*options.script);
        if (!file) {
            std::fprintf(stderr, "dojo: cannot read the script '%s'\n", options.script->c_str());
            return 2;
        }
    }
    std::unique_ptr<Game> game;
    try {
        game = std::make_unique<Game>(options.game);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dojo: %s\n", e.what());
        return 2;
    }
    view::GameWindow window(game->engine());
    std::string why;
    if (!window.open("Dojo", &why)) {
        std::fprintf(stderr, "dojo: cannot open a window: %s; run it with --headless\n", why.c_str());
        return 2;
    }
    // The player is at the screen: the consent form waits for a click, whatever a script says.
    game->sdks().consent().setFormWaitsForPlayer(true);
    game->start();
    bool ok = true;
    if (options.script) {
        Driver driver(game->engine());
        ok = runScriptInProcess(*options.script == "-" ? std::cin : file, std::cout, driver);
    }
    window.run();
    // Saved before quit, while the game is still up; without the option the test stops early and
    // nothing is saved.
    if (options.screenshot && !view::Screenshot::save(game->engine(), *options.screenshot, &why, window.focus())) {
        std::fprintf(stderr, "dojo: %s\n", why.c_str());
        ok = false;
    }
    game->quit();
    return ok ? 0 : 1;
}

} // namespace app
