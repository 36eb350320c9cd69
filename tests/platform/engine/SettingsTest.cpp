/*
 * Checks the reading of JSON settings by dotted path: values, lists, nested views, fallbacks,
 * ranges and the exact text of errors. Most tests parse the shared text in memory; the file tests
 * write into a directory of their own, and the last one loads the shipped settings. Failures
 * arrive as SettingsError, and errorOf turns them into messages that can be compared. Three
 * outcomes are kept apart throughout: a field that is absent, one of the wrong type, and one
 * outside its range.
 */
#include "platform/engine/Settings.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>
#include <string_view>
#include <variant>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::Settings;
using engine::SettingsError;

// Only a label for text parsed in memory: it is what source() returns and what messages begin
// with, and no file is opened for it.
constexpr const char* kSource = "test/settings.json";

// Shared by several tests that depend on its exact shape: ten top-level fields, two roster entries
// of which only the second has a level, a list of mixed types, and a null. Adding or moving a
// field changes expected counts and indices.
const char* const kText = R"({
  "game": {"framesPerSecond": 60, "title": "Dojo", "debug": false},
  "probe": {"address": "http://127.0.0.1:9/generate_204", "timeoutSeconds": 2.5},
  "ads": {"mediation": {"appKey": "abc123", "enabled": true, "retries": -3}},
  "roster": [{"name": "Ken"}, {"name": "Ryo", "level": 7, "moves": {"kick": {"damage": 12}}}],
  "packages": ["com.a", "com.b"],
  "weights": [0.5, 2, 1e3],
  "mixed": ["com.a", 3, {"name": "x"}],
  "empty": "",
  "emptyList": [],
  "nothing": null
})";

// Wide enough for every number of kText: the tests of ranges use their own.
constexpr engine::SettingsRange<std::int64_t> kAnyInteger{-1'000'000, 1'000'000};
// Must stay wide enough for the largest number in the text, the weight 1e3, and for the integers,
// which are read as numbers too.
constexpr engine::SettingsRange<double> kAnyNumber{-1e6, 1e6};

// Runs the call and returns the SettingsError's message; fails the test when nothing is thrown.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const SettingsError& error) {
        // The message is copied into the returned string before the exception goes away.
        return error.what();
    }
    // This marks the test as failed without ending it; the empty string that follows lets the
    // caller's comparison run on.
    ADD_FAILURE() << "no SettingsError thrown";
    return {};
}

TEST(SettingsTest, ReadsFieldsByDottedPath) {
    const Settings settings = Settings::fromText(kText, kSource);
    using Expected = std::variant<std::string, std::int64_t, double, bool>;
    // The type held by each expected value selects which reads are checked for that path. A number
    // in a path is a list index counted from 0, so "roster.1.name" is the second entry, Ryo.
    const std::pair<const char*, Expected> cases[] = {
        {"game.framesPerSecond", std::int64_t{60}},
        {"game.title", std::string("Dojo")},
        {"game.debug", false},
        {"probe.address", std::string("http://127.0.0.1:9/generate_204")},
        {"probe.timeoutSeconds", 2.5},
        {"ads.mediation.appKey", std::string("abc123")},
        {"ads.mediation.enabled", true},
        {"ads.mediation.retries", std::int64_t{-3}},
        {"roster.1.name", std::string("Ryo")},
        {"roster.1.level", std::int64_t{7}},
        {"roster.1.moves.kick.damage", std::int64_t{12}},
        {"packages.1", std::string("com.b")},
        {"empty", std::string()},
    };
    for (const auto& [path, expected] : cases) {
        // Adds the path to any failure message below, since all cases share the same checks.
        SCOPED_TRACE(path);
        EXPECT_TRUE(settings.has(path));
        if (const auto* text = std::get_if<std::string>(&expected)) {
            EXPECT_EQ(settings.text(path), *text);
            EXPECT_EQ(settings.textOr(path, "fallback"), *text);
        }
        if (const auto* integer = std::get_if<std::int64_t>(&expected)) {
            EXPECT_EQ(settings.integer(path, kAnyInteger), *integer);
            // The fallback 99 is no expected value in the table, so getting it back would show
            // that the field had not been read.
            EXPECT_EQ(settings.integerOr(path, 99, kAnyInteger), *integer);
            EXPECT_EQ(settings.number(path, kAnyNumber), static_cast<double>(*integer)); // integers are numbers too
        }
        if (const auto* number = std::get_if<double>(&expected)) {
            EXPECT_EQ(settings.number(path, kAnyNumber), *number);
            EXPECT_EQ(settings.numberOr(path, 99.0, kAnyNumber), *number);
        }
        if (const auto* flag = std::get_if<bool>(&expected)) {
            EXPECT_EQ(settings.flag(path), *flag);
            // The fallback is the opposite of the expected flag; with only two values, any fixed
            // one could hide a fallback taken by mistake.
            EXPECT_EQ(settings.flagOr(path, !*flag), *flag);
        }
    }
    // The source is kept as a path, so it is compared with one.
    EXPECT_EQ(settings.source(), fs::path(kSource));
}

