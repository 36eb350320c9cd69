// The short notices and the rate-us menu.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "monetisation/GameOnDisk.hpp"
#include "monetisation/MonetisationTemplates.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/RateUsMenuListener.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/ui/Button.hpp"

namespace {

using game::PopUpDialog;
using monetisation_test::World;

TEST(NoticePopUp, EachNoticeGoesAfterItsOwnTimeAndTheLastOneIsShared) {
    World w(monetisation_test::baseSettings(), false);
    game::registerMonetisationTemplates(w.eng());

    const auto noVideo = PopUpDialog::ShowNoVideo("test");
    ASSERT_TRUE(noVideo);
    w.eng().advance(1.0);
    const auto bought = PopUpDialog::ShowPurchaseNotice("You've Successfully Remove Ads");
    ASSERT_TRUE(bought);
    EXPECT_EQ(PopUpDialog::Share, bought);
    EXPECT_EQ(bought->PopupText->text, "You've Successfully Remove Ads");

    // The first notice is now two seconds old and gone, the second only one; a second later that
    // one reaches two and goes too.
    w.eng().advance(1.0);
    EXPECT_FALSE(noVideo);
    EXPECT_TRUE(bought);
    w.eng().advance(1.0);
    EXPECT_FALSE(bought);
}

TEST(NoticePopUp, ANoticeOverAFrozenGameWaitsForTheGameToRunAgain) {
    World w(monetisation_test::baseSettings(), false);
    game::registerMonetisationTemplates(w.eng());
    w.eng().clock().setTimeScale(0);
    const auto notice = PopUpDialog::ShowNoVideo("test");
    // Five seconds is more than twice a notice's two, yet none of it counts at time scale 0.
    w.eng().advance(5.0);
    EXPECT_TRUE(notice);
    w.eng().clock().setTimeScale(1);
    w.eng().advance(2.0);
    EXPECT_FALSE(notice);
}

struct RateCase {
    const char* name;
    const char* button;
    bool withLink;
    bool rated;  // the link opened and the rated flag stored
};

class NoticeRateUs : public ::testing::TestWithParam<RateCase> {};

TEST_P(NoticeRateUs, EachButtonClosesTheMenuAndOnlyARateThatReachedTheStoreCounts) {
    const RateCase& c = GetParam();
    auto settings = monetisation_test::baseSettings();
    // Goes in before the world is built, because the engine takes its settings as text in the
    // constructor.
    if (c.withLink) settings["links"]["rateUs"] = "https://store.example/dojo";
    World w(settings, false);
    game::registerMonetisationTemplates(w.eng());
    auto menu = w.eng().spawn(game::RateUsMenuListener::kTemplatePath);
    ASSERT_TRUE(menu);

    auto button = menu->findDescendant(c.button);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->get<engine::Button>()->click(), engine::ClickResult::Clicked);
    w.eng().step();

    EXPECT_FALSE(menu);
    const auto& opened = engine::Device::current().openedUrls();
    EXPECT_EQ(opened, c.rated ? std::vector<std::string>{"https://store.example/dojo"} : std::vector<std::string>{});
    // The default 0 makes a flag that was not stored and one stored as 0 read alike.
    EXPECT_EQ(w.store().getInt("isRatesUS", 0), c.rated ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Notice, NoticeRateUs,
                         ::testing::Values(RateCase{"RateNow", "RateNowButton", true, true},
                                           RateCase{"Later", "LaterButton", true, false},
                                           RateCase{"RateNowWithoutALink", "RateNowButton", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
