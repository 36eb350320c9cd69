// In-app purchases: the grants by product, once per transaction; requests and their own steps,
// the overlay, what is confirmed to the store and when, prices, and what survives a restart or a kill.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "monetisation/AdConstants.hpp"
#include "monetisation/GameOnDisk.hpp"
#include "monetisation/GrantWrites.hpp"
#include "monetisation/MonetisationTemplates.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/PurchaseGrants.hpp"
#include "monetisation/Purchaser.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"
#include "support/GameStatics.hpp"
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

// Counts the purchases the store still waits to have confirmed; these are delivered again at the
// next start.
std::size_t unconfirmed(GameOnDisk& g) { return g.sdks().store().pendingPurchases().size(); }

// A started game with its purchaser ready.
engine::Handle<Purchaser> startedPurchaser(GameOnDisk& g) {
    g.startToMenu();
    const auto purchaser = Purchaser::Instance;
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value; a test that has to stop asserts on the handle it gets.
    EXPECT_TRUE(purchaser && purchaser->IsInitialized());
    return purchaser;
}

// A grant reports its purchase to the attribution SDK, so this count shows whether a delivery was
// granted again.
int attributed(GameOnDisk& g) { return static_cast<int>(g.sdks().attribution().recorder().callsNamed("purchase").size()); }

// Three purchases one after another, each given two seconds to finish, because a request is
// refused while another is under way. Both counters end at 1, so a later delivery does not run the
// steps of an earlier request.
TEST(PurchaseFlow, EachDeliveryIsGrantedByItsProductAndRunsOnlyItsOwnRequestsSteps) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    const auto purchaser = startedPurchaser(g);
    ASSERT_TRUE(purchaser);
    int coinSteps = 0, fighterSteps = 0;

    purchaser->BuyConsumable(Consumable::Coins500, [&] { ++coinSteps; });
    EXPECT_TRUE(overlayShown(g));
    g.run("advance 2");
    EXPECT_FALSE(overlayShown(g));
    purchaser->BuyNonConsumable(NonConsumable::AllFighters, [&] { ++fighterSteps; });
    g.run("advance 2");
    // A request without steps of its own is granted all the same.
    purchaser->BuyConsumable(Consumable::Coins1000, {});
    g.run("advance 2");

    EXPECT_EQ(coinSteps, 1);
    EXPECT_EQ(fighterSteps, 1);
    // 100 at the start + 500 + 1000 = 1600; the fighters add no coins.
    EXPECT_EQ(GameConstants::getCoins(), 1600);
    EXPECT_EQ(GameConstants::getPlayersCounter(), 24);
    EXPECT_EQ(unconfirmed(g), 0u);
    EXPECT_EQ(attributed(g), 3);
    // The ids are kept in one string, in the order of delivery and separated by commas.
    EXPECT_EQ(g.run(std::string("get string ") + Purchaser::kGrantedTransactionsKey),
              "txn-00000001,txn-00000002,txn-00000003");
    EXPECT_EQ(g.engine().store().pendingWrites(), 0u) << "each grant saved with its record";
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
    EXPECT_EQ(GameConstants::getCoins(), 100);
    EXPECT_FALSE(overlayShown(g));
    EXPECT_FALSE(purchaser->isPurchasing());
    EXPECT_EQ(attributed(g), 0);
}

INSTANTIATE_TEST_SUITE_P(Purchase, PurchaseFailures,
                         ::testing::Values(sdk::PurchaseFailureReason::PaymentDeclined,
                                           sdk::PurchaseFailureReason::UserCancelled),
                         [](const auto& info) { return std::string(sdk::reasonName(info.param)); });

// The second call comes before any time has passed, so the first is still open. It is dropped and
// not queued: its steps do not run, and the balance is 100 + 500 = 600, not 1600.
TEST(PurchaseFlow, ASecondBuyWhileTheStoreWorksIsRefusedAndTheFirstIsGranted) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    const auto purchaser = startedPurchaser(g);
    ASSERT_TRUE(purchaser);
    engine::LogCapture log;
    int first = 0, second = 0;

    purchaser->BuyConsumable(Consumable::Coins500, [&] { ++first; });
    purchaser->BuyConsumable(Consumable::Coins1000, [&] { ++second; });
    EXPECT_TRUE(log.contains("BuyProductID: refused"));
    g.run("advance 2");

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(GameConstants::getCoins(), 600);
    EXPECT_EQ(attributed(g), 1) << "one charge";
    EXPECT_EQ(unconfirmed(g), 0u);
}

