#pragma once
// An engine and a set of SDK stand-ins writing into a temporary data folder, for one test.
// restart() is a new run of the game on the same device: the stand-ins are made afresh and read
// back what they remembered.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/CallRecorder.hpp"
#include "platform/sdk/Sdks.hpp"
#include "support/TempDir.hpp"
#include "support/TestEngine.hpp"

namespace sdk_test {

inline nlohmann::json baseSettings() {
    return nlohmann::json::parse(R"({
      "liveOps": {"android": {"gameId": "test-game", "gameKey": "test-secret-key"}},
      "attribution": {"appToken": "test-token"},
      "sdk": {
        "store": {"catalogue": [
          {"id": "coins", "price": "0.99", "currency": "USD", "title": "Coins"},
          {"id": "noads", "price": "2.99", "currency": "EUR"},
          {"id": "hidden", "price": "1", "currency": "USD", "available": false}
        ]},
        "remoteConfig": {"fetchLimit": 3, "fetchWindowSeconds": 600},
        "device": {"hashedId": "test-device"},
        "adNetwork": {"adapters": ["test.Adapter"], "adapterClassName": "test.Adapter"},
        "mediation": {"servingNetwork": "test-network", "instanceName": "test-instance"}
      }
    })");
}

// A settings patch that sets one field of the stand-ins' script.
inline nlohmann::json script(const std::string& field, const nlohmann::json& value) {
    nlohmann::json patch;
    patch["sdk"]["script"][field] = value;
    return patch;
}

class SdkWorld {
public:
    // patch is merged over the base settings (JSON merge patch).
    explicit SdkWorld(const nlohmann::json& patch = nlohmann::json::object()) {
        auto settings = baseSettings();
        settings.merge_patch(patch);
        engine_ = testing_support::makeEngine(settings.dump());
        start();
    }

    engine::Engine& engine() { return *engine_; }
    sdk::Sdks& sdks() { return *sdks_; }
    void run(double unscaledSeconds) { engine_->advance(unscaledSeconds); }
    void restart() {
        sdks_.reset();
        start();
    }

    std::filesystem::path file(const std::string& name) const { return dir_.path() / name; }
    std::filesystem::path remoteValues() const { return file("remote.json"); }
    void writeRemoteValues(const std::string& text) const { std::ofstream(remoteValues()) << text; }
    std::string read(const std::filesystem::path& path) const {
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    void start() { sdks_ = std::make_unique<sdk::Sdks>(*engine_, sdk::SdkPaths{dir_.path(), remoteValues()}); }

    testing_support::TempDir dir_{"dojo-sdk"};
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<sdk::Sdks> sdks_;  // after the engine: gone before it
};

} // namespace sdk_test
