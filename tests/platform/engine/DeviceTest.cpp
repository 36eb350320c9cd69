/*
 * Drives the scripted device through an engine built for each test and checks what components,
 * cultures, clocks and cameras report in return. Device state is reached through one current
 * device, so the tests that use it create their engine first and then ask for the device. The
 * culture test needs no engine, as it works on plain values.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Object.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

class PauseListener : public ComponentOf<PauseListener> {
public:
    std::vector<std::string> heard;
    // Starts at a value the test cannot produce, so a 0 afterwards proves the pause callback ran
    // and read the count.
    std::size_t pendingAtPause = 99;
    void onApplicationPause(bool paused) override {
        heard.push_back(paused ? "pause" : "resume");
        // Read inside the callback: one write is pending before the pause, so seeing 0 here means
        // the flush came first.
        if (paused) pendingAtPause = engine().store().pendingWrites();
    }
    void onApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

TEST(DeviceTest, PauseFlushesTheStoreBeforeComponentsHearOfIt) {
    auto eng = testing_support::makeEngine();
    auto l = eng->createObject("Ads")->add<PauseListener>();
    eng->store().setInt("COINS_KEY", 250);
    auto& device = Device::current();
    device.setPaused(true);
    device.setPaused(true);  // no second event
    device.setFocused(false);
    device.setFocused(true);
    device.setPaused(false);
    EXPECT_EQ(l->heard, (std::vector<std::string>{"pause", "blur", "focus", "resume"}));
    EXPECT_EQ(l->pendingAtPause, 0u);
}

TEST(DeviceTest, ScriptedFactsComeFromTheSettingsAndPackagesAnswerOnlyWhenAsked) {
    auto eng = testing_support::makeEngine(
        R"({"device": {"systemMemoryMb": 2048, "dpi": 480, "culture": "de-DE", "installedPackages": ["com.other.game"]}})");
    auto& d = Device::current();
    EXPECT_EQ(d.systemMemoryMb(), 2048);
    EXPECT_EQ(d.dpi(), 480.f);
    EXPECT_EQ(d.platform(), "Android");
    EXPECT_TRUE(d.isPackageInstalled("com.other.game"));
    EXPECT_FALSE(d.isPackageInstalled(""));
    // A mere prefix of an installed name is not a match.
    EXPECT_FALSE(d.isPackageInstalled("com.other"));
    d.openUrl("https://store.example/dojo?ref=menu");
    EXPECT_EQ(d.openedUrls(), (std::vector<std::string>{"https://store.example/dojo?ref=menu"}));
    EXPECT_EQ(d.culture().formatNumber(4.99, 2), "4,99");
    EXPECT_TRUE(d.online());
}

TEST(DeviceTest, CulturesWriteAndReadTheirOwnNumbersAndDates) {
    const CalendarTime t{2024, 2, 29, 15, 4, 5};
    struct Case {
        const char* culture;
        const char* number;
        const char* date;
    };
    for (const Case& c : {Case{"en-US", "1234.5", "2/29/2024 3:04:05 PM"}, Case{"de-DE", "1234,5", "29.02.2024 15:04:05"},
                          Case{"", "1234.5", "02/29/2024 15:04:05"}}) {
        SCOPED_TRACE(c.culture);
        // The empty name in the table stands for the invariant culture, which has its own factory.
        const Culture k = *c.culture ? Culture::named(c.culture) : Culture::invariant();
        EXPECT_EQ(k.formatNumber(1234.5), c.number);
        EXPECT_EQ(k.parseNumber(c.number), 1234.5);
        EXPECT_EQ(k.formatDateTime(t), c.date);
        EXPECT_EQ(k.parseDateTime(c.date), t);
    }
    EXPECT_EQ(Culture::named("de-DE").parseNumber("4.99"), 499.0);  // a point groups thousands there
    EXPECT_FALSE(Culture::named("en-US").parseNumber("4,99x"));
    // 2024 is a leap year, so 29 February parses above, but the 30th must be refused rather than
    // rolled into March.
    EXPECT_FALSE(Culture::named("en-US").parseDateTime("2/30/2024 1:00:00 AM"));
}

TEST(DeviceTest, TheWallClockCanBeFixedOrFollowVirtualTimeInAZone) {
    auto eng = testing_support::makeEngine();
    WallClock& w = Device::current().wallClock();
    const std::int64_t start = CalendarTime{2024, 12, 31, 23, 30, 0}.toSeconds();
    w.setUtcOffsetMinutes(60);
    w.setFixed(start);
    // 23:30 UTC plus 60 minutes is 00:30 on the next day, which here also carries into the next
    // month and year.
    EXPECT_EQ(w.localNow(), (CalendarTime{2025, 1, 1, 0, 30, 0}));
    w.setVirtual(start, eng->clock());
    eng->advance(90.0);
    // 90 virtual seconds after 23:30:00 is 23:31:30, and the UTC reading leaves the 60-minute
    // offset out.
    EXPECT_EQ(w.utcNow(), (CalendarTime{2024, 12, 31, 23, 31, 30}));
    EXPECT_EQ((CalendarTime{2024, 3, 1, 0, 0, 0}).dayOfWeek(), 5);  // a Friday
    // One second before the epoch must borrow from the day before instead of giving a negative
    // time of day.
    EXPECT_EQ(CalendarTime::fromSeconds(-1), (CalendarTime{1969, 12, 31, 23, 59, 59}));
}

TEST(CameraTest, TheMainCameraIsTheOneTaggedMainCamera) {
    auto eng = testing_support::makeEngine();
    eng->createObject("Side")->add<Camera>();
    EXPECT_FALSE(Camera::main());
    auto cam = eng->createObject("Main Camera");
    cam->setTag("MainCamera");
    auto c = cam->add<Camera>();
    c->fieldOfView = 20.f;
    c->nearClipPlane = 0.01f;
    cam->setEulerAngles({-50.f, 0.f, 0.f});
    EXPECT_EQ(Camera::main(), c);
    // Compared as an angle difference and not as a raw number, since -50 and 310 degrees are the
    // same rotation.
    EXPECT_NEAR(math::deltaAngle(Camera::main()->object().eulerAngles().x, -50.f), 0.f, 1e-3f);
    cam->setActive(false);
    EXPECT_FALSE(Camera::main());
}

} // namespace
