/*
 * Checks the text commands of the driver against a bare test engine: a line goes in, and the
 * answer comes back as lines of text, with failures reported as lines that start with "error: ".
 * The first test covers only the splitting of a line into words. The others share a fixture that
 * gives each test its own engine and driver, and most compare both the answer and the engine's
 * state, so a command that says ok without acting is caught.
 */
#include <gtest/gtest.h>

#include "app/Driver.hpp"
#include "app/ScriptLine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "support/TestEngine.hpp"

namespace {

// A target for the call command with one operation for each case: a text argument, a number
// argument and a thrown exception. Its describe() text is what the dump test expects after the
// object's name.
class Greeter : public engine::ComponentOf<Greeter> {
public:
    std::string greeting;
    int count = 0;
    void greet(const std::string& who) { greeting = "hello " + who; }
    void bump(int by) { count += by; }
    void explode() { throw std::runtime_error("kaboom"); }
    std::string describe() const override { return "greeting=\"" + greeting + "\""; }
    static void declareOperations(engine::Operations<Greeter>& ops) {
        ops.add("greet", &Greeter::greet);
        ops.add("bump", &Greeter::bump);
        ops.add("explode", &Greeter::explode);
    }
};

class DriverTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> eng = testing_support::makeEngine();
    app::Driver driver{*eng};
    // Gives the first line of the answer, or an empty string when there is none. Tests that care
    // about the number of lines call runCaught themselves.
    std::string one(const std::string& line) {
        auto out = driver.runCaught(line);
        return out.empty() ? std::string() : out.front();
    }
};

TEST(ScriptLine, QuotedWordsKeepBlanksAndEscapes) {
    EXPECT_EQ(app::splitWords(R"(get int "initialMaximumLevelPlayed ")"),
              (std::vector<std::string>{"get", "int", "initialMaximumLevelPlayed "}));
    const std::vector<std::string> expected{"call", "Fight Bridge(Clone)", "op", "say \"hi\" \\"};
    // The raw string needs its own delimiter x, because the quoted name ends in a bracket and a
    // quote, which would close a plain raw string early.
    EXPECT_EQ(app::splitWords(R"x(call "Fight Bridge(Clone)" op "say \"hi\" \\")x"), expected);
    EXPECT_THROW(app::splitWords("get \"open"), app::ScriptSyntaxError);
    EXPECT_TRUE(app::isCommentOrBlank("   # note"));
    EXPECT_TRUE(app::isCommentOrBlank(""));
    EXPECT_FALSE(app::isCommentOrBlank(" scene"));
}

TEST_F(DriverTest, CallReachesANamedOperationWithItsArgument) {
    auto root = eng->createObject("Menu");
    auto g = root->addChild("Greeter")->add<Greeter>();
    EXPECT_EQ(one("call Menu/Greeter greet Aiko"), "ok");
    EXPECT_EQ(g->greeting, "hello Aiko");
    EXPECT_EQ(one("call Greeter bump 4"), "ok");
    EXPECT_EQ(g->count, 4);
    // rfind with position 0 can match only at the start, so a result of 0 means the answer begins
    // with the prefix. The word "four" does not convert to the int that bump takes.
    EXPECT_EQ(one("call Greeter bump four").rfind("error: ", 0), 0u);
    // An exception thrown inside an operation comes back as answer text instead of ending the
    // test.
    EXPECT_NE(one("call Greeter explode").find("kaboom"), std::string::npos);
    EXPECT_NE(one("call Greeter vanish").find("no component"), std::string::npos);
    EXPECT_NE(one("call Nowhere greet x").find("no object"), std::string::npos);
}

TEST_F(DriverTest, StoreCommandsRoundTripEveryKind) {
    EXPECT_EQ(one("set int COINS_KEY 250"), "ok");
    EXPECT_EQ(one("set float Gloves 1.5"), "ok");
    EXPECT_EQ(one("set string playerName \"Sensei Ryo\""), "ok");
    EXPECT_EQ(one("get int COINS_KEY"), "250");
    EXPECT_EQ(one("get float Gloves"), "1.5");
    EXPECT_EQ(one("get string playerName"), "Sensei Ryo");
    EXPECT_EQ(one("get int Missing"), "0");
    // Three set commands leave three pending writes; the reads between them add none, not even the
    // one of a missing key. Only save brings the count to zero.
    EXPECT_EQ(eng->store().pendingWrites(), 3u);
    EXPECT_EQ(one("save"), "ok");
    EXPECT_EQ(eng->store().pendingWrites(), 0u);
    // 3000000000 is above 2147483647, the largest 32-bit int, so it must be refused rather than
    // wrapped to a negative number.
    EXPECT_EQ(one("set int TooBig 3000000000").rfind("error: ", 0), 0u);
    EXPECT_EQ(one("get long X").rfind("error: usage", 0), 0u);
}

TEST_F(DriverTest, TreeQueriesAndTime) {
    eng->addScene("MainMenu", [](engine::Engine& e) {
        auto h = e.createObject("Header");
        h->setTag("Header");
        h->addChild("Coins")->add<Greeter>()->greeting = "100";
        e.createObject("Off")->setActive(false);
    });
    eng->registerTemplate("Menus/MainMenu", [](engine::Object&) {});
    eng->loadScene(0);
    eng->spawn("Menus/MainMenu");
    EXPECT_EQ(one("scene"), "MainMenu");
    EXPECT_EQ(one("exists Header/Coins"), "true");
    EXPECT_EQ(one("exists Header/Gold"), "false");
    // The object is switched off, and a bare name finds active objects only; the trailing slash is
    // part of what this query checks.
    EXPECT_EQ(one("active Off/"), "false");
    EXPECT_EQ(one("screens"), "MainMenu(Clone)");
    const auto dump = driver.runCaught("dump Header");
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[0], "Header [Header]");
    EXPECT_EQ(dump[1], "  Coins greeting=\"100\"");
    EXPECT_EQ(one("timescale 0"), "ok");
    EXPECT_EQ(one("timescale"), "0");
    EXPECT_EQ(one("advance 2"), "ok");
    // With a time scale of 0 the two seconds still pass on the unscaled clock, while game time
    // stays at 0. Were advance to wait for game time, it could not finish.
    EXPECT_NEAR(eng->clock().unscaledTime(), 2.0, 1e-4);
    EXPECT_EQ(eng->clock().time(), 0.f);
    EXPECT_EQ(one("frames 3"), "ok");
    EXPECT_NE(one("restart").find("script runner"), std::string::npos);
}

