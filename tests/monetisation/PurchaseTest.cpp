// In-app purchases: requests and their success operations, the overlay, what is confirmed to the
// store and when, prices, and what survives a restart or a kill.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "monetisation/AdConstants.hpp"
#include "monetisation/GameOnDisk.hpp"
#include "monetisation/MonetisationTemplates.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/Purchaser.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "state/GameConstants.hpp"
#include "support/TempDir.hpp"

namespace {

using game::GameConstants;
using game::Purchaser;
using monetisation_test::GameOnDisk;
using monetisation_test::World;
using Consumable = Purchaser::Consumable;
using NonConsumable = Purchaser::NonConsumable;

constexpr const char* kOverlay = "InAppLoadingMenu(Clone)";

bool overlayShown(GameOnDisk& g) { return g.run(std::string("exists ") + kOverlay) == "true"; }

std::size_t unconfirmed(GameOnDisk& g) { return g.sdks().store().pendingPurchases().size(); }

// A started game with its purchaser ready.
engine::Handle<Purchaser> startedPurchaser(GameOnDisk& g) {
    g.startToMenu();
    const auto purchaser = Purchaser::Instance;
    EXPECT_TRUE(purchaser && purchaser->IsInitialized());
    return purchaser;
}

TEST(PurchaseFlow, EachBoughtProductRunsTheSuccessOperationOfItsOwnRequestOnce) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    const auto purchaser = startedPurchaser(g);
    ASSERT_TRUE(purchaser);
    int coinRuns = 0, fighterRuns = 0;

    purchaser->BuyConsumable(Consumable::Coins500, [&] {
        ++coinRuns;
        GameConstants::updateCoins(GameConstants::getCoins() + 500);
    });
    EXPECT_TRUE(overlayShown(g));
    g.run("advance 2");
    EXPECT_FALSE(overlayShown(g));
    purchaser->BuyNonConsumable(NonConsumable::AllFighters, [&] { ++fighterRuns; });
    g.run("advance 2");
    // A request without a success operation grants nothing, not even the last one handed in.
    purchaser->BuyConsumable(Consumable::Coins1000, {});
    g.run("advance 2");

    EXPECT_EQ(coinRuns, 1);
    EXPECT_EQ(fighterRuns, 1);
    EXPECT_EQ(GameConstants::getCoins(), 600);
    EXPECT_EQ(unconfirmed(g), 0u);
    EXPECT_EQ(g.sdks().attribution().recorder().callsNamed("purchase").size(), 3u);
    EXPECT_FALSE(overlayShown(g));
}

class PurchaseFailures : public ::testing::TestWithParam<sdk::PurchaseFailureReason> {};

TEST_P(PurchaseFailures, RunNothingAndCloseTheOverlay) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    const auto purchaser = startedPurchaser(g);
    ASSERT_TRUE(purchaser);
    ASSERT_EQ(g.run("purchase fail"), "ok");
    g.sdks().store().setFailureReason(GetParam());
    int runs = 0;

    purchaser->BuyConsumable(Consumable::Coins500, [&] { ++runs; });
    EXPECT_TRUE(overlayShown(g));
    g.run("advance 2");

    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(overlayShown(g));
    EXPECT_FALSE(purchaser->isPurchasing());
    EXPECT_EQ(g.sdks().attribution().recorder().callsNamed("purchase").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Purchase, PurchaseFailures,
                         ::testing::Values(sdk::PurchaseFailureReason::PaymentDeclined,
                                           sdk::PurchaseFailureReason::UserCancelled),
                         [](const auto& info) { return std::string(sdk::reasonName(info.param)); });

