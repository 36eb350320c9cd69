#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkWorld.hpp"

using namespace sdk;

namespace {

class SdkRemoteConfig : public ::testing::Test {
protected:
    sdk_test::SdkWorld world;
    RemoteConfig& config = world.sdks().analytics().remoteConfig();

    // The outcome starts as Cancelled, so a callback that has not come within the second shows up
    // as a mismatch in tests expecting Completed or Faulted.
    TaskOutcome fetch(double cacheSeconds = 0) {
        TaskOutcome outcome = TaskOutcome::Cancelled;
        config.fetch(cacheSeconds, [&](TaskOutcome o) { outcome = o; });
        world.run(1);
        return outcome;
    }
    // False means either that there was nothing new to activate or that the callback did not come
    // in time.
    bool activate() {
        bool activated = false;
        config.activate([&](bool a) { activated = a; });
        world.run(1);
        return activated;
    }
    // Keeps the order allValues() iterates in, since the first test compares order as well as
    // content.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& [key, value] : config.allValues()) out.push_back(key);
        return out;
    }
};

TEST_F(SdkRemoteConfig, FetchedValuesStayHiddenUntilActivated) {
    world.writeRemoteValues(R"({"show_ad": true, "count": 2.9, "title": "Dojo", "nested": {"a": 1}})");
    // The default contradicts the fetched show_ad, so the value alone tells which source answered.
    config.setDefaults({{"show_ad", "false"}, {"kept", "local"}});

    EXPECT_EQ(fetch(), TaskOutcome::Completed);
    EXPECT_EQ(config.info().lastFetchStatus, FetchStatus::Success);
    EXPECT_FALSE(config.value("show_ad").asBool()) << "not active yet";
    EXPECT_EQ(config.value("show_ad").source(), ValueSource::Default);

    EXPECT_TRUE(activate());
    EXPECT_TRUE(config.value("show_ad").asBool());
    EXPECT_EQ(config.value("show_ad").source(), ValueSource::Remote);
    EXPECT_DOUBLE_EQ(config.value("count").asDouble(), 2.9);
    EXPECT_EQ(config.value("title").asText(), "Dojo");
    // A nested object reads back as compact JSON text, without the space the file has after the
    // colon.
    EXPECT_EQ(config.value("nested").asText(), R"({"a":1})");
    EXPECT_EQ(config.value("missing").source(), ValueSource::Static);
    EXPECT_EQ(keys(), (std::vector<std::string>{"show_ad", "count", "title", "nested", "kept"}))
        << "the values file's order, then defaults no fetch replaced";
    EXPECT_FALSE(activate()) << "nothing new to activate";
}

TEST_F(SdkRemoteConfig, AFetchWithinTheCacheLifetimeAnswersFromTheCache) {
    world.writeRemoteValues(R"({"level": 1})");
    ASSERT_EQ(fetch(3600), TaskOutcome::Completed);
    ASSERT_TRUE(activate());
    world.writeRemoteValues(R"({"level": 2})");
    // The file now says 2, but the last fetch is seconds old and the lifetime is 3600, so the
    // file's change goes unnoticed.
    EXPECT_EQ(fetch(3600), TaskOutcome::Completed);
    EXPECT_FALSE(activate()) << "the cached values are the ones already active";
    EXPECT_EQ(config.value("level").asText(), "1");
    EXPECT_EQ(fetch(0), TaskOutcome::Completed);
    EXPECT_TRUE(activate());
    EXPECT_EQ(config.value("level").asText(), "2");
}

TEST_F(SdkRemoteConfig, TooManyFetchesAreThrottledUntilTheWindowPasses) {
    world.writeRemoteValues(R"({"level": 1})");
    // The base settings allow 3 fetches in 600 seconds, and the helper's lifetime of 0 keeps the
    // cache from answering, so the fourth is refused.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(fetch(), TaskOutcome::Completed) << "fetch " << i;
    EXPECT_EQ(fetch(), TaskOutcome::Faulted);
    EXPECT_EQ(config.info().lastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(config.info().failureReason, FetchFailureReason::Throttled);
    EXPECT_GT(config.info().throttledUntil, world.engine().clock().preciseUnscaledTime());
    world.run(600);
    EXPECT_EQ(fetch(), TaskOutcome::Completed);
    EXPECT_EQ(config.info().failureReason, FetchFailureReason::None);
}

TEST_F(SdkRemoteConfig, AFetchThatCannotReadItsValuesFailsAndKeepsTheDefaults) {
    config.setDefaults({{"show_ad", "true"}});
    // Nothing at all, broken JSON, and valid JSON whose root is an array instead of an object.
    for (const char* content : {"", "{not json", "[1, 2]"}) {
        SCOPED_TRACE(content);
        world.writeRemoteValues(content);
        EXPECT_EQ(fetch(), TaskOutcome::Faulted);
        EXPECT_EQ(config.info().lastFetchStatus, FetchStatus::Failure);
        EXPECT_EQ(config.info().failureReason, FetchFailureReason::Error);
        world.run(600);  // past the throttle window: every case reaches the values file
    }
    EXPECT_FALSE(activate());
    EXPECT_TRUE(config.value("show_ad").asBool());
}

} // namespace
