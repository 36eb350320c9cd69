#include <gtest/gtest.h>

#include "app/Driver.hpp"
#include "app/ScriptLine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "support/TestEngine.hpp"

namespace {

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
    std::string one(const std::string& line) {
        auto out = driver.runCaught(line);
        return out.empty() ? std::string() : out.front();
    }
};

TEST(ScriptLine, QuotedWordsKeepBlanksAndEscapes) {
    EXPECT_EQ(app::splitWords(R"(get int "initialMaximumLevelPlayed ")"),
              (std::vector<std::string>{"get", "int", "initialMaximumLevelPlayed "}));
    const std::vector<std::string> expected{"call", "Fight Bridge(Clone)", "op", "say \"hi\" \\"};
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
    EXPECT_EQ(one("call Greeter bump four").rfind("error: ", 0), 0u);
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
    EXPECT_EQ(eng->store().pendingWrites(), 3u);
    EXPECT_EQ(one("save"), "ok");
    EXPECT_EQ(eng->store().pendingWrites(), 0u);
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
    EXPECT_EQ(one("active Off/"), "false");
    EXPECT_EQ(one("screens"), "MainMenu(Clone)");
    const auto dump = driver.runCaught("dump Header");
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[0], "Header [Header]");
    EXPECT_EQ(dump[1], "  Coins greeting=\"100\"");
    EXPECT_EQ(one("timescale 0"), "ok");
    EXPECT_EQ(one("timescale"), "0");
    EXPECT_EQ(one("advance 2"), "ok");
    EXPECT_NEAR(eng->clock().unscaledTime(), 2.0, 1e-4);
    EXPECT_EQ(eng->clock().time(), 0.f);
    EXPECT_EQ(one("frames 3"), "ok");
    EXPECT_NE(one("restart").find("script runner"), std::string::npos);
}

} // namespace
