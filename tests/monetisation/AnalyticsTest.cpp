/*
 * Drives the analytics fronts in a small game process and checks what reaches two recording
 * services: live-ops, read through liveOpsEvents, and the suite, read through suiteEvents and its
 * recorder. The tests build a World, place the managers they need and move engine time by hand, so
 * a delay can be checked just before and just after it ends. Much of the state under test is in
 * the store, where flags, dates and sums decide what a later run sends. Settings, clock and stored
 * values therefore go in before the manager that reads them wakes.
 */
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/LiveOpsAnalyticsManager.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Culture.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Log.hpp"

namespace {

using game::AnalyticsEvents;
using game::AnalyticsManager;
using game::LiveOpsAnalyticsManager;
using game::TavoAnalysisManager;
using monetisation_test::World;

// A failed ASSERT_TRUE leaves only this helper, not the test that called it; the test then goes on
// with a service that is not ready.
void startLiveOps(World& w) {
    w.sdks().liveOps().initialise();
    w.eng().advance(0.5);
    ASSERT_TRUE(w.sdks().liveOps().isInitialised());
}

// The suite ready and sendAnalytics on, as after a successful start-up.
engine::Handle<TavoAnalysisManager> startSuite(World& w) {
    auto manager = w.placeAnalytics();
    w.eng().advance(0.5);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a handle.
    EXPECT_TRUE(manager->sendAnalytics);
    return manager;
}

// Configured before it wakes, as the scene would have it.
void placeLiveOps(World& w, bool initialise) {
    auto holder = w.eng().createObject("LiveOpsAnalyticsManager");
    holder->setActive(false);
    holder->add<LiveOpsAnalyticsManager>()->shouldDoInitilization = initialise;
    holder->setActive(true);
}

// Copies the matching events in the order they were recorded. Filtering by name keeps the counts
// in the tests free of other events on the same service.
std::vector<nlohmann::ordered_json> liveOpsNamed(World& w, const std::string& name) {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& e : w.liveOpsEvents())
        if (e["name"] == name) out.push_back(e);
    return out;
}

// ---------------------------------------------------------------- first-flow events

TEST(AnalyticsFirstFlow, SpellingsThatDifferInBlanksOrCaseShareOneFlagForGood) {
    World w;
    startLiveOps(w);
    AnalyticsManager::Instance()->Menu_Button_Clicked("Mainmenu", "3_Btn_Clicked");

    const auto sent = liveOpsNamed(w, "First_Flow");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["params"]["MenuName"], "Mainmenu");
    EXPECT_EQ(sent[0]["params"]["ButtonClick"], "3_Btn_Clicked");
    // The flag's key is built from the trimmed, lower-case menu and button, while the event's
    // parameters above keep the spelling of the call.
    EXPECT_EQ(w.store().getInt("MenuEvent_mainmenu_3_btn_clicked", 0), 1);
    EXPECT_EQ(w.store().pendingWrites(), 0u) << "the once-per-install flag is saved at once";

    // Blanks, tabs and capitals differ, but each pair comes down to "mainmenu" and
    // "3_btn_clicked", and so to the one stored key checked above.
    const std::vector<std::pair<std::string, std::string>> sameStep{
        {"MainMenu ", "3_Btn_Clicked"}, {" mainmenu", "3_BTN_CLICKED\t"}, {"MAINMENU", " 3_btn_clicked "}};
    // In the first pass the keys kept in memory can still stop the event. The second pass empties
    // them, so only the stored flag is left to stop it.
    for (const bool laterRun : {false, true}) {
        if (laterRun) {  // a new run forgets what it sent, the store does not
            AnalyticsManager::sentFirstFlowKeys.clear();
            AnalyticsManager::lastFirstFlowAttempt.clear();
        }
        for (const auto& [menu, button] : sameStep) {
            // A full second puts each try outside the half-second repeat window, so a drop here
            // must come from the once-per-install flag and not from the window.
            w.eng().advance(1.0);
            AnalyticsManager::Instance()->Menu_Button_Clicked(menu, button);
        }
    }
    EXPECT_EQ(liveOpsNamed(w, "First_Flow").size(), 1u);

    // Another step is its own pair.
    AnalyticsManager::Instance()->Menu_Button_Clicked("Mapmenu", "4_Btn_Clicked");
    // The total is the first Mainmenu event plus this one. It goes out at the same engine time as
    // the last Mainmenu try, so the repeat window belongs to the pair and not to the whole flow.
    EXPECT_EQ(liveOpsNamed(w, "First_Flow").size(), 2u);
}

