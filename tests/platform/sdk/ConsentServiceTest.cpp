/*
 * Runs the consent sequence, an information update followed by the form, against a scripted
 * service and checks the resulting status and whether ads may be requested. ConsentRun chains the
 * two callbacks and turns their answers into text, so comparing one vector shows which steps ran
 * and in what order. Restarting the world between two runs shows what is kept on the device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkWorld.hpp"

using namespace sdk;

namespace {

// Runs the start-up's consent steps: update, then the form when the update did not fail.
struct ConsentRun {
    std::vector<std::string> answers;

    // Runs the world before returning so that both callbacks can fire before the caller reads
    // answers. They capture this object, so it must outlive any step still waiting.
    void gather(sdk_test::SdkWorld& world, const ConsentRequest& request = {}) {
        ConsentService& consent = world.sdks().consent();
        consent.requestInfoUpdate(request, [&](const std::optional<ConsentError>& e) {
            answers.push_back(e ? "update error: " + e->message : "updated: " + std::string(statusName(consent.status())));
            // The form is asked for only after a good update, so a failed update leaves exactly
            // one entry in answers.
            if (e) return;
            consent.loadAndShowFormIfRequired([&](const std::optional<ConsentError>& f) {
                answers.push_back(f ? "form error: " + f->message : "form done");
            });
        });
        world.run(5);
    }
};

// A refusal also ends in "form done", since the form itself worked; only status and canRequestAds
// tell "no" from "yes".
struct ConsentCase {
    const char* word;
    ConsentStatus status;
    bool canRequestAds;
    std::vector<std::string> answers;
};

TEST(SdkConsent, TheScriptDecidesThePlayersAnswer) {
    const std::vector<ConsentCase> cases{
        {"yes", ConsentStatus::Given, true, {"updated: required", "form done"}},
        {"no", ConsentStatus::Refused, false, {"updated: required", "form done"}},
        {"error", ConsentStatus::Unknown, false,
         {"update error: consent information could not be updated: the service is unreachable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        sdk_test::SdkWorld world(sdk_test::script("consent", c.word));
        ConsentRun run;
        run.gather(world);
        EXPECT_EQ(run.answers, c.answers);
        EXPECT_EQ(world.sdks().consent().status(), c.status);
        EXPECT_EQ(world.sdks().consent().canRequestAds(), c.canRequestAds);
        EXPECT_FALSE(world.sdks().consent().isFormShowing());
    }
}

TEST(SdkConsent, TheAnswerIsRememberedOnTheDevice) {
    sdk_test::SdkWorld world;
    ConsentRun first;
    first.gather(world);
    ASSERT_TRUE(world.sdks().consent().canRequestAds());

    world.restart();
    ConsentService& consent = world.sdks().consent();
    EXPECT_TRUE(consent.canRequestAds()) << "known before any update";
    consent.setOutcome(ConsentOutcome::Refused);  // the form would refuse, but no form is needed
    ConsentRun second;
    second.gather(world);
    // Had the form asked again, the Refused outcome set above would have replaced the stored
    // answer and the next check would fail.
    EXPECT_EQ(second.answers, (std::vector<std::string>{"updated: given", "form done"}));
    EXPECT_TRUE(consent.canRequestAds());

    consent.reset();
    // Shows that reset cleared the stored answer and not just the one in memory.
    world.restart();
    EXPECT_FALSE(world.sdks().consent().canRequestAds());
}

TEST(SdkConsent, DebugGeographyCountsOnlyOnTestDevices) {
    sdk_test::SdkWorld world;
    ConsentRequest request;
    request.debugGeography = DebugGeography::NotEea;
    request.testDeviceHashedIds = {"SIMULATOR", "another-device"};
    ConsentRun notTest;
    notTest.gather(world, request);
    EXPECT_EQ(notTest.answers.front(), "updated: required");

    world.restart();
    // This id is the only change to the request. With it the debug geography takes effect and the
    // update reports not-required instead of required.
    request.testDeviceHashedIds.push_back("test-device");
    ConsentRun test;
    test.gather(world, request);
    EXPECT_EQ(test.answers, (std::vector<std::string>{"updated: not-required", "form done"}));
    EXPECT_TRUE(world.sdks().consent().canRequestAds());
}

} // namespace
