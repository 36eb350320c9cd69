#pragma once
// Game: one game process worth of engine, store, settings and the game's scenes and templates.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace sdk {
class Sdks;
}

namespace app {

struct GameOptions {
    std::optional<std::string> dataDir;       // --data-dir; default from the environment
    std::optional<std::string> settingsFile;  // --settings; default assets/settings.json
    std::uint64_t seed = 1;                   // --seed
    bool headless = true;
    bool startingIntros = true;               // --no-intro turns them off: scripted runs of the menus
};

// The settings file to use: the flag's, else assets/settings.json in the working folder, else the
// one in the source tree this binary was built from.
std::filesystem::path settingsPathFor(const GameOptions& options);

class Game {
public:
    // Opens the store and the settings; throws StoreLockedError, SettingsError or runtime_error
    // with a clear message.
    explicit Game(const GameOptions& options);
    ~Game();

    engine::Engine& engine() { return *engine_; }
    sdk::Sdks& sdks() { return *sdks_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Loads the first scene of the build list.
    void start();
    // What the application does on quit: flush the store.
    void quit();

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<sdk::Sdks> sdks_;  // after the engine: made after it, gone before it
};

// Registers every scene of the build list and every template of the game on an engine.
void registerGame(engine::Engine& engine);

} // namespace app
