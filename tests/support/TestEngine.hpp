#pragma once
// A fresh engine with an in-memory store for one test.
#include <memory>
#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Settings.hpp"

namespace testing_support {

inline std::unique_ptr<engine::Engine> makeEngine(const std::string& settingsJson = "{}", std::uint64_t seed = 1) {
    return std::make_unique<engine::Engine>(
        engine::KeyValueStore::openInMemory(),
        std::make_unique<engine::Settings>(engine::Settings::fromText(settingsJson, "test-settings.json")), seed);
}

} // namespace testing_support
