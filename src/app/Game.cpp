/*
 * Builds a whole game in the constructor, starts it by loading scene 0, and clears its static
 * state in the destructor. Settings and store are opened first because the engine takes ownership
 * of both, and the SDKs and registrations then need the engine. Games made one after another in a
 * process start from the same statics, but two alive at once would share them, and ending one
 * would reset the other's.
 */
#include "app/Game.hpp"

#include "cutscenes/CutscenesStatics.hpp"
#include "cutscenes/CutscenesTemplates.hpp"
#include "fight/FightStatics.hpp"
#include "menus/MenusStatics.hpp"
#include "minigames/MiniGamesStatics.hpp"
#include "monetisation/MonetisationStatics.hpp"
#include "roster/RosterStatics.hpp"
#include "platform/engine/DataDir.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/SequenceReader.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/sdk/Sdks.hpp"
#include "roster/RosterStatics.hpp"
#include "state/StateStatics.hpp"

namespace app {

namespace {

// Every static of the framework and of the game back to its start value, as on a phone's new
// process; done again when the game ends, so nothing of it outlives its engine.
void resetStatics() {
    fightkit::FightFramework::ResetFramework();
    game::resetStateStatics();
    game::resetFightStatics();
    game::resetMenusStatics();
    game::resetMonetisationStatics();
    game::resetRosterStatics();
    game::resetCutscenesStatics();
    game::resetMiniGamesStatics();
}

} // namespace

// A file named in the options is returned without an existence test, so a mistyped path reaches
// the loader instead of quietly falling back to the defaults.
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
    // The reset precedes the fight data and the registrations, so it cannot wipe anything they
    // place in statics.
    resetStatics();
    fightkit::FightFramework::EnsureFightData();
    engine::SequenceReader::registerFolder(engine::SequenceReader::defaultFolder(), engine_->system<engine::Assets>());
    registerGame(*engine_);
    if (!options.startingIntros) game::forgetStartingIntros(*engine_);
}

// The body runs before the members are destroyed, so the engine and the SDKs still exist during
// this reset.
Game::~Game() { resetStatics(); }

void Game::start() {
    if (engine_->sceneCount() == 0) {
        engine::Log::error("the build list has no scenes");
        return;
    }
    engine_->loadScene(0);
}

void Game::quit() { engine_->flushStore(); }

} // namespace app
