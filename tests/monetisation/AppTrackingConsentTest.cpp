// The first scene: what the player's consent answer starts, what it hands on, and that the scene is
// left exactly once, also when a service never answers.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "monetisation/AppTrackingConsent.hpp"
#include "monetisation/AppTrackingConsentConstants.hpp"
#include "monetisation/GameOnDisk.hpp"
#include "support/TempDir.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "platform/engine/Subscription.hpp"

namespace {

using monetisation_test::World;
using sdk::ConsentOutcome;

// The first scene and the one after it, counting how often each answer and the next scene come.
struct FirstScene {
    explicit FirstScene(World& world) : w(world) {
        w.eng().addScene("Consent", [this](engine::Engine& e) {
            auto consent = e.createObject("AppTrackingConsent")->add<game::AppTrackingConsent>();
            heard.push_back(consent->OnConsentFail.subscribe([this] { ++fails; }));
            heard.push_back(consent->OnConsentSucess.subscribe([this] { ++successes; }));
        });
        w.eng().addScene("Managers", [this](engine::Engine&) { ++managerLoads; });
    }
    // Runs the first scene for `seconds`; when the next scene came, in unscaled seconds from the start.
    std::optional<double> runFor(double seconds) {
        w.eng().loadScene("Consent");
        const double start = w.eng().clock().preciseUnscaledTime();
        const double end = start + seconds;
        std::optional<double> leftAt;
        while (w.eng().clock().preciseUnscaledTime() < end) {
            w.eng().step();
            if (!leftAt && w.eng().activeSceneName() == "Managers") leftAt = w.eng().clock().preciseUnscaledTime() - start;
        }
        return leftAt;
    }

    World& w;
    std::vector<engine::Subscription> heard;
    int fails = 0;
    int successes = 0;
    int managerLoads = 0;
};

struct AnswerCase {
    const char* name;
    ConsentOutcome answer;
    double leftAfterAtLeast;  // unscaled seconds from the start of the scene
    double leftBefore;
    int fails;
    bool networkStarted;
    std::optional<bool> mediationConsent;
    std::optional<std::string> doNotSell;
};

class FirstSceneAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(FirstSceneAnswers, TheSceneIsLeftOnceWithOnlyThePlayersAnswerHandedOn) {
    const AnswerCase& c = GetParam();
    World w;
    w.sdks().consent().setOutcome(c.answer);
    FirstScene scene(w);
    const auto leftAt = scene.runFor(15.0);

    ASSERT_TRUE(leftAt) << "the first scene never stays for ever";
    EXPECT_GE(*leftAt, c.leftAfterAtLeast);
    EXPECT_LT(*leftAt, c.leftBefore);
    EXPECT_EQ(scene.managerLoads, 1);
    EXPECT_EQ(scene.fails, c.fails);
    EXPECT_EQ(scene.successes, c.networkStarted ? 1 : 0);
    EXPECT_EQ(w.sdks().adNetwork().isInitialised(), c.networkStarted);
    EXPECT_EQ(w.sdks().mediation().consentGiven(), c.mediationConsent);
    EXPECT_EQ(w.sdks().mediation().privacyValue("do_not_sell"), c.doNotSell);
}

// The form takes 2 s after the update's 0.3 s; the network's start 0.2 s more.
INSTANTIATE_TEST_SUITE_P(
    Consent, FirstSceneAnswers,
    ::testing::Values(AnswerCase{"Yes", ConsentOutcome::Given, 2.4, 3.0, 0, true, true, "false"},
                      AnswerCase{"No", ConsentOutcome::Refused, 2.2, 2.6, 1, false, false, "true"},
                      AnswerCase{"UpdateFails", ConsentOutcome::Error, 0.2, 0.6, 1, false, std::nullopt, std::nullopt},
                      AnswerCase{"UpdateNeverAnswers", ConsentOutcome::Silent, 9.9, 10.5, 0, false, std::nullopt,
                                 std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstSceneRemembered, ARememberedYesStartsTheNetworkFirstAndSwitchesOnce) {
    World w;
    w.answerConsent(ConsentOutcome::Given);  // an earlier run
    FirstScene scene(w);
    const auto leftAt = scene.runFor(5.0);
    ASSERT_TRUE(leftAt);
    EXPECT_LT(*leftAt, 0.5) << "the update's answer finds the start running and switches at once";
    EXPECT_EQ(scene.managerLoads, 1) << "the start's completion does not switch again";
    EXPECT_TRUE(w.sdks().adNetwork().isInitialised());
    EXPECT_EQ(game::AppTrackingConsent::_isInitialized, std::optional<bool>(true));
}

TEST(TrackingPromptFlag, IsOnTheDiskAtOnceSoAKillAfterThePromptKeepsIt) {
    testing_support::TempDir data;
    {
        monetisation_test::GameOnDisk game(data.path());
        EXPECT_FALSE(game::AppTrackingConsentConstants::hasShownAppTrackingConsent());
        game::AppTrackingConsentConstants::setAppTracking(true);
    }  // killed: nothing else is flushed
    monetisation_test::GameOnDisk next(data.path());
    EXPECT_TRUE(game::AppTrackingConsentConstants::hasShownAppTrackingConsent());
}

} // namespace
