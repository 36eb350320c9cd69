// The rate dialogs and the ad test panel, from their templates: the five-star dialog sends only
// high ratings on to the store's review, the waiting panel turns to OK after a moment of real time,
// and the test panel's buttons reach the ad controller when there is one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdNetworkWorld.hpp"
#include "monetisation/IOSRateMenuSupportManager.hpp"
#include "monetisation/MonetisationTemplates.hpp"
#include "monetisation/NativeAndroidRateDialogListener.hpp"
#include "monetisation/TestingAds.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/sdk/CallRecorder.hpp"

namespace {

using game::NativeAndroidRateDialogListener;
using monetisation_test::LogLines;
using monetisation_test::World;

// Follows a path of child names from the root.
engine::Handle<engine::Object> at(const engine::Handle<engine::Object>& root, const std::vector<std::string>& path) {
    auto node = root;
    for (const auto& name : path) {
        // A missing child, or an empty root, ends the walk here, so the caller gets an empty
        // handle and the next findChild is never called on nothing.
        if (!node) return node;
        node = node->findChild(name);
    }
    return node;
}

// Finds the node through at() and presses its Button. A missing node fails the test under the last
// name of the path, then yields Destroyed, so a caller that compares the result fails too. A node
// that is found must carry a Button, because the result of get is used unchecked.
engine::ClickResult click(const engine::Handle<engine::Object>& root, const std::vector<std::string>& path) {
    auto node = at(root, path);
    EXPECT_TRUE(node) << path.back();
    return node ? node->get<engine::Button>()->click() : engine::ClickResult::Destroyed;
}

// The templates are registered before the controller starts. The world is declared ahead of the
// controller handle, so it is built first and destroyed last, and the handle never outlives it.
struct Screens {
    Screens() {
        game::registerMonetisationTemplates(w.eng());
        controller = w.startController();
    }
    World w;
    engine::Handle<game::AdController> controller;
};

// ---------------------------------------------------------------- the five-star dialog

struct StarCase {
    const char* name;
    // The child's name under Stars, kept as text because click() looks the star up by name.
    const char* star;
    bool finalPanel;
    // RATE_KEY as expected after the dialog has closed; each case starts with it at 1.
    int rateKey;
    int reviewRequests;
};

class RateDialog : public ::testing::TestWithParam<StarCase> {};

TEST_P(RateDialog, OnlyThreeStarsOrMoreGoOnToTheStoreReview) {
    const StarCase& c = GetParam();
    Screens s;
    // Starting from 1 makes both results visible: a low rating must leave the 1 alone, a high one
    // must turn it into 0.
    s.w.store().setInt("RATE_KEY", 1);
    auto root = s.w.eng().spawn(NativeAndroidRateDialogListener::kTemplatePath);
    // Spawning the dialog is enough to stop the game; nothing has been clicked or advanced yet.
    EXPECT_EQ(s.w.eng().clock().timeScale(), 0.0);
    EXPECT_EQ(at(root, {"Panel", "Title"})->get<engine::Text>()->text, "Enjoying Dojo");
    EXPECT_EQ(click(root, {"Panel", "RateButton"}), engine::ClickResult::NotInteractable) << "no star chosen yet";

    EXPECT_EQ(click(root, {"Panel", "Stars", c.star}), engine::ClickResult::Clicked);
    EXPECT_EQ(at(root, {"Panel", "FinalPanel"})->activeSelf(), c.finalPanel);
    const auto dialog = root->get<NativeAndroidRateDialogListener>();
    // Checks the row of stars against index: with index 3, positions 0, 1 and 2 must show
    // activeStar and the others passiveStar.
    for (std::size_t i = 0; i < dialog->stars.size(); ++i)
        EXPECT_EQ(dialog->stars[i]->sprite, static_cast<int>(i) < dialog->index ? dialog->activeStar : dialog->passiveStar);

    EXPECT_EQ(click(root, {"Panel", "RateButton"}), engine::ClickResult::Clicked);
    // Gives the dialog time to close. The handle then tests false because its object is gone, so
    // nothing below may reach through root.
    s.w.eng().advance(1.0);
    EXPECT_FALSE(root) << "closed";
    EXPECT_EQ(s.w.eng().clock().timeScale(), 1.0);
    // The fallback of -1 matches neither expected value, so a deleted key would fail here instead
    // of passing as 0 or 1.
    EXPECT_EQ(s.w.store().getInt("RATE_KEY", -1), c.rateKey);
    EXPECT_EQ(s.w.sdks().review().recorder().callsNamed("requestReviewFlow").size(),
              static_cast<std::size_t>(c.reviewRequests));
}

// The cases sit on both sides of the limit: two stars leave the key at 1 with no review request,
// three set it to 0 with one request. The names serve as test name suffixes, where GoogleTest
// accepts no spaces.
INSTANTIATE_TEST_SUITE_P(Rate, RateDialog,
                         ::testing::Values(StarCase{"OneStar", "1", false, 1, 0}, StarCase{"TwoStars", "2", false, 1, 0},
                                           StarCase{"ThreeStars", "3", true, 0, 1}, StarCase{"FiveStars", "5", true, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RateDialogStars, AStarWhoseNameIsNoWholeNumberIsIgnored) {
    Screens s;
    auto root = s.w.eng().spawn(NativeAndroidRateDialogListener::kTemplatePath);
    const auto dialog = root->get<NativeAndroidRateDialogListener>();
    LogLines ignored("is not named by a number; ignored");
    // A lenient parser such as atoi would read 4 from both "4b" and " 4", so these names show that
    // the whole name has to be a number. The handler is called directly, with objects that are not
    // among the dialog's own stars.
    for (const char* name : {"4b", "", " 4"}) dialog->starsClicked(s.w.eng().createObject(name));
    EXPECT_EQ(ignored.lines.size(), 3u);
    // The index keeps its starting value and the rate button stays off, so an ignored star cannot
    // open the way to a rating.
    EXPECT_EQ(dialog->index, 1);
    EXPECT_FALSE(dialog->rateButton->interactable);
}

TEST(RateDialogStars, LaterClosesWithoutAnythingElse) {
    Screens s;
    auto root = s.w.eng().spawn(NativeAndroidRateDialogListener::kTemplatePath);
    // Five stars are chosen first so that there is a high rating to drop; without it, the missing
    // review request would prove little.
    click(root, {"Panel", "Stars", "5"});
    click(root, {"Panel", "LaterButton"});
    s.w.eng().advance(1.0);
    EXPECT_FALSE(root);
    EXPECT_EQ(s.w.eng().clock().timeScale(), 1.0);
    // The key was never set in this test, so its mere presence would mean that the dialog had
    // written something.
    EXPECT_FALSE(s.w.store().has("RATE_KEY"));
    EXPECT_TRUE(s.w.sdks().review().recorder().calls().empty());
}

// ---------------------------------------------------------------- the waiting panel

TEST(WaitingPanel, HoldsTheGameStillAndTurnsToOkAfterAboutFiveSixthsOfARealSecond) {
    Screens s;
    auto root = s.w.eng().spawn(game::IOSRateMenuSupportManager::kTemplatePath);
    const auto loading = at(root, {"LoadingText"});
    const auto ok = at(root, {"OkText"});
    // Stays just short of five sixths of a second, about 0.833, so the single step below still
    // finds the loading text. The further 0.1 s brings the total to at least 0.88 and past the
    // change.
    s.w.eng().advance(0.78);
    s.w.eng().clock().setTimeScale(1);  // something else lets the game run again
    // One step is enough for the panel to set the scale back to 0, so it must do so again while it
    // waits and not just once on opening.
    s.w.eng().step();
    EXPECT_EQ(s.w.eng().clock().timeScale(), 0.0);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(ok->activeSelf());
    s.w.eng().advance(0.1);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(ok->activeSelf());

    click(root, {"OkButton"});
    s.w.eng().step();
    EXPECT_FALSE(root);
    EXPECT_EQ(s.w.eng().clock().timeScale(), 1.0);
}

// ---------------------------------------------------------------- the ad test panel

TEST(TestingAdsPanel, WithoutAControllerEveryButtonDoesNothing) {
    // Uses a bare World because Screens would start a controller.
    World w;
    game::registerMonetisationTemplates(w.eng());
    auto root = w.eng().spawn(game::TestingAds::kTemplatePath);
    LogLines checks("Rewarded Ad Available");
    // Visits the direct children by index and skips those without a Button, so a button added to
    // the panel's top level is covered without a change here.
    for (std::size_t i = 0; i < root->childCount(); ++i)
        if (const auto button = root->child(i)->get<engine::Button>()) button->click();
    // Leaves time for an ad that starts late, so the zero count below does not just mean that it
    // was read too early.
    w.eng().advance(5.0);
    EXPECT_EQ(w.fullScreenShows, 0);
    EXPECT_EQ(w.outcomes, monetisation_test::Outcomes{});
    EXPECT_TRUE(checks.lines.empty());
}

TEST(TestingAdsPanel, ShowsTheLatestLogLineAndAsksTheControllerWhatItWasToldTo) {
    Screens s;
    auto root = s.w.eng().spawn(game::TestingAds::kTemplatePath);
    const auto text = at(root, {"DebugText"})->get<engine::Text>();
    click(root, {"CheckAndShowRewardedAd"});
    EXPECT_EQ(text->text, std::string(game::TestingAds::kSeparator) + "========== Rewarded Ad Available ==========");
    engine::Log::info("the next line");
    EXPECT_EQ(text->text, std::string(game::TestingAds::kSeparator) + "the next line");

    // A rewarded ad without a reward request: it shows, and what it pays grants nothing.
    click(root, {"showRewarded"});
    s.w.eng().advance(4.0);
    EXPECT_EQ(s.w.fullScreenShows, 1);

    root->setActive(false);
    // Taken as a copy: a reference would compare the text with itself and pass whatever happened.
    const std::string before = text->text;
    engine::Log::info("not shown");
    EXPECT_EQ(text->text, before) << "it listens only while enabled";
}

} // namespace
