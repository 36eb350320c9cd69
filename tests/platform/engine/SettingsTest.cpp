#include "platform/engine/Settings.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>
#include <variant>

namespace {
namespace fs = std::filesystem;
using engine::Settings;
using engine::SettingsError;

constexpr const char* kSource = "test/settings.json";

const char* const kText = R"({
  "game": {"framesPerSecond": 60, "title": "Dojo", "debug": false},
  "probe": {"address": "http://127.0.0.1:9/generate_204", "timeoutSeconds": 2.5},
  "ads": {"mediation": {"appKey": "abc123", "enabled": true, "retries": -3}},
  "roster": [{"name": "Ken"}, {"name": "Ryo", "level": 7}],
  "empty": "",
  "nothing": null
})";

// Runs the call and returns the SettingsError's message; fails the test when nothing is thrown.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const SettingsError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no SettingsError thrown";
    return {};
}

TEST(SettingsTest, ReadsFieldsByDottedPath) {
    const Settings settings = Settings::fromText(kText, kSource);
    using Expected = std::variant<std::string, std::int64_t, double, bool>;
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
        {"empty", std::string()},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(settings.has(path));
        if (const auto* text = std::get_if<std::string>(&expected)) {
            EXPECT_EQ(settings.text(path), *text);
            EXPECT_EQ(settings.textOr(path, "fallback"), *text);
        }
        if (const auto* integer = std::get_if<std::int64_t>(&expected)) {
            EXPECT_EQ(settings.integer(path), *integer);
            EXPECT_EQ(settings.integerOr(path, 99), *integer);
            EXPECT_EQ(settings.number(path), static_cast<double>(*integer)); // integers are numbers too
        }
        if (const auto* number = std::get_if<double>(&expected)) {
            EXPECT_EQ(settings.number(path), *number);
            EXPECT_EQ(settings.numberOr(path, 99.0), *number);
        }
        if (const auto* flag = std::get_if<bool>(&expected)) {
            EXPECT_EQ(settings.flag(path), *flag);
            EXPECT_EQ(settings.flagOr(path, !*flag), *flag);
        }
    }
    EXPECT_EQ(settings.node("roster").size(), 2u);
    EXPECT_EQ(settings.node("ads.mediation").at("appKey"), "abc123");
    EXPECT_EQ(settings.source(), fs::path(kSource));
}

TEST(SettingsTest, AbsentFieldsGiveTheFallbackOnlyInTheOptionalReads) {
    const Settings loaded = Settings::fromText(kText, kSource);
    const Settings empty;
    const char* const absent[] = {"game.missing", "missing.deeper", "game.title.deeper", "roster.2.name",
                                  "roster.name", "ads.mediation.appKey.x"};
    for (const Settings* settings : {&loaded, &empty}) {
        for (const char* path : absent) {
            SCOPED_TRACE(path);
            EXPECT_FALSE(settings->has(path));
            EXPECT_EQ(settings->textOr(path, "fallback"), "fallback");
            EXPECT_EQ(settings->integerOr(path, 42), 42);
            EXPECT_EQ(settings->numberOr(path, 1.5), 1.5);
            EXPECT_TRUE(settings->flagOr(path, true));
            const std::string message = errorOf([&] { settings->text(path); });
            EXPECT_NE(message.find(std::string("field '") + path + "' is missing"), std::string::npos) << message;
            EXPECT_NE(errorOf([&] { settings->integer(path); }).find("is missing"), std::string::npos);
            EXPECT_NE(errorOf([&] { settings->number(path); }).find("is missing"), std::string::npos);
            EXPECT_NE(errorOf([&] { settings->flag(path); }).find("is missing"), std::string::npos);
            EXPECT_NE(errorOf([&] { settings->node(path); }).find("is missing"), std::string::npos);
        }
    }
    EXPECT_EQ(errorOf([&] { loaded.text("game.missing"); }), "test/settings.json: field 'game.missing' is missing");
}