TEST(PurchaseFlow, ADeliveryThatMatchesNoRequestIsLoggedAndLeftUnconfirmed) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    const auto purchaser = startedPurchaser(g);
    ASSERT_TRUE(purchaser);
    engine::LogCapture log;
    int runs = 0;

    // The second request replaces the first while the store still works on the first.
    purchaser->BuyConsumable(Consumable::Coins500, [&] { ++runs; });
    purchaser->BuyConsumable(Consumable::Coins1000, [&] { ++runs; });
    g.run("advance 2");

    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(log.contains("ProcessPurchase: FAIL. Unrecognized product: 'inapp.100Coins'"));
    ASSERT_EQ(unconfirmed(g), 1u) << "the store keeps it";
    EXPECT_EQ(g.sdks().store().pendingPurchases().front().productId, "inapp.100Coins");
}

TEST(PurchaseFlow, TheOverlayTimesOutAndALateAnswerStillGrants) {
    auto settings = monetisation_test::baseSettings();
    settings["sdk"]["timing"]["purchaseSeconds"] = 45.0;
    settings["sdk"]["store"]["catalogue"] = {{{"id", "inapp.100Coins"}, {"price", "0.99"}, {"currency", "USD"}}};
    World w(settings);
    game::registerMonetisationTemplates(w.eng());
    const auto purchaser = w.eng().createObject("Purchaser")->add<Purchaser>();
    w.eng().advance(1.0);
    int runs = 0;

    purchaser->BuyConsumable(Consumable::Coins500, [&] { ++runs; });
    w.eng().advance(1.0);
    EXPECT_TRUE(w.eng().find(kOverlay));
    w.eng().advance(30.0);
    EXPECT_FALSE(w.eng().find(kOverlay)) << "the player is not locked out";
    w.eng().advance(15.0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(w.sdks().store().pendingPurchases().empty());
}

// ---------------------------------------------------------------- restarts and kills

TEST(PurchaseRestart, TheGrantIsOnDiskWhenTheProcessIsKilledRightAfterTheConfirmation) {
    testing_support::TempDir data;
    int runs = 0;
    {
        GameOnDisk g(data.path());
        const auto purchaser = startedPurchaser(g);
        ASSERT_TRUE(purchaser);
        // The grant writes without saving: saving is the purchaser's job.
        purchaser->BuyConsumable(Consumable::Coins500, [&] {
            ++runs;
            g.engine().store().setInt("TestGrant", 500);
        });
        for (int frame = 0; frame < 600 && runs == 0; ++frame) g.engine().step();
        ASSERT_EQ(runs, 1);
        ASSERT_EQ(unconfirmed(g), 0u) << "confirmed in the same step";
    }  // killed at once
    GameOnDisk next(data.path());
    startedPurchaser(next);
    EXPECT_EQ(next.storedInt("TestGrant"), 500);
    EXPECT_EQ(unconfirmed(next), 0u);
    EXPECT_EQ(runs, 1);
}

TEST(PurchaseRestart, AGrantThatFailsStaysWithTheStoreAndIsNotPaidAgainAtTheNextStart) {
    testing_support::TempDir data;
    int runs = 0;
    {
        GameOnDisk g(data.path());
        const auto purchaser = startedPurchaser(g);
        ASSERT_TRUE(purchaser);
        purchaser->BuyConsumable(Consumable::Coins500, [&] {
            ++runs;
            throw std::runtime_error("the coin store's screen is gone");
        });
        g.run("advance 2");
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(overlayShown(g));
        EXPECT_EQ(unconfirmed(g), 1u);
        g.quit();
    }
    engine::LogCapture log;
    GameOnDisk next(data.path());
    startedPurchaser(next);
    EXPECT_TRUE(log.contains("ProcessPurchase: FAIL. Unrecognized product: 'inapp.100Coins'")) << "delivered again";
    EXPECT_EQ(unconfirmed(next), 1u);
    EXPECT_EQ(runs, 1);
}

TEST(PurchaseRestart, RemoveAdsStoresTheAdsSwitchOffAndItSurvivesARestart) {
    testing_support::TempDir data;
    {
        GameOnDisk g(data.path());
        const auto purchaser = startedPurchaser(g);
        ASSERT_TRUE(purchaser);
        purchaser->BuyNonConsumable(NonConsumable::RemoveAds, &game::AdConstants::disableAds);
        g.run("advance 2");
        EXPECT_EQ(g.storedInt("ADS_KEY"), 0);
        g.quit();
    }
    GameOnDisk next(data.path());
    next.startToMenu();
    EXPECT_EQ(next.storedInt("ADS_KEY"), 0);
    EXPECT_FALSE(game::AdConstants::shouldDisplayAds());
}

// ---------------------------------------------------------------- prices and requests that cannot start

struct PurchaseShop {
    PurchaseShop() {
        auto settings = monetisation_test::baseSettings();
        settings["sdk"]["store"]["catalogue"] = {
            {{"id", "inapp.100Coins"}, {"price", "4.99"}, {"currency", "EUR"}},
            {{"id", "inapp.removeads"}, {"price", "2.99"}, {"currency", "USD"}, {"available", false}},
        };
        w = std::make_unique<World>(settings);
        game::registerMonetisationTemplates(w->eng());
        purchaser = w->eng().createObject("Purchaser")->add<Purchaser>();
    }
    ~PurchaseShop() {
        w.reset();
    }
    std::unique_ptr<World> w;
    engine::Handle<Purchaser> purchaser;
};

struct PriceCase {
    const char* name;
    const char* culture;
    const char* id;
    const char* price;
    const char* discount;
};

class PurchasePrices : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PurchasePrices, ShowTheStoresPriceInThePhonesNumberFormat) {
    const PriceCase& c = GetParam();
    PurchaseShop shop;
    EXPECT_EQ(shop.purchaser->GetProductInfo(c.id), "BUY") << "not before the store is up";
    shop.w->eng().advance(1.0);
    engine::Device::current().setCulture(engine::Culture::named(c.culture));
    EXPECT_EQ(shop.purchaser->GetProductInfo(c.id), c.price);
    EXPECT_EQ(shop.purchaser->GetProductInfoDiscount(c.id), c.discount);
}