// The overlay has its own time limit, separate from the request's. One second after the buy it is
// shown, at 31 seconds it is gone, and by 46 the store's answer, due after 45, has been granted
// and its steps have run.
TEST(PurchaseFlow, TheOverlayTimesOutAndALateAnswerStillGrants) {
    auto settings = monetisation_test::baseSettings();
    settings["sdk"]["timing"]["purchaseSeconds"] = 45.0;
    // The product behind Coins500 has the id inapp.100Coins; the 100 in it is not the number of
    // coins granted. The catalogue is an array, here with one object.
    settings["sdk"]["store"]["catalogue"] = {{{"id", "inapp.100Coins"}, {"price", "0.99"}, {"currency", "USD"}}};
    World w(settings);
    game::registerMonetisationTemplates(w.eng());
    const auto purchaser = w.eng().createObject("Purchaser")->add<Purchaser>();
    game::PurchaseGrants::registerWith(*purchaser);
    w.eng().advance(1.0);
    int steps = 0;

    purchaser->BuyConsumable(Consumable::Coins500, [&] { ++steps; });
    w.eng().advance(1.0);
    EXPECT_TRUE(w.eng().find(kOverlay));
    w.eng().advance(30.0);
    EXPECT_FALSE(w.eng().find(kOverlay)) << "the player is not locked out";
    w.eng().advance(15.0);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(GameConstants::getCoins(), 600);
    EXPECT_TRUE(w.sdks().store().pendingPurchases().empty());
}

// The store hands over the same transaction twice. The second delivery adds no coins, steps or
// attribution, but it still has to be confirmed, or the store would keep it as pending and deliver
// it again.
TEST(PurchaseFlow, ARepeatedDeliveryOfAGrantedTransactionIsConfirmedAndGrantsNothing) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    const auto purchaser = startedPurchaser(g);
    ASSERT_TRUE(purchaser);
    ASSERT_EQ(g.run("purchase duplicate-deliveries on"), "ok");
    int steps = 0;

    purchaser->BuyConsumable(Consumable::Coins500, [&] { ++steps; });
    g.run("advance 2");

    EXPECT_EQ(steps, 1);
    EXPECT_EQ(GameConstants::getCoins(), 600);
    EXPECT_EQ(attributed(g), 1);
    EXPECT_EQ(unconfirmed(g), 0u);
}

// ---------------------------------------------------------------- restarts and kills

TEST(PurchaseRestart, TheGrantIsOnDiskWhenTheProcessIsKilledRightAfterTheConfirmation) {
    testing_support::TempDir data;
    // Outside both scopes, so it also shows that the next start runs no steps of the dead process.
    int steps = 0;
    {
        GameOnDisk g(data.path());
        const auto purchaser = startedPurchaser(g);
        ASSERT_TRUE(purchaser);
        purchaser->BuyConsumable(Consumable::Coins500, [&] { ++steps; });
        // Goes frame by frame and stops at the one that ran the steps, so no later frame can save
        // the grant in its place. The limit of 600 ends the loop if the purchase does not arrive.
        for (int frame = 0; frame < 600 && steps == 0; ++frame) g.engine().step();
        ASSERT_EQ(steps, 1);
        ASSERT_EQ(unconfirmed(g), 0u) << "confirmed in the same step";
    }  // killed at once
    GameOnDisk next(data.path());
    startedPurchaser(next);
    EXPECT_EQ(next.storedInt("COINS_KEY"), 600);
    EXPECT_EQ(unconfirmed(next), 0u);
    EXPECT_EQ(steps, 1);
}

