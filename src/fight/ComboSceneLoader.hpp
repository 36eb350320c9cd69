#pragma once
// ComboSceneLoader: the scene templates of the cut-scene moves, made from data. Every scene of
// assets/combo_scenes.json becomes a template under its resource path ("CutsceneMoves/Tagging"),
// the path the move data names in "cutsceneObject": a DefaultMove1 with its sequence (registered
// by the sequence reader), its hits, the scale markers of the three copies, and whether it is the
// tag scene or the power combo. No scene has code of its own.
//
//   { "scenes": [ { "path": "CutsceneMoves/Combo2_Typhoon_M", "sequence": "CutsceneMoves/Combo",
//                   "hits": [ { "timeStamp": 0.8, "damage": 12 } ],
//                   "playerPos": [1, 1, 1], "opponentPos": [1, 1, 1], "player2Pos": [1, 1, 1],
//                   "isTag": false, "powerCombo": false } ] }
//
// "sequence" defaults to the scene's own path; the markers to a scale of 1; the flags to false.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fight/CutsceneMove.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {
class Engine;
}

namespace game {

// One line naming the file and the field that is wrong.
class ComboSceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ComboScene {
    std::string path;
    std::string sequence;
    std::vector<CutsceneMove::CustomHit> hits;
    engine::Vec3 playerPos{1.f, 1.f, 1.f};
    engine::Vec3 opponentPos{1.f, 1.f, 1.f};
    engine::Vec3 player2Pos{1.f, 1.f, 1.f};
    bool isTag = false;
    bool powerCombo = false;
};

class ComboSceneLoader {
public:
    // Parses the scene list; `file` names it in errors. Throws ComboSceneFileError.
    static std::vector<ComboScene> parse(std::string_view text, const std::string& file);
    // Registers a template for every scene whose sequence is there; a scene without it, and a
    // cut-scene move of the move data without a scene, are logged (such a move plays no scene and
    // hands the controls back at once). Returns the paths registered.
    static std::vector<std::string> registerScenes(engine::Engine& engine, const std::filesystem::path& file);
    // The scene list beside the settings file in use, else ./assets/combo_scenes.json.
    static std::filesystem::path defaultFile();
    // Builds one scene's template tree on `root`.
    static void build(engine::Object& root, const ComboScene& scene);
};

} // namespace game