// A scene of the build list that no screen opens is loaded by name; the old scene's objects go with it.
TEST_F(DriverTest, LoadSwitchesToANamedSceneAndRefusesAnUnknownOne) {
    eng->addScene("MainMenu", [](engine::Engine& e) { e.createObject("Header"); });
    eng->addScene("MiniGame2", [](engine::Engine& e) { e.createObject("MeterScript"); });
    eng->loadScene(0);
    EXPECT_EQ(one("load MiniGame2"), "ok");
    EXPECT_EQ(one("scene"), "MiniGame2");
    EXPECT_EQ(one("exists MeterScript"), "true");
    EXPECT_EQ(one("exists Header"), "false");
    const std::string unknown = one("load Car2dGame");
    EXPECT_EQ(unknown.rfind("error: ", 0), 0u) << unknown;
    EXPECT_NE(unknown.find("Car2dGame"), std::string::npos) << unknown;
    // The refused load must leave the current scene in place, not an empty engine.
    EXPECT_EQ(one("scene"), "MiniGame2");
    EXPECT_EQ(one("load").rfind("error: usage: load SCENE", 0), 0u);
}

// Each of these once ran for days or for ever; now each is an error naming its bound, and
// the engine's clock is where it was.
TEST_F(DriverTest, TimesAndCountsPastTheirBoundsAreErrorsNotHangs) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"advance 3600.5", "SECONDS must be from 0 to 3600, got 3600.5"},
        {"advance 1e300", "SECONDS must be from 0 to 3600"},
        {"advance -1", "SECONDS must be from 0 to 3600"},
        {"advance inf", "SECONDS must be a number"},
        {"frames 1000001", "N must be from 0 to 1000000, got 1000001"},
        {"frames 1000000000000", "N must be from 0 to 1000000"},
        {"press P1Button1 1e300", "SECONDS must be from 0 to 3600"},
        {"timescale 1e30", "VALUE must be from 0 to 100, got 1e30"},
        {"timescale nan", "VALUE must be a number"},
        {"set float F 1e300", "VALUE does not fit a 32-bit float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string answer = one(c.line);
        EXPECT_EQ(answer.rfind("error: ", 0), 0u) << answer;
        EXPECT_NE(answer.find(c.says), std::string::npos) << answer;
    }
    // No frame has run and the scale is still 1, so each bad value was refused before it touched
    // the engine.
    EXPECT_EQ(eng->clock().frameCount(), 0u);
    EXPECT_EQ(eng->clock().timeScale(), 1.0);
    // The largest time scale still lets a second pass in a second's worth of frames.
    EXPECT_EQ(one("timescale 100"), "ok");
    EXPECT_EQ(one("advance 1"), "ok");
    // One second at 60 frames a second gives 60 frames even at scale 100, so advance counts
    // unscaled time.
    EXPECT_EQ(eng->clock().frameCount(), 60u);
}

TEST_F(DriverTest, ControlBytesInACommandAreRefusedAndValuesPrintEscapedOnOneLine) {
    // The explicit length of 16 takes in the zero byte and the b after it. Without it the string
    // would stop at "a" and be a valid command.
    for (const std::string& line : {std::string("set string K a\0b", 16), std::string("\x1equit"), std::string("scene\x1b")}) {
        const std::string answer = one(line);
        EXPECT_EQ(answer.rfind("error: the command holds the control byte \\x", 0), 0u) << answer;
    }
    EXPECT_FALSE(eng->store().has("K"));
    EXPECT_EQ(one("scene\r"), one("scene")) << "a carriage return is a blank, as in a file from Windows";
    eng->store().setString("odd", std::string("a\x1e\nb\\c\td\0e", 10));
    const auto answer = driver.runCaught("get string odd");
    // The ten stored bytes come back as one line: control bytes as \x and two digits, newline and
    // tab as \n and \t, and the backslash doubled so that it can't be mistaken for an escape.
    EXPECT_EQ(answer, std::vector<std::string>{"a\\x1e\\nb\\\\c\\td\\x00e"});
}

} // namespace