TEST(SettingsTest, ListsAndObjectsReadAsTextsNumbersAndViews) {
    const Settings settings = Settings::fromText(kText, kSource);
    EXPECT_EQ(settings.texts("packages"), (std::vector<std::string>{"com.a", "com.b"}));
    // Integers and exponents are accepted among numbers: 2 reads as 2.0 and 1e3 as 1000.0.
    EXPECT_EQ(settings.numbers("weights", kAnyNumber), (std::vector<double>{0.5, 2.0, 1000.0}));
    // An empty list satisfies both list reads, having no item that could be of the wrong type.
    EXPECT_TRUE(settings.texts("emptyList").empty());
    EXPECT_TRUE(settings.objects("emptyList").empty());

    // count takes lists and objects alike: "roster.1" has the three fields name, level and moves,
    // and the empty path stands for the whole tree with its ten fields.
    const std::pair<const char*, std::size_t> counts[] = {
        {"roster", 2}, {"packages", 2}, {"emptyList", 0}, {"game", 3}, {"roster.1", 3}, {"", 10}};
    for (const auto& [path, expected] : counts) {
        SCOPED_TRACE(path);
        EXPECT_EQ(settings.count(path), expected);
    }

    // A view reads from its own place, and what it reports names the whole path in the file.
    const std::vector<Settings> roster = settings.objects("roster");
    // Stops the test here if the size is wrong, because the lines below index both entries.
    ASSERT_EQ(roster.size(), 2u);
    EXPECT_EQ(roster[0].text("name"), "Ken");
    EXPECT_FALSE(roster[0].has("level"));
    // The view reads "level" from its own entry and finds 7, so the fallback 1 is not used.
    EXPECT_EQ(roster[1].integerOr("level", 1, kAnyInteger), 7);
    EXPECT_EQ(roster[1].path("name"), "roster.1.name");
    EXPECT_EQ(roster[1].source(), fs::path(kSource));
    const Settings kick = roster[1].child("moves").child("kick");
    EXPECT_EQ(kick.integer("damage", kAnyInteger), 12);
    EXPECT_EQ(kick.path(), "roster.1.moves.kick");
    // The view is asked for "name" alone, yet the message carries the full path from the top of
    // the file.
    EXPECT_EQ(errorOf([&] { kick.text("name"); }), "test/settings.json: field 'roster.1.moves.kick.name' is missing");
    EXPECT_EQ(errorOf([&] { kick.integer("damage", {0, 10}); }),
              "test/settings.json: field 'roster.1.moves.kick.damage' must be between 0 and 10, not 12");
    // reject lets a caller refuse a value that is well formed: the given reason is put after the
    // file and field, in the same form as the built-in errors.
    EXPECT_EQ(errorOf([&] { roster[0].reject("name", "names no fighter"); }),
              "test/settings.json: field 'roster.0.name' names no fighter");
    // Stepping through views and giving one dotted path must lead to the same value.
    EXPECT_EQ(settings.child("ads").child("mediation").text("appKey"), settings.text("ads.mediation.appKey"));

    // A view outlives the Settings it came from: the tree is shared.
    const Settings kept = Settings::fromText(kText, kSource).child("game");
    EXPECT_EQ(kept.text("title"), "Dojo");
}

