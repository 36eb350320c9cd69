/*
 * Buys, confirms and restores products in a simulated store, with a Shopper in the role of the
 * game. Shopper::open registers the listeners and starts the store; purchases are then asked of
 * the store directly, and running the world lets the results reach the Shopper's lists. A restart
 * begins a new run on the same saved data, which shows what survives. The listeners point back at
 * their Shopper, so it must outlive the run it was opened in, and a new one is opened after each
 * restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SdkWorld.hpp"
#include "platform/engine/Device.hpp"

using namespace sdk;

namespace {

// "hidden" and "ghost" cover two different gaps: the store knows the first but does not offer it,
// while it has no product at all for the second. Buying either fails with ProductUnavailable.
const std::vector<ProductDefinition> kProducts{
    {"coins", ProductKind::Consumable},
    {"noads", ProductKind::NonConsumable},
    {"hidden", ProductKind::NonConsumable},
    {"ghost", ProductKind::Consumable},  // registered by the game, not sold by the store
};

// The game's side of the store: what was delivered and what failed, and how it answers.
class Shopper {
public:
    std::vector<Purchase> delivered;
    std::vector<std::string> failures;
    // Looked up at each delivery. The default confirms at once; a test replaces it to leave a
    // purchase pending or to throw.
    std::function<PurchaseAnswer(const Purchase&)> answer = [](const Purchase&) { return PurchaseAnswer::Complete; };

    // wait false: the store is still starting when open returns.
    void open(sdk_test::SdkWorld& world, bool wait = true) {
        StoreListener listener;
        // A successful start is noted in failures as well. It is removed again once the start has
        // been waited for, so that an empty list means nothing went wrong.
        listener.initialised = [this] { failures.push_back("initialised"); };
        listener.initialiseFailed = [this](InitFailureReason r, const std::string&) {
            failures.push_back("initialise failed: " + std::string(reasonName(r)));
        };
        listener.processPurchase = [this](const Purchase& p) {
            // Stored before answer is called, so a delivery counts even when the handler throws.
            delivered.push_back(p);
            return answer(p);
        };
        listener.purchaseFailed = [this](const Product& p, PurchaseFailureReason r) {
            failures.push_back(p.definition.id + ": " + std::string(reasonName(r)));
        };
        world.sdks().store().initialise(kProducts, listener);
        // Without the wait, "initialised" arrives during a later run and the caller has to remove
        // it from failures.
        if (!wait) return;
        world.run(1);
        failures.erase(std::remove(failures.begin(), failures.end(), "initialised"), failures.end());
    }
};

class SdkPurchase : public ::testing::Test {
protected:
    sdk_test::SdkWorld world;
    // Asks the world each time, so after a restart the tests talk to the store of the current run
    // and not to one from before.
    PurchaseStore& store() { return world.sdks().store(); }
    Shopper shopper;
};

TEST_F(SdkPurchase, TheStoreAnswersWithWhatItSells) {
    shopper.open(world);
    ASSERT_TRUE(store().isInitialised());
    EXPECT_EQ(store().product("ghost"), nullptr);
    const Product* coins = store().product("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->availableToPurchase);
    EXPECT_EQ(coins->metadata.localizedPriceText, "0.99");
    // A micro is a millionth of the currency unit, so 0.99 becomes 0.99 x 1,000,000 = 990000.
    EXPECT_EQ(coins->metadata.priceMicros, 990000);
    EXPECT_EQ(coins->metadata.isoCurrencyCode, "USD");
    const Product* hidden = store().product("hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->availableToPurchase) << "known, priced, but not for sale";
    EXPECT_EQ(hidden->metadata.priceMicros, 1000000);
}

TEST_F(SdkPurchase, ASuccessfulPurchaseIsDeliveredOnceWithItsOwnTransaction) {
    shopper.open(world);
    store().purchase("coins");
    // Lets the first purchase be delivered and confirmed before the next one; while it was open, a
    // second purchase of coins would be refused.
    world.run(2);
    store().purchase("coins");
    world.run(2);
    store().purchase("noads");
    world.run(2);
    ASSERT_EQ(shopper.delivered.size(), 3u);
    EXPECT_EQ(shopper.delivered[0].productId, "coins");
    EXPECT_EQ(shopper.delivered[2].productId, "noads");
    EXPECT_EQ(shopper.delivered[2].kind, ProductKind::NonConsumable);
    EXPECT_FALSE(shopper.delivered[0].transactionId.empty());
    // Buying the same product twice must give two transaction ids, or the second purchase could
    // not be told from a repeated delivery of the first.
    EXPECT_NE(shopper.delivered[0].transactionId, shopper.delivered[1].transactionId);
    EXPECT_EQ(store().product("noads")->transactionId, shopper.delivered[2].transactionId);
    EXPECT_TRUE(store().pendingPurchases().empty());
    EXPECT_TRUE(store().owns("noads"));
    EXPECT_FALSE(store().owns("coins")) << "consumables are used up";
    EXPECT_TRUE(shopper.failures.empty());
}

struct FailureCase {
    const char* name;
    // Gets a new world and an unopened Shopper, and must open the store itself, since one case
    // depends on not waiting for the start.
    std::function<void(sdk_test::SdkWorld&, Shopper&)> prepare;
    const char* product;
    const char* expected;
};

TEST(SdkPurchaseFailures, EveryFailureNamesItsReasonAndDeliversNothing) {
    const std::vector<FailureCase> cases{
        {"the script fails it", [](auto& w, auto& s) { s.open(w); w.sdks().store().setOutcome(PurchaseOutcome::Fail); },
         "coins", "coins: PaymentDeclined"},
        {"the player cancels",
         [](auto& w, auto& s) {
             s.open(w);
             w.sdks().store().setOutcome(PurchaseOutcome::Fail);
             w.sdks().store().setFailureReason(PurchaseFailureReason::UserCancelled);
         },
         "coins", "coins: UserCancelled"},
        {"not sold", [](auto& w, auto& s) { s.open(w); }, "ghost", "ghost: ProductUnavailable"},
        {"not for sale", [](auto& w, auto& s) { s.open(w); }, "hidden", "hidden: ProductUnavailable"},
        {"before the store started", [](auto& w, auto& s) { s.open(w, false); }, "coins", "coins: PurchasingUnavailable"},
        {"owned already",
         [](auto& w, auto& s) {
             s.open(w);
             w.sdks().store().purchase("noads");
             w.run(2);
             // Forgets the delivery of the preparing purchase, so the check for no deliveries
             // concerns only the second attempt.
             s.delivered.clear();
         },
         "noads", "noads: DuplicateTransaction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk_test::SdkWorld world;
        Shopper shopper;
        c.prepare(world, shopper);
        world.sdks().store().purchase(c.product);
        world.run(2);
        // In the case that does not wait, the store finishes starting during the run above, after
        // the purchase was already refused, and adds this entry.
        std::erase(shopper.failures, "initialised");
        // Comparing the whole list also shows that the failure is reported once and that no other
        // failure comes with it.
        EXPECT_EQ(shopper.failures, std::vector<std::string>{c.expected});
        EXPECT_TRUE(shopper.delivered.empty());
    }
}

TEST(SdkPurchaseFailures, AStoreThatCannotStartSaysWhy) {
    sdk_test::SdkWorld world(sdk_test::script("storeAvailable", false));
    Shopper shopper;
    shopper.open(world);
    EXPECT_EQ(shopper.failures, std::vector<std::string>{"initialise failed: PurchasingUnavailable"});
    EXPECT_FALSE(world.sdks().store().isInitialised());
}

TEST_F(SdkPurchase, AnUnconfirmedPurchaseComesBackAtEveryStartUntilConfirmed) {
    // The return type is spelled out because a lambda that only throws would be deduced as void
    // and would not fit the answer function.
    shopper.answer = [](const Purchase&) -> PurchaseAnswer { throw std::runtime_error("grant failed"); };
    shopper.open(world);
    store().purchase("noads");
    world.run(2);
    ASSERT_EQ(shopper.delivered.size(), 1u);
    const std::string transaction = shopper.delivered[0].transactionId;
    EXPECT_EQ(store().pendingPurchases().size(), 1u) << "a handler that throws confirms nothing";
    EXPECT_FALSE(store().owns("noads"));

    world.restart();
    Shopper next;
    // Pending leaves the purchase open after delivery, so ownership below can only come from the
    // explicit confirmation.
    next.answer = [](const Purchase&) { return PurchaseAnswer::Pending; };
    next.open(world);
    ASSERT_EQ(next.delivered.size(), 1u);
    EXPECT_EQ(next.delivered[0].transactionId, transaction);
    store().confirmPendingPurchase(transaction);
    EXPECT_TRUE(store().owns("noads"));

    world.restart();
    Shopper last;
    last.open(world);
    // Confirmation ends the pending state but not the deliveries: an owned product is handed over
    // at this start too, now with restored set.
    ASSERT_EQ(last.delivered.size(), 1u);
    EXPECT_TRUE(last.delivered[0].restored) << "delivered as owned now, not as unconfirmed";
    EXPECT_TRUE(store().pendingPurchases().empty());
    EXPECT_TRUE(store().owns("noads"));
}

struct RedeliveryCase {
    const char* platform;
    std::size_t atStart;  // owned products delivered when the store starts
};

// Android's store hands over what the player owns at every start; Apple's only on a restore.
TEST(SdkPurchaseOwned, OwnedNonConsumablesComeBackAtStartOrOnRestoreAsThePlatformsStoreDoes) {
    for (const RedeliveryCase c : {RedeliveryCase{"Android", 1}, RedeliveryCase{"iOS", 0}}) {
        SCOPED_TRACE(c.platform);
        sdk_test::SdkWorld world;
        // Set before the store first opens and not again after the restart, so the second start
        // has to see the same platform.
        world.engine().system<engine::Device>().setPlatform(c.platform);
        Shopper shopper;
        shopper.open(world);
        world.sdks().store().purchase("coins");
        world.run(2);
        world.sdks().store().purchase("noads");
        world.run(2);
        // The last delivery is the noads purchase; its id must stay the same however often it is
        // handed over again.
        const std::string transaction = shopper.delivered.back().transactionId;

        world.restart();
        Shopper next;
        next.open(world);
        ASSERT_EQ(next.delivered.size(), c.atStart) << "consumables never come back";
        std::vector<std::string> done;
        world.sdks().store().restoreTransactions([&](bool ok, const std::string& error) { done.push_back(ok ? "ok" : error); });
        world.run(2);
        EXPECT_EQ(done, std::vector<std::string>{"ok"});
        // The restore adds one delivery on both platforms: Android goes from 1 to 2, iOS from 0 to
        // 1. The coins purchase, already used up, appears in neither count.
        ASSERT_EQ(next.delivered.size(), c.atStart + 1);
        for (const Purchase& p : next.delivered) {
            EXPECT_EQ(p.productId, "noads");
            EXPECT_EQ(p.transactionId, transaction);
            EXPECT_TRUE(p.restored);
        }
    }
}

TEST_F(SdkPurchase, APurchaseUnderWayWhenTheGameIsKilledIsDeliveredAtTheNextStart) {
    shopper.open(world);
    store().purchase("coins");
    // Long enough to have the purchase under way but too short for its delivery, unlike the run of
    // 2 used elsewhere.
    world.run(0.5);
    ASSERT_TRUE(shopper.delivered.empty()) << "still with the store";

    world.restart();
    Shopper next;
    next.open(world);
    ASSERT_EQ(next.delivered.size(), 1u);
    EXPECT_EQ(next.delivered[0].productId, "coins");
    // The purchase was paid for but never delivered, so it arrives as a first delivery and not as
    // a restored one.
    EXPECT_FALSE(next.delivered[0].restored);
    EXPECT_TRUE(store().pendingPurchases().empty()) << "confirmed by the game's answer";
    world.run(2);
    EXPECT_EQ(next.delivered.size(), 1u) << "the old run's store step never runs";
}

TEST_F(SdkPurchase, AConsumableIsNotSoldAgainUntilItsLastPurchaseIsConfirmed) {
    shopper.answer = [](const Purchase&) { return PurchaseAnswer::Pending; };
    shopper.open(world);
    store().purchase("coins");
    world.run(2);
    store().purchase("coins");
    world.run(2);
    // The second attempt is refused with a reason of its own and delivers nothing, so the pending
    // purchase is neither repeated nor lost.
    EXPECT_EQ(shopper.failures, std::vector<std::string>{"coins: ExistingPurchasePending"});
    ASSERT_EQ(shopper.delivered.size(), 1u);

    // Confirming the first transaction lifts the block, and the same purchase call now goes
    // through.
    store().confirmPendingPurchase(shopper.delivered[0].transactionId);
    store().purchase("coins");
    world.run(2);
    EXPECT_EQ(shopper.delivered.size(), 2u);
}

TEST_F(SdkPurchase, QuirksRepeatDeliveriesAndLoseConfirmations) {
    shopper.open(world);
    world.sdks().setPurchaseQuirk(PurchaseQuirk::DuplicateDeliveries, true);
    store().purchase("coins");
    world.run(2);
    ASSERT_EQ(shopper.delivered.size(), 2u);
    // Both deliveries carry one transaction id, which is what lets a game recognise the repeat and
    // grant the coins once.
    EXPECT_EQ(shopper.delivered[0].transactionId, shopper.delivered[1].transactionId);

    // Switched off so that the noads purchase shows the effect of lost confirmations alone.
    world.sdks().setPurchaseQuirk(PurchaseQuirk::DuplicateDeliveries, false);
    world.sdks().setPurchaseQuirk(PurchaseQuirk::LostConfirmations, true);
    store().purchase("noads");
    world.run(2);
    EXPECT_EQ(store().pendingPurchases().size(), 1u) << "confirmed by the game, never by the store";
    world.restart();
    Shopper next;
    next.open(world);
    ASSERT_EQ(next.delivered.size(), 1u);
    EXPECT_EQ(next.delivered[0].productId, "noads");
    EXPECT_FALSE(next.delivered[0].restored) << "still unconfirmed";
    EXPECT_TRUE(store().owns("noads")) << "the quirk came from the last run's driver, not from the settings";
}

TEST(SdkPurchasePrices, OnlyPlainDecimalsAreReadAsPrices) {
    EXPECT_EQ(parsePriceMicros("4.99"), 4990000);
    EXPECT_EQ(parsePriceMicros("10"), 10000000);
    EXPECT_EQ(parsePriceMicros("0.000001"), 1);
    // Digits are needed on both sides of a point, and signs, commas, exponents and a second point
    // are refused. Seven decimals would be finer than one micro, so "0.0000001" gives no value
    // instead of being rounded to 0.
    for (const char* bad : {"", ".99", "4.", "4,99", "-1", "1.2.3", "0.0000001", "1e3"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parsePriceMicros(bad).has_value());
    }
}

} // namespace
