/*
 * Turns a JSON list of combo scenes into templates that the engine can spawn by path.
 * registerScenes reads the file, parse checks it and yields plain ComboScene values, and build
 * later makes the object tree from one of them when its template is used. Any error in the file
 * rejects the whole list, while a missing sequence drops just its own scene. Problems are logged
 * rather than thrown out of registerScenes, and the fighters' move data is compared with the
 * registered templates at the end.
 */
#include "fight/ComboSceneLoader.hpp"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "fight/DefaultMove1.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SequenceAsset.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace game {

namespace {

using nlohmann::json;

// Never returns, so the checks below can go straight on to use the value they have just tested.
[[noreturn]] void fail(const std::string& file, const std::string& field, const std::string& problem) {
    throw ComboSceneFileError(file + ": " + field + " " + problem);
}

float number(const json& v, const std::string& file, const std::string& field, double low, double high) {
    if (!v.is_number()) fail(file, field, "expected a number");
    const double d = v.get<double>();
    // NaN makes both comparisons false, so it needs the separate finite test. The limits
    // themselves are allowed.
    if (!std::isfinite(d) || d < low || d > high)
        fail(file, field, "must lie in " + std::to_string(low) + ".." + std::to_string(high));
    return static_cast<float>(d);
}

engine::Vec3 scaleOf(const json& entry, const char* key, const std::string& file, const std::string& at) {
    // A missing key means a scale of 1 on each axis. Despite the keys' names, these three numbers
    // end up as a marker's local scale in build, not as its position.
    if (!entry.contains(key)) return {1.f, 1.f, 1.f};
    const json& v = entry[key];
    // The path is built up for the error text: a bad second number in the third scene is reported
    // as scenes.2.playerPos.1.
    const std::string field = at + "." + key;
    if (!v.is_array() || v.size() != 3) fail(file, field, "expected three numbers");
    return {number(v[0], file, field + ".0", -100, 100), number(v[1], file, field + ".1", -100, 100),
            number(v[2], file, field + ".2", -100, 100)};
}

bool flagOf(const json& entry, const char* key, const std::string& file, const std::string& at) {
    // Only a missing key means false; a value of another type, such as 0 or "true", rejects the
    // file.
    if (!entry.contains(key)) return false;
    if (!entry[key].is_boolean()) fail(file, at + "." + key, "expected true or false");
    return entry[key].get<bool>();
}

std::string textOf(const json& entry, const char* key, const std::string& file, const std::string& at) {
    // Missing, of another type and empty are all treated alike, so a returned text has at least
    // one character.
    if (!entry.contains(key) || !entry[key].is_string() || entry[key].get<std::string>().empty())
        fail(file, at + "." + key, "expected a text");
    return entry[key].get<std::string>();
}

ComboScene sceneOf(const json& entry, const std::string& file, const std::string& at) {
    if (!entry.is_object()) fail(file, at, "expected an object");
    ComboScene scene;
    scene.path = textOf(entry, "path", file, at);
    // A scene that names no sequence uses its own path as the sequence name.
    scene.sequence = entry.contains("sequence") ? textOf(entry, "sequence", file, at) : scene.path;
    scene.playerPos = scaleOf(entry, "playerPos", file, at);
    scene.opponentPos = scaleOf(entry, "opponentPos", file, at);
    scene.player2Pos = scaleOf(entry, "player2Pos", file, at);
    scene.isTag = flagOf(entry, "isTag", file, at);
    scene.powerCombo = flagOf(entry, "powerCombo", file, at);
    if (entry.contains("hits")) {
        const json& list = entry["hits"];
        if (!list.is_array()) fail(file, at + ".hits", "expected a list");
        float last = 0.f;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string field = at + ".hits." + std::to_string(i);
            // Both keys must be tested before they are read: on a const json object, operator[]
            // with an absent key is undefined behaviour, not an exception.
            if (!list[i].is_object() || !list[i].contains("timeStamp") || !list[i].contains("damage"))
                fail(file, field, "expected a timeStamp and a damage");
            CutsceneMove::CustomHit hit;
            hit.timeStamp = number(list[i]["timeStamp"], file, field + ".timeStamp", 0, 3600);
            hit.damage = number(list[i]["damage"], file, field + ".damage", 0, 10000);
            // The hits wait one after the other: a time before the last one's is a typo.
            if (hit.timeStamp < last) fail(file, field + ".timeStamp", "lies before the hit ahead of it");
            // Equal times pass, so two hits may both stand at 1.5; a hit at 1.5 after one at 2.0
            // is refused.
            last = hit.timeStamp;
            scene.hits.push_back(hit);
        }
    }
    return scene;
}