TEST(AnalyticsFirstFlow, RepeatsWithinHalfASecondAreDroppedAlsoWhileTheServiceStarts) {
    World w;
    auto& analytics = *AnalyticsManager::Instance();
    engine::LogCapture log;
    analytics.Menu_Button_Clicked("Mainmenu", "3_Btn_Clicked");  // not ready: opens the window all the same
    w.eng().advance(0.2);
    analytics.Menu_Button_Clicked("Mainmenu", "3_Btn_Clicked");
    EXPECT_TRUE(log.contains("not sent: live-ops analytics is not ready"));

    w.sdks().liveOps().initialise();
    w.eng().advance(0.25);
    ASSERT_TRUE(w.sdks().liveOps().isInitialised());
    analytics.Menu_Button_Clicked("Mainmenu", "3_Btn_Clicked");  // ready, but 0.45 s after the first try
    EXPECT_TRUE(liveOpsNamed(w, "First_Flow").empty());

    w.eng().advance(0.1);
    analytics.Menu_Button_Clicked("Mainmenu", "3_Btn_Clicked");
    EXPECT_EQ(liveOpsNamed(w, "First_Flow").size(), 1u);
    w.eng().advance(1.0);
    analytics.Menu_Button_Clicked("Mainmenu", "3_Btn_Clicked");
    // This try is a second later and outside the window, so now the sent flag stops it. The tries
    // before the service was ready had not set that flag, or the one at 0.55 s would have been
    // lost.
    EXPECT_EQ(liveOpsNamed(w, "First_Flow").size(), 1u);
    EXPECT_TRUE(w.sdks().liveOps().recorder().callsNamed("customEvent").size() == 1u)
        << "nothing reached the service before it was ready";
}

// ---------------------------------------------------------------- the day event

constexpr std::int64_t kNow = 1709647629;  // 2024-03-05 14:07:09

struct DayCase {
    const char* name;
    // Empty when no run came before. The test checks it before the call, since calling an empty
    // std::function throws.
    std::function<void(World&)> stored;  // what an earlier run left
    const char* day;
    const char* firstOpenAfter;
};

class AnalyticsDays : public ::testing::TestWithParam<DayCase> {};

// Negative hours put the first start in the future: -30 gives kNow + 108000 s. The date is
// formatted and stored only when the returned function runs inside the test, because there is no
// World yet when the cases are listed.
std::function<void(World&)> firstStartHoursAgo(double hours) {
    return [hours](World& w) {
        w.store().setString("FirstOpenDate",
                            LiveOpsAnalyticsManager::formatStoredDate(kNow - static_cast<std::int64_t>(hours * 3600)));
    };
}

TEST_P(AnalyticsDays, TheDayEventCountsWholeDaysSinceTheFirstStart) {
    const DayCase& c = GetParam();
    World w;
    auto& clock = engine::Device::current().wallClock();
    // A fixed clock at offset zero makes the stored texts the same on any machine. It is set
    // before the earlier run's date is stored and before the manager reads it.
    clock.setUtcOffsetMinutes(0);
    clock.setFixed(kNow);
    // Stored dates are read and written the same way whatever language the phone speaks.
    engine::Device::current().setCulture(engine::Culture::named("de-DE"));
    if (c.stored) c.stored(w);
    startLiveOps(w);

    placeLiveOps(w, false);
    // Together the two steps bracket the 5 s wait: nothing at 4.5 s after placing the manager, one
    // event by 5.5 s.
    w.eng().advance(4.5);
    EXPECT_TRUE(liveOpsNamed(w, "Days").empty()) << "the day event waits 5 s after start";
    w.eng().advance(1.0);

    const auto days = liveOpsNamed(w, "Days");
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0]["value"], c.day);
    // A readable date is kept as it was, even one in the future. Only a missing or unreadable one
    // is replaced by the present time.
    EXPECT_EQ(w.store().getString("FirstOpenDate", ""), c.firstOpenAfter);
}