TEST(SettingsTest, AbsentFieldsGiveTheFallbackOnlyInTheOptionalReads) {
    const Settings loaded = Settings::fromText(kText, kSource);
    // A default-constructed Settings has no fields, so it has to answer every absent path as the
    // loaded one does.
    const Settings empty;
    // Different ways to be absent: no such field, no such parent, a step into a text, an index
    // past the two roster entries, and a name asked of a list. All count as missing, not as a
    // wrong type.
    const char* const absent[] = {"game.missing", "missing.deeper", "game.title.deeper", "roster.2.name",
                                  "roster.name", "ads.mediation.appKey.x"};
    for (const Settings* settings : {&loaded, &empty}) {
        for (const char* path : absent) {
            SCOPED_TRACE(path);
            EXPECT_FALSE(settings->has(path));
            EXPECT_EQ(settings->textOr(path, "fallback"), "fallback");
            EXPECT_EQ(settings->integerOr(path, 42, kAnyInteger), 42);
            EXPECT_EQ(settings->numberOr(path, 1.5, kAnyNumber), 1.5);
            EXPECT_TRUE(settings->flagOr(path, true));
            // the fallback is the caller's own: only a value from the file is held to the range
            EXPECT_EQ(settings->integerOr(path, 42, {0, 1}), 42);
            const std::string message = errorOf([&] { settings->text(path); });
            // Only part of the message is compared, because the two Settings have different
            // sources.
            EXPECT_NE(message.find(std::string("field '") + path + "' is missing"), std::string::npos) << message;
            // The reads without a fallback. They hold settings and path by reference and are run
            // within the same pass of the loop, while both are valid.
            const std::function<void()> required[] = {
                [&] { settings->integer(path, kAnyInteger); }, [&] { settings->number(path, kAnyNumber); },
                [&] { settings->flag(path); },                 [&] { settings->count(path); },
                [&] { settings->texts(path); },                [&] { settings->numbers(path, kAnyNumber); },
                [&] { settings->objects(path); },              [&] { settings->child(path); },
            };
            for (const auto& read : required) EXPECT_NE(errorOf(read).find("is missing"), std::string::npos);
        }
    }
    // For the loaded text the whole message is fixed, with the source at its start.
    EXPECT_EQ(errorOf([&] { loaded.text("game.missing"); }), "test/settings.json: field 'game.missing' is missing");
}