TEST(PurchaseRestart, AGrantThatFailsIsUndoneAndPaidAtTheNextStart) {
    testing_support::TempDir data;
    {
        GameOnDisk g(data.path());
        const auto purchaser = startedPurchaser(g);
        ASSERT_TRUE(purchaser);
        // Replaces the grant for this product on this purchaser only; the next start has the
        // table's grant again. It writes a key the game uses and a new one before it throws, so
        // both an old value and an absent one have to be restored.
        purchaser->registerGrant(purchaser->consumableId(Consumable::Coins500), [](game::GrantWrites& w) {
            w.setInt("COINS_KEY", 9999);
            w.setInt("HalfAGrant", 1);
            throw std::runtime_error("the grant failed half-way");
        });
        int steps = 0;
        purchaser->BuyConsumable(Consumable::Coins500, [&] { ++steps; });
        g.run("advance 2");
        EXPECT_EQ(steps, 0);
        EXPECT_FALSE(overlayShown(g));
        EXPECT_EQ(GameConstants::getCoins(), 100) << "undone";
        EXPECT_FALSE(g.engine().store().has("HalfAGrant"));
        EXPECT_EQ(unconfirmed(g), 1u);
        g.quit();
    }
    GameOnDisk next(data.path());
    startedPurchaser(next);
    // The normal grant pays 500 on top of the restored 100; the 9999 left no trace.
    EXPECT_EQ(next.storedInt("COINS_KEY"), 600) << "delivered again and granted from the table";
    EXPECT_EQ(unconfirmed(next), 0u);
}

// A flush that cannot land keeps the grant and its record together in memory: a kill loses both
// (and the next start grants), a quit saves both (and the next start only confirms).
TEST(PurchaseRestart, AGrantThatCannotBeSavedStaysUnconfirmedAndIsNeverPaidTwice) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        testing_support::TempDir data;
        {
            GameOnDisk g(data.path());
            const auto purchaser = startedPurchaser(g);
            ASSERT_TRUE(purchaser);
            sqlite3* other = nullptr;
            ASSERT_EQ(sqlite3_open((data.path() / "store.db").c_str(), &other), SQLITE_OK);
            // A second connection takes SQLite's write lock and holds it, so the game goes on
            // running but its flush cannot write.
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            engine::LogCapture log;
            purchaser->BuyConsumable(Consumable::Coins500, {});
            g.run("advance 2");
            EXPECT_TRUE(log.contains("could not be saved; the purchase stays unconfirmed"));
            EXPECT_EQ(unconfirmed(g), 1u);
            // The lock goes before quit(), so the final save can reach the disk.
            ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(other);
            if (!killed) g.quit();
        }
        GameOnDisk next(data.path());
        startedPurchaser(next);
        // Both ways end at 100 + 500 = 600; a second payment would show as 1100, a lost one as
        // 100.
        EXPECT_EQ(next.storedInt("COINS_KEY"), 600);
        EXPECT_EQ(unconfirmed(next), 0u);
    }
}

TEST(PurchaseRestart, RemoveAdsStoresTheAdsSwitchOffAndItSurvivesARestart) {
    testing_support::TempDir data;
    {
        GameOnDisk g(data.path());
        const auto purchaser = startedPurchaser(g);
        ASSERT_TRUE(purchaser);
        purchaser->BuyNonConsumable(NonConsumable::RemoveAds, {});
        g.run("advance 2");
        EXPECT_EQ(g.storedInt("ADS_KEY"), 0);
        g.quit();
    }
    GameOnDisk next(data.path());
    next.startToMenu();
    EXPECT_EQ(next.storedInt("ADS_KEY"), 0);
    // Read through the game's own accessor, which shows that the stored 0 is also taken as ads
    // off.
    EXPECT_FALSE(game::AdConstants::shouldDisplayAds());
}

// The store delivers what the player owns at every start; a save that lost it (a new phone, a
// reinstall) gets it back, a save that has it is granted nothing twice.
TEST(PurchaseRestart, OwnedProductsComeBackAtEachStartAndAreGrantedOncePerSave) {
    testing_support::TempDir data;
    {
        GameOnDisk g(data.path());
        startedPurchaser(g)->BuyNonConsumable(NonConsumable::AllModes, {});
        g.run("advance 2");
        g.run("set int UnlockedArcade 0");  // the player's own later change stays theirs
        g.quit();
    }
    {
        // Opened before the game, because the store delivers owned products during the start and
        // the message would otherwise be missed.
        engine::LogCapture log;
        GameOnDisk g(data.path());
        startedPurchaser(g);
        EXPECT_TRUE(log.contains("was granted before; confirmed without a second grant"));
        EXPECT_EQ(g.storedInt("UnlockedArcade"), 0);
        EXPECT_EQ(attributed(g), 0);
        // Wipes the record of granted transactions along with the unlocks, so the next start finds
        // a save that has not been paid.
        g.engine().store().removeAll();
        g.quit();
    }
    GameOnDisk g(data.path());
    startedPurchaser(g);
    EXPECT_EQ(GameConstants::GetModeSelectionArcade(), 1);
    EXPECT_EQ(GameConstants::getBeltInapp(), 1);
}