// Whole periods of 24 hours count, not calendar dates: 23 h began on the day before but is still
// Day0, 25 h is Day1 and 49 h is Day2. A start 30 h ahead gives Day0 and no negative day. The
// stored form is month first, so "5.3.2024 14:07" does not parse and the count starts again.
INSTANTIATE_TEST_SUITE_P(
    Analytics, AnalyticsDays,
    ::testing::Values(DayCase{"FirstStartEver", {}, "Day0", "03/05/2024 14:07:09"},
                      DayCase{"TwentyThreeHoursLater", firstStartHoursAgo(23), "Day0", "03/04/2024 15:07:09"},
                      DayCase{"TwentyFiveHoursLater", firstStartHoursAgo(25), "Day1", "03/04/2024 13:07:09"},
                      DayCase{"FortyNineHoursLater", firstStartHoursAgo(49), "Day2", "03/03/2024 13:07:09"},
                      DayCase{"FirstStartInTheFuture", firstStartHoursAgo(-30), "Day0", "03/06/2024 20:07:09"},
                      DayCase{"UnreadableDateStartsAgain",
                              [](World& w) { w.store().setString("FirstOpenDate", "5.3.2024 14:07"); }, "Day0",
                              "03/05/2024 14:07:09"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- on / always

TEST(AnalyticsGates, WhileTheSuiteStartsOnlyTheAlwaysEventsReachIt) {
    World w;
    auto& analytics = *AnalyticsManager::Instance();
    // These two are dropped while sendAnalytics is off, and not queued: the list after the start
    // holds a single Levels and a single CharacterUnlock, both from the later calls. The two
    // direct sends below them get through at once.
    analytics.LevelsAnalytics(3, AnalyticsManager::LevelStates::LEVEL_ENDED);
    analytics.characterUnlockAnalytics(4);
    AnalyticsEvents::send(AnalyticsEvents::Gloves_Menu, {{AnalyticsEvents::Gloves_Menu_Showed, std::string("1")}});
    AnalyticsEvents::send(AnalyticsEvents::NoInternetConnection);
    EXPECT_EQ(w.suiteEvents(), (std::vector<std::string>{"Gloves_Menu", "NoInternetConnection"}));

    startSuite(w);
    analytics.LevelsAnalytics(3, AnalyticsManager::LevelStates::LEVEL_ENDED);
    // This state sends no event of its own; the list below has one Levels entry, the one for
    // LEVEL_ENDED.
    analytics.LevelsAnalytics(3, AnalyticsManager::LevelStates::HIGH_LEVEL_STARTED);
    analytics.characterUnlockAnalytics(4);
    AnalyticsEvents::send(AnalyticsEvents::UpgradePlayerVersusmenu,
                          {{AnalyticsEvents::Fitness, std::string(AnalyticsEvents::FitnessHealth)}});
    // The blank at the end of "UpgradePlayerVersusmenu " is part of the name that is sent, so
    // trimming the constant would change the event.
    EXPECT_EQ(w.suiteEvents(), (std::vector<std::string>{"Gloves_Menu", "NoInternetConnection", "Levels",
                                                         "CharacterUnlock", "UpgradePlayerVersusmenu "}));
    const auto events = w.sdks().analytics().recorder().callsNamed("event");
    // Index 2 is the first event after the two that went out before the start. The numbers travel
    // as text: level 3 becomes "3".
    EXPECT_EQ(events[2].args["params"], (nlohmann::ordered_json{{"LEVEL_ENDED", "3"}}));
    EXPECT_EQ(events[3].args["params"], (nlohmann::ordered_json{{"characterid", "4"}}));
}

TEST(AnalyticsGates, TheAdShowEventsFollowTheAdsThatShow) {
    World w;
    startSuite(w);
    auto controller = w.startController([](game::AdController& c) { c.CallMediationIntersititial = true; });
    controller->ShowBannerAd(game::AdController::BannerAdTypes::BANNER);
    controller->ShowAd(game::AdController::AdType::REWARDED);
    w.eng().advance(3.5);
    controller->ShowAd(game::AdController::AdType::REWARDED);  // within a second of the close: the substitute
    w.eng().advance(15.0);
    controller->ShowAd(game::AdController::AdType::INTERSTITIAL);
    w.eng().advance(1.0);
    std::vector<std::string> shows = w.suiteEvents();
    std::erase(shows, "ad_impression");  // the revenue of the same ads
    // The order is that in which the ads show, not that of the calls: the banner is asked for
    // first but reported after the rewarded ad. The substitute has a name of its own, apart from a
    // plain interstitial.
    EXPECT_EQ(shows, (std::vector<std::string>{"ad_rewarded", "ad_banner", "ad_interstitial_rewarded", "ad_interstitial"}));
}

TEST(AnalyticsCampaign, AnEventIsSentOncePerInstallAndNotLostWhileTheSuiteStarts) {
    World w;
    auto& analytics = *AnalyticsManager::Instance();
    analytics.SetCompaignParameter("3", "LevelCampaign3");
    // The first argument picks the flag, "CompaignParameter" + "3", and the second is the event's
    // name. Marking before a successful send would lose the campaign event for good.
    EXPECT_EQ(w.store().getInt("CompaignParameter3", 0), 0) << "not sent, so not marked";

    startSuite(w);
    analytics.SetCompaignParameter("3", "LevelCampaign3");
    analytics.SetCompaignParameter("3", "LevelCampaign3");
    EXPECT_EQ(w.store().getInt("CompaignParameter3", 0), 1);
    analytics.SetCompaignParameter("3", "LevelCampaign3");
    analytics.SetCompaignParameter("10", "LevelCampaign10");
    EXPECT_EQ(w.suiteEvents(), (std::vector<std::string>{"LevelCampaign3", "LevelCampaign10"}));
}

// ---------------------------------------------------------------- start-up of the suite

TEST(AnalyticsStartup, AFailedStartTriesAgainEveryTenSecondsAndAnnouncesEachAttempt) {
    World w;
    w.sdks().analytics().setDependenciesAvailable(false);
    auto manager = w.placeAnalytics();
    int announced = 0;
    // Subscribed ahead of the counter on purpose: the count still rises, so a listener that throws
    // does not keep later ones from being called.
    const auto breaks =
        manager->OnCloudInitialized.subscribe([] { throw std::runtime_error("a listener that breaks"); });
    const auto counts = manager->OnCloudInitialized.subscribe([&] { ++announced; });

    w.eng().advance(1.0);
    // A failed attempt is announced too. Listeners learn from this event that an attempt is over
    // and must read sendAnalytics to know whether it worked.
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(manager->sendAnalytics);
    EXPECT_TRUE(w.sdks().analytics().crashCollectionEnabled());

    w.sdks().analytics().setDependenciesAvailable(true);
    w.eng().advance(10.0);
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(manager->sendAnalytics);
    EXPECT_EQ(w.sdks().analytics().recorder().callsNamed("checkDependencies").size(), 2u);
    // Three more retry periods, enough to show a retry timer that was left running.
    w.eng().advance(30.0);
    EXPECT_EQ(announced, 2) << "a ready suite is not started again";
}

TEST(AnalyticsStartup, TheRemoteEntriesComeFromTheSettingsAndAMissingOneFallsBack) {
    auto settings = monetisation_test::baseSettings();
    // The third entry, index 2, has a type that is not known. It must be logged under that index
    // and left out, while the two before it keep their places.
    settings["analytics"]["remoteData"].push_back({{"name", "odd"}, {"type", "COLOUR"}, {"default", true}});
    World w(settings);
    EXPECT_FALSE(TavoAnalysisManager::remoteFlag(TavoAnalysisManager::kBattleLoadingAdEntry, false))
        << "no manager: the caller's fallback";
    engine::LogCapture log;
    auto manager = w.placeAnalytics();
    ASSERT_EQ(manager->remote_Data.size(), 2u);
    EXPECT_TRUE(log.contains("remoteData.2.type 'COLOUR'"));
    EXPECT_EQ(manager->remote_Data[0].name, "show_loading_ad");
    // The fallbacks here are the opposite of the expected answers, so a right result can only come
    // from the settings. Entry 7 lies past the end and returns its fallback.
    EXPECT_TRUE(TavoAnalysisManager::remoteFlag(TavoAnalysisManager::kBattleLoadingAdEntry, false));
    EXPECT_FALSE(TavoAnalysisManager::remoteFlag(TavoAnalysisManager::kPauseLoadingAdEntry, true));
    EXPECT_TRUE(TavoAnalysisManager::remoteFlag(7, true));
}

// ---------------------------------------------------------------- stored revenue sums

struct SumCase {
    const char* name;
    std::optional<std::string> stored;
    double read;
    // Read back with "0" as the default, so in the Absent case this passes whether or not a zero
    // was written.
    std::string storedAfter;
};

class AnalyticsAdSums : public ::testing::TestWithParam<SumCase> {};

TEST_P(AnalyticsAdSums, StoredSumsReadBackSafelyAndResetWhenUnreadable) {
    const SumCase& c = GetParam();
    World w;
    // German writes the decimal as a comma. Parsing by the phone's culture would take "0,004" as
    // valid and misread "0.004"; the cases expect the reverse.
    engine::Device::current().setCulture(engine::Culture::named("de-DE"));
    if (c.stored) TavoAnalysisManager::setAdValue("OPEN_AD", *c.stored);
    EXPECT_DOUBLE_EQ(TavoAnalysisManager::readAdSum("OPEN_AD"), c.read);
    EXPECT_EQ(w.store().getString("tROASOPEN_AD", "0"), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Analytics, AnalyticsAdSums,
                         ::testing::Values(SumCase{"Absent", std::nullopt, 0.0, "0"},
                                           SumCase{"Invariant", std::string("0.004"), 0.004, "0.004"},
                                           SumCase{"CommaDecimal", std::string("0,004"), 0.0, "0"},
                                           SumCase{"NotANumber", std::string("abc"), 0.0, "0"},
                                           SumCase{"Negative", std::string("-1"), 0.0, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnalyticsAdSumsWrite, SumsAreWrittenInTheInvariantFormatWhateverThePhoneSpeaks) {
    World w;
    engine::Device::current().setCulture(engine::Culture::named("de-DE"));
    // In the phone's own format this would be stored as "0,012", which readAdSum takes as
    // unreadable and resets to 0, losing the sum.
    TavoAnalysisManager::writeAdSum("MREC_ADNETWORK", 0.012);
    EXPECT_EQ(TavoAnalysisManager::getAdValue("MREC_ADNETWORK"), "0.012");
}

// ---------------------------------------------------------------- live-ops manager

TEST(AnalyticsLiveOps, EveryWakeCountsAStartAndTheForegroundIsReported) {
    World w;
    EXPECT_TRUE(LiveOpsAnalyticsManager::isFirstSession());
    auto first = w.eng().createObject("LiveOps")->add<LiveOpsAnalyticsManager>();
    EXPECT_TRUE(LiveOpsAnalyticsManager::isFirstSession());
    auto second = w.eng().createObject("LiveOps")->add<LiveOpsAnalyticsManager>();
    w.eng().step();
    // The duplicate's wake is counted although the object is gone after the step. The first
    // session therefore ends at a count of 2, not at 1.
    EXPECT_EQ(w.store().getInt("LiveOpsConstant", 0), 2);
    EXPECT_FALSE(LiveOpsAnalyticsManager::isFirstSession());
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    auto& device = engine::Device::current();
    device.setPaused(true);
    device.setPaused(false);  // not started yet: nothing goes out
    startLiveOps(w);
    device.setPaused(true);
    device.setPaused(false);
    // Only the return after the start is reported; the earlier one was neither sent nor kept for
    // later.
    EXPECT_EQ(liveOpsNamed(w, "user_foreground").size(), 1u);
}

TEST(AnalyticsLiveOps, LevelAndTutorialEventsCarryTheirTexts) {
    World w;
    auto& analytics = *AnalyticsManager::Instance();
    analytics.liveOps_Level_Event(AnalyticsManager::liveOps_Level_State::Started, 0);  // not started: dropped
    startLiveOps(w);
    analytics.liveOps_Level_Event(AnalyticsManager::liveOps_Level_State::Completed, 12);
    analytics.TutorialStatus(AnalyticsEvents::GamePlay, "_1P1Button1");
    const auto events = w.liveOpsEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "NEW_LEVEL_ANALYSIS");
    EXPECT_EQ(events[0]["params"], (nlohmann::ordered_json{{"LEVEL", "12"}, {"STATUS", "Completed"}}));
    EXPECT_EQ(events[1]["name"], "Tutorial");
    EXPECT_EQ(events[1]["params"], (nlohmann::ordered_json{{"MenuName", "GamePlay"}, {"ButtonTriggered", "_1P1Button1"}}));
}

// ---------------------------------------------------------------- absent services

TEST(AnalyticsAbsent, EveryFrontIsSafeWithoutTheServices) {
    World w(monetisation_test::baseSettings(), /*withSdks=*/false);
    auto manager = w.placeAnalytics();
    int announced = 0;
    const auto counts = manager->OnCloudInitialized.subscribe([&] { ++announced; });
    placeLiveOps(w, true);
    auto& analytics = *AnalyticsManager::Instance();
    analytics.Menu_Button_Clicked("Mainmenu", "3_Btn_Clicked");
    analytics.LevelsAnalytics(1, AnalyticsManager::LevelStates::LEVEL_STARTED);
    analytics.SetCompaignParameter("3", "LevelCampaign3");
    analytics.liveOps_Level_Event(AnalyticsManager::liveOps_Level_State::Failed, 2);
    analytics.TutorialStatus("GamePlay", "_5Combo");
    EXPECT_FALSE(AnalyticsEvents::send(AnalyticsEvents::NoInternetConnection));
    // Long enough for the day event's 5 s wait and short of the 10 s retry, so one announcement is
    // right.
    w.eng().advance(6.0);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(manager->sendAnalytics);
    EXPECT_EQ(w.store().getInt("CompaignParameter3", 0), 0);
    // The default of -1 tells a stored 0 from a key never written: the day count is saved even
    // when no service can take the event.
    EXPECT_EQ(w.store().getInt("DayCount", -1), 0);
}

} // namespace
