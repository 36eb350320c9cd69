/*
 * Builds the whole set of SDK objects around one shared context, registers it as the process-wide
 * instance and passes on the news that an ad covers the game. Construction settles the write
 * folder first, then hands each SDK that keeps a file its own path inside it. An empty folder
 * travels through as empty paths, which is how memory-only mode reaches them all.
 */
#include "platform/sdk/Sdks.hpp"

#include <stdexcept>
#include <system_error>

#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"

namespace sdk {

namespace fs = std::filesystem;

namespace {

// The folder the SDKs write into, or empty (memory only) when there is none or it cannot be made.
fs::path sdkFolder(const fs::path& dataDir) {
    // An existing folder is not an error for create_directories, so later runs pass straight
    // through.
    if (dataDir.empty()) return {};
    const fs::path folder = dataDir / "sdk";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        engine::Log::error("sdk: cannot create " + folder.string() + " (" + ec.message() +
                           "); call logs and saved SDK state stay in memory");
        return {};
    }
    return folder;
}

fs::path in(const fs::path& folder, const char* file) { return folder.empty() ? fs::path() : folder / file; }

// The path given by the app wins over the setting. A relative setting is resolved beside the
// settings file, not the working directory: "values.json" named in "config/app.json" becomes
// "config/values.json".
fs::path remoteValues(const engine::Engine& engine, const SdkPaths& paths) {
    if (!paths.remoteValuesFile.empty()) return paths.remoteValuesFile;
    const fs::path named = engine.settings().textOr("sdk.remoteConfig.valuesFile", "");
    if (named.empty() || named.is_absolute()) return named;
    return engine.settings().source().parent_path() / named;
}

} // namespace

Sdks* Sdks::current_ = nullptr;

// Members are built in the order the class declares them, so context_ and folder_ must stay
// declared ahead of the SDKs that take them here.
Sdks::Sdks(engine::Engine& engine, const SdkPaths& paths)
    : context_(engine, SdkSettings::read(engine.settings())),
      folder_(sdkFolder(paths.dataDir)),
      mediation_(context_),
      adNetwork_(context_),
      adQuality_(context_),
      consent_(context_, in(folder_, "consent.json")),
      store_(context_, in(folder_, "store.json")),
      analytics_(context_, in(folder_, "analytics.jsonl"), remoteValues(engine, paths)),
      liveOps_(context_, in(folder_, "liveops.jsonl")),
      attribution_(context_, in(folder_, "attribution.jsonl")),
      review_(context_, in(folder_, "review.jsonl")),
      haptics_(context_) {
    // Throwing here skips the destructor, so the set already running stays registered.
    if (current_) throw std::logic_error("only one set of SDK stand-ins may run in a process at a time");
    current_ = this;
    context_.setCoverListener([this](bool covered) { coverChanged(covered); });
}

Sdks::~Sdks() {
    // Ads still on screen leave it as their networks go; nobody is left to hear that.
    context_.setCoverListener({});
    if (current_ == this) current_ = nullptr;
}

// Network listeners hear first, then the game's own listener, and the device changes last and only
// with the quirk on. Leaving undoes entering in reverse: focus goes before the pause, and the
// pause ends before focus returns.
void Sdks::coverChanged(bool covered) {
    adNetwork_.applicationStateChanged(covered ? AppState::Background : AppState::Foreground);
    notify("sdk: cover listener", coverListener_, covered);
    if (!context_.adQuirks().has(AdQuirk::PausesApplication)) return;
    engine::Device& device = context_.engine().system<engine::Device>();
    if (covered) {
        device.setFocused(false);
        device.setPaused(true);
    } else {
        device.setPaused(false);
        device.setFocused(true);
    }
}

Sdks& Sdks::current() {
    if (!current_) throw std::logic_error("the SDK stand-ins are not running");
    return *current_;
}

bool Sdks::exists() { return current_ != nullptr; }

void Sdks::setAdOutcome(AdOutcome outcome) {
    mediation_.setOutcome(outcome);
    adNetwork_.setOutcome(outcome);
}

void Sdks::setAdOutcome(AdKind kind, AdOutcome outcome) {
    mediation_.setOutcome(kind, outcome);
    adNetwork_.setOutcome(kind, outcome);
}

} // namespace sdk
