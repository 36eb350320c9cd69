#pragma once
// The fight data of the source tree, loaded once for the fight tests.
#include <filesystem>

#include "platform/fightkit/FightDataLoader.hpp"

namespace fight_test {

inline const fightkit::FightData& shippedData() {
    static const fightkit::FightData data =
        fightkit::FightDataLoader::load(std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "fightkit");
    return data;
}

} // namespace fight_test
