#pragma once
// SequenceReader: the authored sequences as files. Each JSON file below the sequence folder holds
// one sequence and is registered with Assets under its path inside the folder, without the
// extension ("sequences/CutsceneMoves/Tag.json" is "CutsceneMoves/Tag"), so a sequence is found
// by the same resource path as the scene that plays it.
//
//   { "duration": 4.0,
//     "tracks": [ { "name": "PlayerAnim", "kind": "animation",
//                   "clips": [ { "name": "Kick", "start": 1.0, "duration": 1.0 } ] },
//                 { "name": "Crowd", "kind": "audio",
//                   "clips": [ { "name": "CrowdSource", "start": 0.5, "duration": 2.0,
//                                "sound": { "name": "crowd", "length": 2.0 } } ] } ],
//     "markers": [ { "time": 1.5, "operation": "TimeSlow" },
//                  { "time": 2.0, "operation": "Hit", "arg": 3, "track": "Hit" } ] }
//
// Kinds: animation, audio, activation, signal, control; "muted" is optional. A marker's "arg" is
// an int, a float or a text by its JSON type.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SequenceAsset.hpp"

namespace engine {

class Assets;

// One line naming the file and the field that is wrong.
class SequenceFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SequenceReader {
public:
    // Parses one sequence; `file` names it in errors. Throws SequenceFileError.
    static SequenceAsset parse(std::string_view text, const std::string& file);
    // Reads and parses one file. Throws SequenceFileError.
    static SequenceAsset read(const std::filesystem::path& file);
    // Registers every sequence file below the folder; a bad file is logged and skipped so the rest
    // still plays. Returns the resource paths registered, sorted.
    static std::vector<std::string> registerFolder(const std::filesystem::path& folder, Assets& assets);
    // The sequence folder beside the settings file in use, else ./assets/sequences.
    static std::filesystem::path defaultFolder();
};

} // namespace engine