TEST(SettingsTest, AFieldOfTheWrongTypeNamesTheFileTheFieldAndTheExpectedKind) {
    const Settings settings = Settings::fromText(kText, kSource);
    struct Case {
        std::function<void()> read;
        std::string expected;
    };
    const Case cases[] = {
        {[&] { settings.number("probe.address"); }, "test/settings.json: field 'probe.address' must be a number"},
        {[&] { settings.integer("probe.timeoutSeconds"); }, "field 'probe.timeoutSeconds' must be an integer"},
        {[&] { settings.text("game.framesPerSecond"); }, "field 'game.framesPerSecond' must be text"},
        {[&] { settings.flag("game.framesPerSecond"); }, "field 'game.framesPerSecond' must be true or false"},
        {[&] { settings.text("game"); }, "field 'game' must be text, not an object"},
        {[&] { settings.integer("nothing"); }, "field 'nothing' must be an integer, not null"},
        // a field that is there but wrong is a mistake in the file, even where a fallback exists
        {[&] { settings.textOr("roster", "x"); }, "field 'roster' must be text, not an array"},
        {[&] { settings.numberOr("ads.mediation.enabled", 1.0); }, "field 'ads.mediation.enabled' must be a number"},
        {[&] { settings.integerOr("game.title", 1); }, "field 'game.title' must be an integer, not text"},
        {[&] { settings.flagOr("empty", true); }, "field 'empty' must be true or false, not text"},
        {[&] { settings.text("game..title"); }, "field 'game..title' is not a valid field path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string message = errorOf(c.read);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
    EXPECT_NE(errorOf([] { Settings::fromText(R"({"big": 18446744073709551615})", kSource).integer("big"); })
                  .find("field 'big' is too large"),
              std::string::npos);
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
        EXPECT_EQ(message.rfind(std::string(kSource) + ": malformed JSON at " + c.position, 0), 0u) << message;
    }
    EXPECT_NE(errorOf([] { Settings::fromText("[1, 2]", kSource); }).find("test/settings.json: the top level must be an object"),
              std::string::npos);
}

class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest()
        : dir(fs::temp_directory_path() /
              ("dojo-settings-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(dir);
    }
    ~SettingsFileTest() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

TEST_F(SettingsFileTest, LoadReadsTheFileAndNamesItInEveryError) {
    const fs::path good = dir / "good.json";
    std::ofstream(good) << R"({"links": {"rateUs": "https://store.example/dojo"}})";
    const Settings settings = Settings::load(good);
    EXPECT_EQ(settings.text("links.rateUs"), "https://store.example/dojo");
    EXPECT_EQ(settings.source(), good);
    EXPECT_EQ(errorOf([&] { settings.flag("links.rateUs"); }).rfind(good.string() + ": field 'links.rateUs'", 0), 0u);

    const fs::path broken = dir / "broken.json";
    std::ofstream(broken) << "{\"a\": }";
    EXPECT_EQ(errorOf([&] { Settings::load(broken); }).rfind(broken.string() + ": malformed JSON at line 1, column 7", 0), 0u);

    const fs::path missing = dir / "missing.json";
    EXPECT_EQ(errorOf([&] { Settings::load(missing); }), missing.string() + ": settings file not found");
    EXPECT_EQ(errorOf([&] { Settings::load(dir); }).rfind(dir.string() + ":", 0), 0u);
}

TEST(SettingsTest, TheShippedSettingsFileHasTheEngineFields) {
    const Settings settings = Settings::load(fs::path(DOJO_SOURCE_DIR) / "assets" / "settings.json");
    EXPECT_GT(settings.integer("game.framesPerSecond"), 0);
    EXPECT_FALSE(settings.text("probe.address").empty());
    EXPECT_GT(settings.number("probe.timeoutSeconds"), 0.0);
    EXPECT_FALSE(settings.text("links.rateUs").empty());
    EXPECT_FALSE(settings.text("links.moreGames").empty());
}

} // namespace