TEST(PurchaseRestore, AppleRestoresOnRequestAndEveryRestoredTransactionIsGrantedOnce) {
    testing_support::TempDir data;
    {
        GameOnDisk g(data.path());
        startedPurchaser(g)->BuyNonConsumable(NonConsumable::Gloves, {});
        g.run("advance 2");
        g.quit();
    }
    GameOnDisk g(data.path());
    // Set between building the game and starting it, so the purchaser runs as on iOS from its
    // start.
    engine::Device::current().setPlatform("iOS");
    const auto purchaser = startedPurchaser(g);
    // Comes after the start, so the gloves found below can only be the work of the restore.
    g.engine().store().removeAll();  // nothing on this phone yet
    engine::LogCapture log;
    purchaser->RestorePurchases();
    g.run("advance 2");
    EXPECT_TRUE(log.contains("RestorePurchases continuing: True"));
    EXPECT_EQ(g.storedInt("AllGlovesUnlocked"), 1);
    purchaser->RestorePurchases();
    g.run("advance 2");
    EXPECT_EQ(attributed(g), 1) << "the second restore finds it granted";
}

// ---------------------------------------------------------------- the table of grants

struct GrantCase {
    const char* name;
    std::vector<std::pair<std::string, int>> stored;  // -1: absent
};

class PurchaseGrantTable : public ::testing::TestWithParam<GrantCase> {};

// Runs one grant straight on the store, without a purchaser or SDKs. It must not flush by itself,
// because its writes have to reach the disk together with the transaction record, and it must be
// possible to undo it completely, because a grant that throws half-way is taken back.
TEST_P(PurchaseGrantTable, EachProductWritesItsUnlocksAndLeavesThemForTheOneFlush) {
    const GrantCase& c = GetParam();
    testing_support::resetGameStatics();
    World w(monetisation_test::baseSettings(), false);
    const auto& table = game::PurchaseGrants::table();
    const auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return c.name == std::string(e.name); });
    ASSERT_NE(entry, table.end());

    game::GrantWrites writes(w.store());
    entry->grant(writes);
    // -1 is the default for a missing key, so an expected -1 checks that the grant left the key
    // alone.
    for (const auto& [key, value] : c.stored) EXPECT_EQ(w.store().getInt(key, -1), value) << key;
    EXPECT_EQ(w.store().pendingWrites(), writes.keysWritten()) << "nothing flushed by the grant itself";
    writes.undo();
    EXPECT_TRUE(w.store().keys().empty()) << "undone to nothing";
    testing_support::resetGameStatics();
}

// Several rows check the last key a grant writes and the next one it must not: gloves up to 15 but
// not 16, belts up to 9 but not 10, fighters up to 22 but not 23. Coin rows include the 100 of an
// empty save, so coins1200 gives 1300. The all-modes row leaves ADS_KEY alone, while premium sets
// it to 0.
INSTANTIATE_TEST_SUITE_P(
    Purchase, PurchaseGrantTable,
    ::testing::Values(
        GrantCase{"coins500", {{"COINS_KEY", 600}}},
        GrantCase{"coins1200", {{"COINS_KEY", 1300}}},
        GrantCase{"coins10000", {{"COINS_KEY", 10100}}},
        GrantCase{"remove-ads", {{"ADS_KEY", 0}}},
        GrantCase{"all-fighters",
                  {{"PlayerCounter", 24}, {"Player0", 1}, {"Player22", 1}, {"Player23", -1}, {"AllPlayersUnlocked", 1},
                   {"UnlockAllCharBtn_KEY", 0}}},
        GrantCase{"all-belts", {{"Episode17251", 1}, {"Episode17259", 1}, {"Episode172510", -1}, {"BeltInAppStatus", 1}}},
        GrantCase{"premium",
                  {{"ADS_KEY", 0}, {"PlayerCounter", 24}, {"Player22", 1}, {"UnlockAllCharBtn_KEY", 0},
                   {"AllPlayersUnlocked", -1}, {"Episode17255", 1}, {"BeltInAppStatus", 1}, {"UnlockedModeKnockout", 1},
                   {"UnlockedArcade", 1}, {"UnlockedModeMultiplayer", 1}, {"MaximumEpisodePlayed", 15},
                   {"MaximumLevelPlayed", 75}}},
        GrantCase{"all-levels",
                  {{"PlayerCounter", 24}, {"MaximumEpisodePlayed", 15}, {"MaximumLevelPlayed", 75}, {"AllLevelsUnlocked", 1}}},
        GrantCase{"all-modes",
                  {{"BeltInAppStatus", 1}, {"UnlockedModeKnockout", 1}, {"UnlockedArcade", 1},
                   {"UnlockedModeMultiplayer", 1}, {"ADS_KEY", -1}}},
        GrantCase{"gloves", {{"Glove0", 1}, {"Glove15", 1}, {"Glove16", -1}, {"AllGlovesUnlocked", 1}}}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may not contain a dash, so all-fighters becomes allfighters.
        std::erase(name, '-');
        return name;
    });