std::string lastSegment(const std::string& path) {
    // "Combos/Air/Kick" gives "Kick", and a path without a slash is returned whole.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every scene the move data asks for, tag moves included.
std::set<std::string> scenePathsOfMoves() {
    // The set merges repeats, so a path shared by many moves is reported once.
    std::set<std::string> paths;
    const auto& config = fightkit::FightFramework::fightConfig;
    for (const auto* list : {&config.characters, &config.opponents})
        for (const auto& fighter : *list) {
            if (!fighter) continue;
            for (const auto& set : fighter->moves) {
                for (const auto& move : set.moves)
                    if (move && !move->cutsceneObjectPath.empty()) paths.insert(move->cutsceneObjectPath);
                if (set.tagMove && !set.tagMove->cutsceneObjectPath.empty()) paths.insert(set.tagMove->cutsceneObjectPath);
            }
        }
    return paths;
}

// A marker is an empty child that carries only a scale; its position is left as addChild made it.
engine::Handle<engine::Object> marker(engine::Object& root, const char* name, const engine::Vec3& scale) {
    auto m = root.addChild(name);
    m->setLocalScale(scale);
    return m;
}

} // namespace

// Either returns all scenes or throws ComboSceneFileError; there is no partial result.
std::vector<ComboScene> ComboSceneLoader::parse(std::string_view text, const std::string& file) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw ComboSceneFileError(file + ": not valid JSON (" + e.what() + ")");
    }
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
        fail(file, "scenes", "expected a list");
    std::vector<ComboScene> scenes;
    std::set<std::string> seen;
    const json& list = doc["scenes"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = "scenes." + std::to_string(i);
        ComboScene scene = sceneOf(list[i], file, at);
        // The path is the template's key, so two scenes with one path would compete for the same
        // registration.
        if (!seen.insert(scene.path).second) fail(file, at + ".path", "names a scene twice");
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

// Expects a bare root and gives it the player, the sound, the move and the children that the move
// refers to. The parts are made before their handles are stored in the move.
void ComboSceneLoader::build(engine::Object& root, const ComboScene& scene) {
    auto player = root.add<engine::SequencePlayer>();
    player->playOnWake = false;  // the scene plays when it is shown
    // The sequence is looked up when the template is built, not when it is registered;
    // registerScenes has checked by then that it existed.
    player->asset = engine::Engine::current().system<engine::Assets>().find<engine::SequenceAsset>(scene.sequence);
    auto audio = root.add<engine::SoundPlayer>();
    auto move = root.add<DefaultMove1>();
    move->sequencePlayer = player;
    move->audioSource = audio;
    move->hits = scene.hits;
    move->isTag = scene.isTag;
    move->powerCombo = scene.powerCombo;
    move->playerPos = marker(root, "playerPos", scene.playerPos);
    move->opponentPos = marker(root, "opponentPos", scene.opponentPos);
    move->player2Pos = marker(root, "player2Pos", scene.player2Pos);
    // The effect and the text below start switched off but are still handed to the move, which
    // holds them by handle.
    auto effect = root.addChild("HitEffect");
    effect->setActive(false);
    move->hitEffect = effect;
    auto perfect = root.addChild("perfectTxt");
    perfect->setActive(false);
    move->perfectTxt = perfect;
}

std::vector<std::string> ComboSceneLoader::registerScenes(engine::Engine& engine, const std::filesystem::path& file) {
    std::vector<std::string> registered;
    std::vector<ComboScene> scenes;
    try {
        std::ifstream in(file, std::ios::binary);
        // Thrown into the handler below, so an unreadable file and an invalid one end the same
        // way: one error in the log and an empty scene list. The check of the moves at the end
        // still runs.
        if (!in) throw ComboSceneFileError(file.string() + ": cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        scenes = parse(text.str(), file.string());
    } catch (const ComboSceneFileError& e) {
        engine::Log::error(std::string("no combo scenes: ") + e.what());
    }
    const auto& assets = engine.system<engine::Assets>();
    for (const ComboScene& scene : scenes) {
        // Skipping here keeps a scene without a sequence out of the engine, and its path out of
        // the returned list.
        if (!assets.has<engine::SequenceAsset>(scene.sequence)) {
            engine::Log::error("combo scene " + scene.path + " skipped: no sequence " + scene.sequence);
            continue;
        }
        const std::string name = lastSegment(scene.path);
        // scene and name are captured by value because the template can run long after this
        // function's local list is gone; a reference would dangle.
        engine.registerTemplate(scene.path, [scene, name](engine::Object& root) {
            root.setName(name);
            build(root, scene);
        });
        registered.push_back(scene.path);
    }
    // Must follow the registration above, or every scene would be reported as missing. Templates
    // registered elsewhere under the same path count too, and a gap is only logged.
    for (const std::string& path : scenePathsOfMoves())
        if (!engine.hasTemplate(path)) engine::Log::error("the cut-scene moves of " + path + " have no scene to play");
    return registered;
}

std::filesystem::path ComboSceneLoader::defaultFile() {
    if (engine::Engine::exists()) {
        const auto source = engine::Engine::current().settings().source();
        const auto beside = source.parent_path() / "combo_scenes.json";
        // The source must be tested too: an empty one has an empty parent, and the path would then
        // point at the working directory.
        if (!source.empty() && std::filesystem::exists(beside)) return beside;
    }
    // Relative to the working directory and not tested for existence; registerScenes reports it if
    // it cannot be read.
    return std::filesystem::path("assets") / "combo_scenes.json";
}

} // namespace game
