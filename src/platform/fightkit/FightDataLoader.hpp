#pragma once
// Reads the fight data of a folder: roster.json (fighters), moves.json (their move sets),
// stages.json and config.json (rounds, AI, screens, texts, camera). Every fighter appears twice,
// once in the characters ("me") and once in the opponents ("ai"), as separate records at the
// same position, so a change to an opponent never shows on the player's side.
#include <filesystem>

#include "platform/fightkit/FightData.hpp"
#include "platform/fightkit/FightDataError.hpp"

namespace fightkit {

class FightDataLoader {
public:
    // Throws FightDataError naming the file and the field when something is missing or wrong.
    static FightData load(const std::filesystem::path& folder);
    // The fight data folder beside the settings file in use, else ./assets/fightkit.
    static std::filesystem::path defaultFolder();
    // A plain roster that always works, for when the files cannot be read.
    static FightData fallback(int fighters = 37);
};

} // namespace fightkit
