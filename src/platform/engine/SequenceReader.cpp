/*
 * Turns authored JSON files into sequence assets and registers them by path. registerFolder
 * gathers and sorts the files, read loads each one, and parse builds the asset by walking the
 * document through Node views that carry the path of the field they stand on. A wrong or missing
 * field throws SequenceFileError from wherever it is found, so a half-built asset is not
 * registered. Only registerFolder catches that error, and it goes on with the next file.
 */
#include "platform/engine/SequenceReader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Assets.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"

namespace engine {

namespace {

using nlohmann::json;

// A node with its dotted path, so an error names exactly the field that is wrong.
struct Node {
    // Both references are borrowed: the document and the file name must outlive every Node made
    // from them, including those returned by list.
    const json& value;
    const std::string& file;
    std::string path;

    [[noreturn]] void fail(const std::string& problem) const {
        throw SequenceFileError(file + ": " + (path.empty() ? std::string("the file") : path) + " " + problem);
    }
    std::string join(const std::string& key) const { return path.empty() ? key : path + "." + key; }
    bool has(const std::string& key) const { return value.is_object() && value.contains(key); }
    // A missing key is reported under its own path, such as "tracks.0.name", rather than that of
    // the object that lacks it.
    Node at(const std::string& key) const {
        if (!value.is_object()) fail("expected an object");
        auto it = value.find(key);
        if (it == value.end()) Node{value, file, join(key)}.fail("is missing");
        return Node{*it, file, join(key)};
    }
    // An absent list counts as empty, but a present value of another type is an error. Items get
    // their index as the last path segment, as in "tracks.0.clips.2".
    std::vector<Node> list(const std::string& key) const {
        std::vector<Node> out;
        if (!has(key)) return out;
        const Node l = at(key);
        if (!l.value.is_array()) l.fail("expected a list");
        for (std::size_t i = 0; i < l.value.size(); ++i) out.push_back(Node{l.value[i], file, l.path + "." + std::to_string(i)});
        return out;
    }
    std::string text() const {
        if (!value.is_string()) fail("expected a text");
        return value.get<std::string>();
    }
    // The fallback serves an absent key only; a present value of the wrong type, null included,
    // still throws.
    std::string textOr(const std::string& key, std::string fallback) const { return has(key) ? at(key).text() : fallback; }
    // Seconds: finite and not negative; an authored time beyond a day is a typo.
    float seconds() const {
        if (!value.is_number()) fail("expected a number");
        // Checked as a double, before the narrowing to float.
        const double v = value.get<double>();
        if (!std::isfinite(v) || v < 0.0 || v > 86400.0) fail("must lie in 0..86400 seconds");
        return static_cast<float>(v);
    }
    float secondsOr(const std::string& key, float fallback) const { return has(key) ? at(key).seconds() : fallback; }
};

// The match is exact and case-sensitive. No return is needed after the loop because fail does not
// return.
SequenceTrack::Kind kindOf(const Node& n) {
    static const std::pair<const char*, SequenceTrack::Kind> kinds[] = {
        {"animation", SequenceTrack::Animation}, {"audio", SequenceTrack::Audio},
        {"activation", SequenceTrack::Activation}, {"signal", SequenceTrack::Signal},
        {"control", SequenceTrack::Control}};
    const std::string name = n.text();
    for (const auto& [k, kind] : kinds)
        if (name == k) return kind;
    n.fail("must be one of animation, audio, activation, signal, control");
}

// The JSON spelling picks the type: 3 becomes an int, 3.0 a float and "3" a text. Booleans, null,
// lists and objects are refused.
Arg argOf(const Node& n) {
    if (n.value.is_number_integer()) {
        const auto v = n.value.get<long long>();
        // Tested in the wider type, so 3000000000 is reported instead of being cut down to some
        // other int.
        if (v < INT32_MIN || v > INT32_MAX) n.fail("does not fit an int");
        return static_cast<int>(v);
    }
    if (n.value.is_number_float()) return n.value.get<float>();
    if (n.value.is_string()) return n.value.get<std::string>();
    n.fail("expected an int, a float or a text");
}

SequenceClip clipOf(const Node& n, float duration) {
    SequenceClip c;
    c.name = n.at("name").text();
    c.start = n.at("start").seconds();
    c.duration = n.secondsOr("duration", 0.f);
    // Only the start is bound to the sequence. In one of length 4, a clip at 3.5 lasting 1 is
    // accepted although it ends at 4.5, and a start at exactly 4 passes too.
    if (c.start > duration) n.at("start").fail("lies past the sequence's duration");
    // A sound is optional, but once given it needs both its name and its length.
    if (n.has("sound")) {
        const Node s = n.at("sound");
        c.sound.name = s.at("name").text();
        c.sound.length = s.at("length").seconds();
    }
    return c;
}

} // namespace

// The asset's name is left empty here; registerFolder fills it in from the path. Keys that are not
// asked for are ignored.
SequenceAsset SequenceReader::parse(std::string_view text, const std::string& file) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw SequenceFileError(file + ": not valid JSON (" + e.what() + ")");
    }
    const Node root{doc, file, ""};
    if (!doc.is_object()) root.fail("expected an object");
    SequenceAsset asset;
    // Read first, because clips and markers are checked against it.
    asset.duration = root.at("duration").seconds();
    for (const Node& t : root.list("tracks")) {
        SequenceTrack track;
        track.name = t.at("name").text();
        track.kind = kindOf(t.at("kind"));
        if (t.has("muted")) {
            const Node m = t.at("muted");
            if (!m.value.is_boolean()) m.fail("expected true or false");
            track.muted = m.value.get<bool>();
        }
        for (const Node& c : t.list("clips")) track.clips.push_back(clipOf(c, asset.duration));
        asset.tracks.push_back(std::move(track));
    }
    for (const Node& m : root.list("markers")) {
        SequenceMarker marker;
        marker.time = m.at("time").seconds();
        if (marker.time > asset.duration) m.at("time").fail("lies past the sequence's duration");
        marker.operation = m.at("operation").text();
        if (marker.operation.empty()) m.at("operation").fail("is empty");
        if (m.has("arg")) marker.arg = argOf(m.at("arg"));
        // Left empty when absent, which sends the marker to the player's own object. A given name
        // is not compared with the tracks, since it may be a binding without one.
        marker.track = m.textOr("track", "");
        asset.markers.push_back(std::move(marker));
    }
    return asset;
}