INSTANTIATE_TEST_SUITE_P(
    Purchase, PurchasePrices,
    ::testing::Values(PriceCase{"English", "en-US", "inapp.100Coins", "4.99 EUR", "9.98 EUR"},
                      PriceCase{"German", "de-DE", "inapp.100Coins", "4,99 EUR", "9,98 EUR"},
                      PriceCase{"NotAvailableStillPriced", "en-US", "inapp.removeads", "2.99 USD", "5.98 USD"},
                      PriceCase{"UnknownToTheStore", "en-US", "inapp.nothing", "BUY", "BUY"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CannotStartCase {
    const char* name;
    bool started;
    const char* id;
    const char* logged;
};

class PurchaseCannotStart : public ::testing::TestWithParam<CannotStartCase> {};

TEST_P(PurchaseCannotStart, ARequestThatCannotStartOnlyLogsAndIsForgotten) {
    const CannotStartCase& c = GetParam();
    PurchaseShop shop;
    if (c.started) shop.w->eng().advance(1.0);
    engine::LogCapture log;
    int runs = 0;

    shop.purchaser->BuyProductID(c.id, [&] { ++runs; });
    EXPECT_TRUE(log.contains(c.logged));
    EXPECT_EQ(shop.purchaser->inAppToBuy, c.id);
    EXPECT_FALSE(shop.w->eng().find(kOverlay));
    shop.w->eng().advance(3.0);
    EXPECT_EQ(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Purchase, PurchaseCannotStart,
    ::testing::Values(CannotStartCase{"BeforeTheStoreIsUp", false, "inapp.100Coins", "BuyProductID FAIL. Not initialized."},
                      CannotStartCase{"NotAvailable", true, "inapp.removeads",
                                      "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                                      "available for purchase"},
                      CannotStartCase{"Unknown", true, "inapp.nothing",
                                      "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                                      "available for purchase"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
