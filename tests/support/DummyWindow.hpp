#pragma once
// Runs the game in a window that SDL's dummy video driver draws nowhere: the script runs first,
// then the window closes at once, as a player closing it would.
#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/WindowedRun.hpp"
#include "support/TempDir.hpp"

namespace testing_support {

inline int runInDummyWindow(const std::string& script, const TempDir& data, std::optional<std::string> screenshot = {}) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(SDL_PushEvent(&quit), 1);

    TempDir scratch("dojo-window-script");
    const auto file = scratch.path() / "script.txt";
    std::ofstream(file) << script;
    app::WindowedOptions options;
    options.game.dataDir = data.str();
    options.script = file.string();
    options.screenshot = std::move(screenshot);
    const int code = app::runWindowed(options);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    ::unsetenv("SDL_VIDEODRIVER");
    return code;
}

} // namespace testing_support
