/*
 * Checks the reading of sequences from JSON: one text is parsed and played to its end, faulty
 * texts must throw an error naming file and field, and a folder is registered file by file. A
 * parsed asset reaches the player through Assets: it is added under a path, the player looks that
 * path up, and advancing the player calls the operations the markers name on the component beside
 * it. The folder tests write real files under a temporary directory that lives as long as the test
 * body.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Assets.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SequenceReader.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Records every operation call in order, with its argument as text, so that one vector comparison
// checks name, argument type and order together.
class Scene : public ComponentOf<Scene> {
public:
    std::vector<std::string> calls;
    // std::to_string prints six decimals, so the argument 0.5 is recorded as "Slow 0.500000".
    void Slow(float f) { calls.push_back("Slow " + std::to_string(f)); }
    void Hit(int i) { calls.push_back("Hit " + std::to_string(i)); }
    void Named(const std::string& s) { calls.push_back("Named " + s); }
    void DestroyMe() { calls.push_back("DestroyMe"); }
    // The names registered here are what a marker's "operation" is matched against, so they must
    // stay equal to the ones in kCombo.
    static void declareOperations(Operations<Scene>& ops) {
        ops.add("Slow", &Scene::Slow);
        ops.add("Hit", &Scene::Hit);
        ops.add("Named", &Scene::Named);
        ops.add("DestroyMe", &Scene::DestroyMe);
    }
};

// Covers the optional parts of the format: clips with and without a sound, a muted track, and
// markers with a number, an integer, a text or no argument. The last marker lies exactly at the
// duration of 4.0, which is still accepted.
constexpr const char* kCombo = R"({
  "duration": 4.0,
  "tracks": [
    {"name": "PlayerAnim", "kind": "animation", "clips": [{"name": "Kick", "start": 1.0, "duration": 1.0}]},
    {"name": "Crowd", "kind": "audio", "muted": true,
     "clips": [{"name": "CrowdSource", "start": 0.5, "duration": 2.0, "sound": {"name": "crowd", "length": 2.5}}]}
  ],
  "markers": [{"time": 1.5, "operation": "Slow", "arg": 0.5},
              {"time": 2.0, "operation": "Hit", "arg": 3},
              {"time": 2.5, "operation": "Named", "arg": "last", "track": ""},
              {"time": 4.0, "operation": "DestroyMe"}]
})";

class TempFolder {
public:
    // The name is built from the seed and the running test, so it can repeat from one run to the
    // next; what an earlier run left is removed first. It must be constructed inside a test body,
    // because current_test_info() is null elsewhere.
    TempFolder() : path_(std::filesystem::temp_directory_path() / ("seq-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    void write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        // A relative path such as "Submenus/Round.json" needs its folder before the stream can
        // open the file.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // reader opens the file.
        std::ofstream(file) << text;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

TEST(SequenceReaderTest, AReadSequencePlaysItsMarkersWithTheirArgumentsAndKeepsClipsAndSounds) {
    auto eng = testing_support::makeEngine();
    const SequenceAsset read = SequenceReader::parse(kCombo, "combo.json");
    EXPECT_FLOAT_EQ(read.duration, 4.f);
    ASSERT_EQ(read.tracks.size(), 2u);
    EXPECT_EQ(read.tracks[0].kind, SequenceTrack::Animation);
    EXPECT_EQ(read.tracks[0].clips[0].name, "Kick");
    EXPECT_EQ(read.tracks[1].kind, SequenceTrack::Audio);
    EXPECT_TRUE(read.tracks[1].muted);
    EXPECT_EQ(read.tracks[1].clips[0].sound, (SoundClip{"crowd", 2.5f}));

    // The asset has to be registered before setAsset below, which finds it by this path.
    eng->system<Assets>().add("CutsceneMoves/Combo", read);
    auto root = eng->createObject("Combo");
    auto scene = root->add<Scene>();
    auto player = root->add<SequencePlayer>();
    // Play is started by the explicit call below, once the asset is set.
    player->playOnWake = false;
    ASSERT_TRUE(player->setAsset("CutsceneMoves/Combo"));
    player->play();
    // A single step over the whole duration crosses all four markers: they must still fire in time
    // order, including the one at exactly 4.0.
    player->advance(4.0);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"Slow 0.500000", "Hit 3", "Named last", "DestroyMe"}));
}

TEST(SequenceReaderTest, AFaultyFileIsReportedWithTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each text breaks one rule, and the expected message gives the field's place with list
    // indices counted from 0. With a duration of 2, a clip starting at 3 and a marker at 2.5 both
    // lie past the end.
    const Case cases[] = {
        {R"({"tracks": []})", "seq.json: duration is missing"},
        {R"({"duration": -1})", "seq.json: duration must lie in"},
        {R"({"duration": 2, "tracks": [{"name": "A", "kind": "video"}]})", "seq.json: tracks.0.kind must be one of"},
        {R"({"duration": 2, "tracks": [{"name": "A", "kind": "animation", "clips": [{"name": "x", "start": 3}]}]})",
         "seq.json: tracks.0.clips.0.start lies past"},
        {R"({"duration": 2, "markers": [{"time": 1}]})", "seq.json: markers.0.operation is missing"},
        {R"({"duration": 2, "markers": [{"time": 2.5, "operation": "X"}]})", "seq.json: markers.0.time lies past"},
        {R"({"duration": 2, "markers": [{"time": 1, "operation": "X", "arg": [1]}]})", "seq.json: markers.0.arg expected"},
        {R"({"duration": 2,)", "seq.json: not valid JSON"},
        {R"([1, 2])", "seq.json: the file expected an object"},
    };
    for (const Case& c : cases) {
        try {
            SequenceReader::parse(c.text, "seq.json");
            // Reached only when parse returns normally. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SequenceFileError& e) {
            // rfind with position 0 can match only at the start, so this is a prefix test: the
            // wording after the expected part is free.
            EXPECT_EQ(std::string(e.what()).rfind(c.says, 0), 0u) << e.what();
        }
    }
}

TEST(SequenceReaderTest, AFolderRegistersEachFileByItsPathAndSkipsABadOneWithALogLine) {
    auto eng = testing_support::makeEngine();
    TempFolder folder;
    folder.write("CutsceneMoves/Tagging.json", R"({"duration": 3})");
    folder.write("Submenus/Round.json", kCombo);
    folder.write("CutsceneMoves/Broken.json", R"({"duration": "long"})");
    folder.write("CutsceneMoves/notes.txt", "not a sequence");
    std::vector<std::string> errors;
    // The callback holds a reference to errors, so it is unsubscribed before that vector goes out
    // of scope. The line arrives as a view and is copied into a string.
    const int id = Log::subscribe([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    const auto paths = SequenceReader::registerFolder(folder.path(), eng->system<Assets>());
    Log::unsubscribe(id);

    // The path is relative to the folder, with forward slashes and no extension. The comparison
    // fixes the order too, though directory iteration itself promises none. The text file is
    // passed over and the broken one is left out.
    EXPECT_EQ(paths, (std::vector<std::string>{"CutsceneMoves/Tagging", "Submenus/Round"}));
    auto& assets = eng->system<Assets>();
    ASSERT_TRUE(assets.has<SequenceAsset>("CutsceneMoves/Tagging"));
    // The asset's name is the last part of its path, since the file itself gives none.
    EXPECT_EQ(assets.find<SequenceAsset>("CutsceneMoves/Tagging")->name, "Tagging");
    EXPECT_EQ(assets.find<SequenceAsset>("Submenus/Round")->markers.size(), 4u);
    EXPECT_FALSE(assets.has<SequenceAsset>("CutsceneMoves/Broken"));
    // Exactly one line: the broken file is reported once, and notes.txt causes no error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Broken.json: duration expected a number"), std::string::npos) << errors[0];
}

TEST(SequenceReaderTest, TheShippedSequencesAllRead) {
    auto eng = testing_support::makeEngine();
    const auto folder = std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "sequences";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".json") {
            // The check does not stop the loop, so one run lists every file that fails to read.
            EXPECT_NO_THROW(SequenceReader::read(entry.path())) << entry.path();
        }
}
