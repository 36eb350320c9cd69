#pragma once
// The game in a window: a script, when given, runs first in this very process and in virtual time,
// then the player takes over in real time until the window closes, when the game quits as the
// application would (flushing the store). restart and kill need the headless runner.
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "app/Game.hpp"

namespace app {

struct WindowedOptions {
    GameOptions game;
    std::optional<std::string> script;      // a file, or "-" for standard input
    std::optional<std::string> screenshot;  // the last frame is written here when the window closes
};

// Returns the exit code: 2 when the game or the window cannot start, 1 when a script line failed.
int runWindowed(const WindowedOptions& options);

// Runs each line of a script on the driver, printing answers as the script runner does; returns
// false when a line failed.
bool runScriptInProcess(std::istream& script, std::ostream& out, class Driver& driver);

// The driver line that writes a screenshot of the current frame to the file.
std::string screenshotCommand(const std::string& file);

} // namespace app