TEST(SettingsTest, AFieldOfTheWrongTypeNamesTheFileTheFieldAndTheExpectedKind) {
    const Settings settings = Settings::fromText(kText, kSource);
    struct Case {
        std::function<void()> read;
        // A part of the message, not all of it: some cases leave out the file, others the "not
        // ..." ending.
        std::string expected;
    };
    // A null counts as present, so "nothing" gives a type error and not a missing field. A list
    // read checks its items in turn and names the first bad one: in "weights" with the range 0 to
    // 10, 0.5 and 2 pass and 1000 at index 2 is refused. An empty step, as in "game..title", is an
    // error of the path itself.
    const Case cases[] = {
        {[&] { settings.number("probe.address", kAnyNumber); }, "test/settings.json: field 'probe.address' must be a number"},
        {[&] { settings.integer("probe.timeoutSeconds", kAnyInteger); }, "field 'probe.timeoutSeconds' must be an integer"},
        {[&] { settings.text("game.framesPerSecond"); }, "field 'game.framesPerSecond' must be text"},
        {[&] { settings.flag("game.framesPerSecond"); }, "field 'game.framesPerSecond' must be true or false"},
        {[&] { settings.text("game"); }, "field 'game' must be text, not an object"},
        {[&] { settings.integer("nothing", kAnyInteger); }, "field 'nothing' must be an integer, not null"},
        // a field that is there but wrong is a mistake in the file, even where a fallback exists
        {[&] { settings.textOr("roster", "x"); }, "field 'roster' must be text, not an array"},
        {[&] { settings.numberOr("ads.mediation.enabled", 1.0, kAnyNumber); }, "field 'ads.mediation.enabled' must be a number"},
        {[&] { settings.integerOr("game.title", 1, kAnyInteger); }, "field 'game.title' must be an integer, not text"},
        {[&] { settings.flagOr("empty", true); }, "field 'empty' must be true or false, not text"},
        {[&] { settings.text("game..title"); }, "field 'game..title' is not a valid field path"},
        // lists name the item that is wrong
        {[&] { settings.texts("game"); }, "field 'game' must be a list of texts, not an object"},
        {[&] { settings.texts("mixed"); }, "field 'mixed.1' must be text, not an integer"},
        {[&] { settings.numbers("packages", kAnyNumber); }, "field 'packages.0' must be a number, not text"},
        {[&] { settings.numbers("weights", {0.0, 10.0}); }, "field 'weights.2' must be between 0 and 10, not 1000"},
        {[&] { settings.objects("mixed"); }, "field 'mixed.0' must be an object, not text"},
        {[&] { settings.objects("probe"); }, "field 'probe' must be a list of objects, not an object"},
        {[&] { settings.child("roster"); }, "field 'roster' must be an object, not an array"},
        {[&] { settings.count("game.title"); }, "field 'game.title' must be a list or an object, not text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string message = errorOf(c.read);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// The bounds are inclusive; past them the message says which bounds and which value, so a frame
// rate of 1e12 or a limit of 2^62 is stopped where it is read, not where a cast overflows.
TEST(SettingsTest, NumbersOutsideTheirRangeNameTheFieldTheBoundsAndTheValue) {
    struct Case {
        const char* value;
        // The alternative held decides whether the value is read as an integer or as a number.
        std::variant<engine::SettingsRange<std::int64_t>, engine::SettingsRange<double>> range;
        const char* error;  // empty: accepted
    };
    // Values on both bounds are accepted and the nearest ones outside are refused.
    // 18446744073709551615 is 2^64 - 1, above the largest std::int64_t; as a signed value it would
    // turn into -1, so the message must still show the number as written in the file. Large
    // doubles come back in short form: 1e12 is reported as 1e+12.
    const Case cases[] = {
        {"1", engine::SettingsRange<std::int64_t>{1, 1000}, ""},
        {"1000", engine::SettingsRange<std::int64_t>{1, 1000}, ""},
        {"0", engine::SettingsRange<std::int64_t>{1, 1000}, "must be between 1 and 1000, not 0"},
        {"1001", engine::SettingsRange<std::int64_t>{1, 1000}, "must be between 1 and 1000, not 1001"},
        {"-5", engine::SettingsRange<std::int64_t>{0, 10}, "must be between 0 and 10, not -5"},
        {"4611686018427387904", engine::SettingsRange<std::int64_t>{1, 1000},
         "must be between 1 and 1000, not 4611686018427387904"},
        {"18446744073709551615", engine::SettingsRange<std::int64_t>{1, 1000},
         "must be between 1 and 1000, not 18446744073709551615"},
        {"0.001", engine::SettingsRange<double>{0.001, 600.0}, ""},
        {"600", engine::SettingsRange<double>{0.001, 600.0}, ""},
        {"0.0009", engine::SettingsRange<double>{0.001, 600.0}, "must be between 0.001 and 600, not 0.0009"},
        {"1e12", engine::SettingsRange<double>{1.0, 1000.0}, "must be between 1 and 1000, not 1e+12"},
        {"1e300", engine::SettingsRange<double>{0.0, 600.0}, "must be between 0 and 600, not 1e+300"},
        {"-2.5", engine::SettingsRange<double>{0.0, 600.0}, "must be between 0 and 600, not -2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is spliced in without quotes, so the parser sees a number: "1001" gives
        // {"limits": {"x": 1001}}.
        const Settings settings = Settings::fromText(std::string(R"({"limits": {"x": )") + c.value + "}}", kSource);
        // An accepted value goes through both the required and the optional read. A refused one
        // throws in the first, which ends the call.
        const auto read = [&] {
            if (const auto* integer = std::get_if<engine::SettingsRange<std::int64_t>>(&c.range)) {
                settings.integer("limits.x", *integer);
                // The field exists, so the value in the file is what gets checked; the minimum is
                // only a fallback that lies within the range.
                settings.integerOr("limits.x", integer->min, *integer);
            } else {
                const auto& number = std::get<engine::SettingsRange<double>>(c.range);
                settings.number("limits.x", number);
                settings.numberOr("limits.x", number.min, number);
            }
        };
        // Compared as a string_view because == on two char pointers would compare addresses, not
        // text.
        if (std::string_view(c.error).empty()) {
            EXPECT_NO_THROW(read());
        } else {
            EXPECT_EQ(errorOf(read), std::string("test/settings.json: field 'limits.x' ") + c.error);
        }
    }
}

TEST(SettingsTest, MalformedTextNamesTheSourceAndThePosition) {
    struct Case {
        const char* text;
        const char* position;
    };
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column 7"},
        {"{\n  \"a\": [1, 2,]\n}", "line 2, column 14"},
        {"{\"a\": \"never closed", "line 1, column 20"},
        {"", "line 1, column 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string message = errorOf([&] { Settings::fromText(c.text, kSource); });
        // Searching from position 0 makes this a prefix test, so the parser's own explanation may
        // follow the position.
        EXPECT_EQ(message.rfind(std::string(kSource) + ": malformed JSON at " + c.position, 0), 0u) << message;
    }
    // This text is valid JSON, so it gets no position: it is refused because fields can only be
    // looked up in an object.
    EXPECT_NE(errorOf([] { Settings::fromText("[1, 2]", kSource); }).find("test/settings.json: the top level must be an object"),
              std::string::npos);
}

class SettingsFileTest : public ::testing::Test {
protected:
    // The process id and a random number keep the directories of parallel runs apart.
    SettingsFileTest()
        : dir(fs::temp_directory_path() /
              ("dojo-settings-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(dir);
    }
    ~SettingsFileTest() override {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, which matters because
        // an exception leaving a destructor ends the program.
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

TEST_F(SettingsFileTest, LoadReadsTheFileAndNamesItInEveryError) {
    const fs::path good = dir / "good.json";
    // The temporary stream is closed at the end of this statement, so load below finds the
    // complete text.
    std::ofstream(good) << R"({"links": {"rateUs": "https://store.example/dojo"}})";
    const Settings settings = Settings::load(good);
    EXPECT_EQ(settings.text("links.rateUs"), "https://store.example/dojo");
    EXPECT_EQ(settings.source(), good);
    // The path given to load takes the place of the label in messages, and the same prefix test is
    // used.
    EXPECT_EQ(errorOf([&] { settings.flag("links.rateUs"); }).rfind(good.string() + ": field 'links.rateUs'", 0), 0u);

    const fs::path broken = dir / "broken.json";
    std::ofstream(broken) << "{\"a\": }";
    // The brace stands where a value should, at column 7 after {"a": and a space.
    EXPECT_EQ(errorOf([&] { Settings::load(broken); }).rfind(broken.string() + ": malformed JSON at line 1, column 7", 0), 0u);

    const fs::path missing = dir / "missing.json";
    EXPECT_EQ(errorOf([&] { Settings::load(missing); }), missing.string() + ": settings file not found");
    // A directory exists but cannot be read as settings. Only the start of the message is checked,
    // so the reason may be worded freely.
    EXPECT_EQ(errorOf([&] { Settings::load(dir); }).rfind(dir.string() + ":", 0), 0u);
}

TEST(SettingsTest, TheShippedSettingsFileHasTheEngineFields) {
    // DOJO_SOURCE_DIR must be defined by the build, so that the file is found whatever the working
    // directory is.
    const Settings settings = Settings::load(fs::path(DOJO_SOURCE_DIR) / "assets" / "settings.json");
    // A missing field, a wrong type or a value outside 1 to 1000 throws here and fails the test
    // before the comparison is made.
    EXPECT_GT(settings.integer("game.framesPerSecond", {1, 1000}), 0);
    EXPECT_FALSE(settings.text("probe.address").empty());
    EXPECT_GT(settings.number("probe.timeoutSeconds", {0.001, 600.0}), 0.0);
    EXPECT_FALSE(settings.text("links.rateUs").empty());
    EXPECT_FALSE(settings.text("links.moreGames").empty());
}

} // namespace
