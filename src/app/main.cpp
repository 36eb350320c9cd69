// dojo: the game. In a window by default; headless with a script for tests and tools.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.hpp"
#include "app/ScriptRunner.hpp"
#include "app/WindowedRun.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/window/Screenshot.hpp"

namespace {

// Goes to standard output for --help and to standard error after a bad option. The --serve option
// is accepted but not listed, as the script runner gives it to the child it starts.
constexpr const char* kUsage = R"(usage: dojo [options]
  --headless          run without a window, in virtual time
  --script FILE|-     run driver commands from FILE, or from standard input with -
  --data-dir DIR      where the save data lives (default $XDG_DATA_HOME/dojo or ~/.local/share/dojo)
  --seed N            seed of the random generator (default 1)
  --no-intro          a returning player starts on the main menu, without a starting intro
  --settings FILE     the settings file (default assets/settings.json)
  --screenshot FILE   write a picture of the last frame to a PNG file
  --verbose           echo every log line to standard error
  --help              this text
)";

struct Args {
    app::GameOptions game;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    bool serve = false;
    bool help = false;
    bool verbose = false;
    // Each option and its value are separate items, ready for the child's argument list. The
    // script, the screenshot and --headless stay out: the runner feeds the script itself and adds
    // --headless and --serve on its own.
    std::vector<std::string> passThrough;  // options the child of a script run needs
};

// Stops at the first bad option and returns false with the reason in error. A repeated option
// overwrites the earlier value but is passed on each time: --seed 3 --seed 5 leaves 5 here, and
// the child, which parses the same list in order, ends with 5 too.
bool parse(int argc, char** argv, Args& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i onto the value, so the loop does not read it again as an option. On a missing
        // value it fills error and returns nothing, which makes the assignments below test false.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (a == "--headless") out.game.headless = true;
        else if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--serve") out.serve = true;
        else if (a == "--no-intro") {
            out.game.startingIntros = false;
            out.passThrough.push_back(a);
        }
        else if (a == "--verbose") {
            out.verbose = true;
            out.passThrough.push_back(a);
        } else if (a == "--script") {
            if (!(out.script = value("--script"))) return false;
        } else if (a == "--screenshot") {
            if (!(out.screenshot = value("--screenshot"))) return false;
        } else if (a == "--data-dir") {
            if (!(out.game.dataDir = value("--data-dir"))) return false;
            out.passThrough.insert(out.passThrough.end(), {a, *out.game.dataDir});
        } else if (a == "--settings") {
            if (!(out.game.settingsFile = value("--settings"))) return false;
            out.passThrough.insert(out.passThrough.end(), {a, *out.game.settingsFile});
        } else if (a == "--seed") {
            auto v = value("--seed");
            if (!v) return false;
            try {
                std::size_t used = 0;
                out.game.seed = std::stoull(*v, &used);
                // stoull stops at the first character it cannot use: for 12x it returns 12 with
                // used at 2, but the text is 3 long. The throw sends this to the same message as
                // text without digits or a number too large.
                if (used != v->size()) throw std::invalid_argument("");
            } catch (...) {
                error = "--seed needs a whole number, got '" + *v + "'";
                return false;
            }
            out.passThrough.insert(out.passThrough.end(), {a, *v});
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

// The runner starts its child with execv, which does no PATH search, so a bare argv[0] would often
// not be found. readlink adds no terminating zero, hence the string is built from the returned
// length.
std::string selfExecutable(const char* argv0) {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) return std::string(buf, static_cast<std::size_t>(n));
    return argv0;
}

} // namespace

int main(int argc, char** argv) {
    Args args;
    // Set before parsing, because parse can only turn the flag on.
    args.game.headless = false;
    std::string error;
    if (!parse(argc, argv, args, error)) {
        std::fprintf(stderr, "dojo: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (args.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Comes before every branch that makes a game, so start-up lines are echoed as well, in the
    // child too.
    if (args.verbose) engine::Log::setEchoLevel(engine::LogLevel::Debug);
    // Must come before the script and headless branches: the child gets --headless together with
    // --serve and would otherwise take the plain headless run.
    if (args.serve) return app::serveCommands(args.game);

    if (!args.game.headless) return app::runWindowed({args.game, args.script, args.screenshot});

    // This process makes no game of its own here; it only feeds the script to a child.
    if (args.script) {
        app::RunnerOptions runner{selfExecutable(argv[0]), args.passThrough};
        std::ifstream file;
        if (*args.script != "-") file.open(*args.script);
        if (*args.script != "-" && !file) {
            std::fprintf(stderr, "dojo: cannot read the script '%s'\n", args.script->c_str());
            return 2;
        }
        std::istream& script = *args.script == "-" ? std::cin : file;
        if (!args.screenshot) return app::runScript(script, std::cout, runner);
        // The picture is of the frame the script leaves behind, taken by the last game process.
        std::stringstream withPicture;
        // The newline between them keeps a script whose last line is unterminated from swallowing
        // the screenshot command; if it adds a blank line, the runner skips it. The script is read
        // to its end before the first command runs, even from standard input.
        withPicture << script.rdbuf() << '\n' << app::screenshotCommand(*args.screenshot) << '\n';
        return app::runScript(withPicture, std::cout, runner);
    }

    // Headless without a script: run the scenes for a few seconds of game time and quit cleanly.
    try {
        app::Game game(args.game);
        game.start();
        game.engine().advance(5.0);
        std::string why;
        // True when no picture was asked for. A failed save is only remembered here, so the game
        // still quits before the error is printed and 1 is returned.
        const bool pictured = !args.screenshot || view::Screenshot::save(game.engine(), *args.screenshot, &why);
        game.quit();
        std::printf("dojo: ran 5 s of game time in scene '%s'\n", game.engine().activeSceneName().c_str());
        if (!pictured) {
            std::fprintf(stderr, "dojo: %s\n", why.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dojo: %s\n", e.what());
        return 2;
    }
    return 0;
}
