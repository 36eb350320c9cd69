#include "app/Game.hpp"

#include "menus/HeaderMenuListener.hpp"
#include "platform/engine/DataDir.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/sdk/Sdks.hpp"

namespace app {

std::filesystem::path settingsPathFor(const GameOptions& options) {
    if (options.settingsFile) return *options.settingsFile;
    const std::filesystem::path local = "assets/settings.json";
    if (std::filesystem::exists(local)) return local;
    return std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "settings.json";
}

Game::Game(const GameOptions& options) {
    auto settings = std::make_unique<engine::Settings>(engine::Settings::load(settingsPathFor(options)));
    dataDir_ = engine::resolveDataDir(options.dataDir);
    auto store = engine::KeyValueStore::open(dataDir_);
    engine_ = std::make_unique<engine::Engine>(std::move(store), std::move(settings), options.seed);
    sdks_ = std::make_unique<sdk::Sdks>(*engine_, sdk::SdkPaths{dataDir_, {}});
    // Every game process starts the framework afresh, as a phone would.
    fightkit::FightFramework::ResetFramework();
    fightkit::FightFramework::EnsureFightData();
    game::HeaderMenuListener::resetStatics();
    registerGame(*engine_);
}

Game::~Game() = default;

void Game::start() {
    if (engine_->sceneCount() == 0) {
        engine::Log::error("the build list has no scenes");
        return;
    }
    engine_->loadScene(0);
}

void Game::quit() { engine_->flushStore(); }

} // namespace app