// An empty file opens well and gives empty text, which parse then rejects as invalid JSON.
SequenceAsset SequenceReader::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SequenceFileError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

std::vector<std::string> SequenceReader::registerFolder(const std::filesystem::path& folder, Assets& assets) {
    std::vector<std::string> paths;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::warning("no sequence folder at " + folder.string());
        return paths;
    }
    std::vector<std::filesystem::path> files;
    // Subfolders are included, and the extension must be ".json" in lower case.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes registration and the returned list
    // repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Resource paths use '/' whatever the file system spells.
        const std::string path = std::filesystem::relative(file, folder).replace_extension().generic_string();
        try {
            SequenceAsset asset = read(file);
            // Takes the last part of the resource path: "CutsceneMoves/Tag" is named "Tag". The
            // extension is already gone, so filename keeps any further dot, where stem would cut
            // "Tag.v2" to "Tag".
            asset.name = std::filesystem::path(path).filename().string();
            assets.add(path, std::move(asset));
            // Reached only after the file was read and added, so the result lists no skipped file.
            paths.push_back(path);
        } catch (const SequenceFileError& e) {
            Log::error(std::string("sequence skipped: ") + e.what());
        }
    }
    return paths;
}

// With settings loaded from "config/game.json" this is "config/sequences", if that folder exists.
std::filesystem::path SequenceReader::defaultFolder() {
    if (Engine::exists()) {
        const auto source = Engine::current().settings().source();
        const auto beside = source.parent_path() / "sequences";
        // Settings that came from no file have an empty source; its parent would be empty too and
        // "sequences" would be looked up in the working directory, so that case takes the
        // fallback.
        if (!source.empty() && std::filesystem::is_directory(beside)) return beside;
    }
    // Not checked for existence here; registerFolder warns when there is no such folder.
    return std::filesystem::path("assets") / "sequences";
}

} // namespace engine