// The table writes the keys the rest of the game reads back through its own accessors.
TEST(PurchaseGrantTable, ThePremiumGrantIsWhatTheGameReadsAsEverythingUnlocked) {
    testing_support::resetGameStatics();
    World w(monetisation_test::baseSettings(), false);
    for (const auto& e : game::PurchaseGrants::table()) {
        if (std::string(e.name) != "premium") continue;
        game::GrantWrites writes(w.store());
        e.grant(writes);
    }
    EXPECT_FALSE(GameConstants::shoudDisplayAds());
    EXPECT_FALSE(GameConstants::shoudDisplayUnlockAllCharBtn());
    EXPECT_EQ(GameConstants::getPlayersCounter(), 24);
    EXPECT_TRUE(GameConstants::isItemUnlocked(GameConstants::key("Player", 22)));
    EXPECT_EQ(GameConstants::getMaximumLevelPlayed(), 75);
    EXPECT_EQ(GameConstants::getMaximumEpisodePlayed(), 15);
    EXPECT_EQ(GameConstants::GetModeSelectionKnockout(), 1);
    EXPECT_EQ(GameConstants::GetModeSelectionMultiplayer(), 1);
    EXPECT_EQ(GameConstants::GetModeSelectionArcade(), 1);
    EXPECT_EQ(GameConstants::getBeltInapp(), 1);
    // EpisodeKey builds its key from these two numbers and the belt: 17, 25 and belt 1 give
    // Episode17251, a key the grant writes.
    game::MapProgressManager::PlayerNumber = 17;
    game::MapProgressManager::PlayerNumber2 = 25;
    for (int belt = 1; belt <= 9; ++belt) EXPECT_TRUE(GameConstants::isItemUnlocked(game::MapProgressManager::EpisodeKey(belt)));
    // Puts the two numbers and the other statics back, so that later tests do not start with them.
    testing_support::resetGameStatics();
}

TEST(PurchaseGrantTable, EveryProductTheGameSellsHasAGrant) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    const auto purchaser = startedPurchaser(g);
    ASSERT_TRUE(purchaser);
    for (const auto* list : {&purchaser->InAppIds_Consumable, &purchaser->InAppIds_NonConsumable})
        for (const auto& id : *list) EXPECT_TRUE(purchaser->hasGrant(id)) << id;
    EXPECT_EQ(game::PurchaseGrants::storeIdNamed(*purchaser, "premium"), "inapp.premium");
    EXPECT_EQ(game::PurchaseGrants::storeIdNamed(*purchaser, "gold"), "");
}

// ---------------------------------------------------------------- prices and requests that cannot start

struct PurchaseShop {
    // Builds a world with two products and a purchaser but lets no time pass, so a test can act
    // before the store is up. No grants are registered here, as the tests that use it do not
    // complete a purchase.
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
    // The same call gives the fallback text now and the price a second later, so the price is not
    // fixed when the purchaser is made.
    EXPECT_EQ(shop.purchaser->GetProductInfo(c.id), "BUY") << "not before the store is up";
    shop.w->eng().advance(1.0);
    engine::Device::current().setCulture(engine::Culture::named(c.culture));
    EXPECT_EQ(shop.purchaser->GetProductInfo(c.id), c.price);
    // The discount text is twice the price in the same format, so 4.99 gives 9.98 and the German
    // 4,99 gives 9,98; without a price it is BUY as well.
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
    // In the case that was not started, the store comes up during these three seconds, and even
    // then the earlier request is not picked up again.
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
