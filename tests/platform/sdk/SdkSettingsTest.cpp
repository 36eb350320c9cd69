/*
 * Checks how settings JSON becomes SdkSettings. The shipped file must read as an untroubled
 * script, offer the listed products in the store catalogue and lead to remote values that can be
 * fetched and activated. Settings written inline then show overrides taking effect, and values
 * that cannot be used being refused with an error naming both the file and the field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SdkWorld.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/sdk/SdkSettings.hpp"

using namespace sdk;

namespace {

// Built from a source path given at compile time, so the tests find the assets whatever directory
// they run in.
const std::filesystem::path kAssets = std::filesystem::path(DOJO_SOURCE_DIR) / "assets";

TEST(SdkSettings, TheShippedSettingsSellEveryProductTheGameLists) {
    const auto settings = engine::Settings::load(kAssets / "settings.json");
    const SdkSettings sdk = SdkSettings::read(settings);
    EXPECT_EQ(sdk.script.ads, AdOutcome::Fill);
    EXPECT_EQ(sdk.script.purchases, PurchaseOutcome::Succeed);
    EXPECT_EQ(sdk.script.consent, ConsentOutcome::Given);
    EXPECT_TRUE(sdk.script.adsByKind.empty());
    for (const AdQuirk q : allAdQuirks()) EXPECT_FALSE(sdk.script.adQuirks.has(q)) << wordOf(q);
    for (const PurchaseQuirk q : allPurchaseQuirks()) EXPECT_FALSE(sdk.script.purchaseQuirks.has(q)) << wordOf(q);

    const auto consumable = settings.texts("purchases.consumable");
    const auto nonConsumable = settings.texts("purchases.nonConsumable");
    // These sizes are asserted, not expected, because the lines below index the first element.
    ASSERT_GE(consumable.size(), 6u);
    ASSERT_GE(nonConsumable.size(), 7u);
    EXPECT_EQ(consumable[0], "inapp.100Coins");
    EXPECT_EQ(nonConsumable[0], "inapp.removeads");
    // Every id in either list must be in the catalogue; catalogue entries missing from both lists
    // would pass unnoticed.
    for (const auto* list : {&consumable, &nonConsumable})
        for (const auto& id : *list) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(std::any_of(sdk.storeCatalogue.begin(), sdk.storeCatalogue.end(),
                                    [&](const StoreCatalogueEntry& e) { return e.id == id; }));
        }
}

// The values file is named in the settings, relative to the settings file itself.
TEST(SdkSettings, TheShippedSettingsFindTheirRemoteValues) {
    // Settings are loaded from the real file, not from text, because the values file's path is
    // resolved against its location.
    engine::Engine engine(engine::KeyValueStore::openInMemory(),
                          std::make_unique<engine::Settings>(engine::Settings::load(kAssets / "settings.json")));
    // Declared after the engine it refers to, so it is destroyed first. Unlike SdkWorld, it is
    // given no values path by the test.
    Sdks sdks(engine, SdkPaths{});
    RemoteConfig& config = sdks.analytics().remoteConfig();
    TaskOutcome outcome = TaskOutcome::Cancelled;
    config.fetch(0, [&](TaskOutcome o) { outcome = o; });
    engine.advance(1);
    ASSERT_EQ(outcome, TaskOutcome::Completed);
    bool activated = false;
    config.activate([&](bool a) { activated = a; });
    engine.advance(1);
    EXPECT_TRUE(activated);
    EXPECT_FALSE(config.allValues().empty());
}

TEST(SdkSettings, TheScriptCanSetOneKindOfAdApartAndSwitchQuirksOn) {
    // The second argument is the name the settings go by in error messages, as the bad.json case
    // below shows.
    const auto settings = engine::Settings::fromText(
        R"({"sdk": {"script": {"ads": "nofill", "adsByKind": {"app-open": "silent"},
                                "adQuirks": {"late-callbacks": true}, "purchaseQuirks": {"duplicate-deliveries": true}},
                     "timing": {"lateCallbackSeconds": 30}}})",
        "quirks.json");
    const SdkSettings sdk = SdkSettings::read(settings);
    // Just the kind that was set apart is in the map; the general "nofill" is not copied into it
    // for the others.
    EXPECT_EQ(sdk.script.adsByKind, (std::map<AdKind, AdOutcome>{{AdKind::AppOpen, AdOutcome::Silent}}));
    EXPECT_TRUE(sdk.script.adQuirks.has(AdQuirk::LateCallbacks));
    // A quirk the JSON leaves out stays off.
    EXPECT_FALSE(sdk.script.adQuirks.has(AdQuirk::RewardAfterClose));
    EXPECT_TRUE(sdk.script.purchaseQuirks.has(PurchaseQuirk::DuplicateDeliveries));
    EXPECT_EQ(sdk.timing.lateCallbackSeconds, 30.0);
}

// A settings text and the dotted path its error must contain. Array elements appear by index from
// 0: in ["a", 2] the number is adapters.1.
struct BadField {
    const char* json;
    const char* field;
};

TEST(SdkSettings, AValueTheStandInsCannotUseNamesItsField) {
    // Two of the fetch limits guard against narrowing to 32 bits: 4294967301 is 2^32 + 5 and would
    // turn into a plausible 5, while 4611686018427387904 is 2^62 and would turn into 0. A missing
    // price is reported under the same path as a malformed one.
    const std::vector<BadField> cases{
        {R"({"sdk": {"script": {"ads": "maybe"}}})", "sdk.script.ads"},
        {R"({"sdk": {"script": {"purchaseFailure": "Bad"}}})", "sdk.script.purchaseFailure"},
        {R"({"sdk": {"script": {"adsByKind": {"rewarded": "sometimes"}}}})", "sdk.script.adsByKind.rewarded"},
        {R"({"sdk": {"timing": {"loadSeconds": -1}}})", "sdk.timing.loadSeconds"},
        {R"({"sdk": {"timing": {"rewardAfterSeconds": 9}}})", "sdk.timing.rewardAfterSeconds"},
        {R"({"sdk": {"store": {"catalogue": [{"id": "a", "price": "0,99", "currency": "EUR"}]}}})",
         "sdk.store.catalogue.0.price"},
        {R"({"sdk": {"store": {"catalogue": [{"id": "a", "currency": "EUR"}]}}})", "sdk.store.catalogue.0.price"},
        {R"({"sdk": {"store": {"catalogue": ["a"]}}})", "sdk.store.catalogue.0"},
        {R"({"sdk": {"adNetwork": {"adapters": ["a", 2]}}})", "sdk.adNetwork.adapters.1"},
        {R"({"sdk": {"remoteConfig": {"fetchLimit": 4611686018427387904}}})", "sdk.remoteConfig.fetchLimit"},
        {R"({"sdk": {"remoteConfig": {"fetchLimit": 0}}})", "sdk.remoteConfig.fetchLimit"},
        {R"({"sdk": {"revenue": {"networkMicros": {"banner": -1}}}})", "sdk.revenue.networkMicros.banner"},
        {R"({"sdk": {"remoteConfig": {"fetchLimit": 4294967301}}})", "sdk.remoteConfig.fetchLimit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto settings = engine::Settings::fromText(c.json, "bad.json");
        try {
            SdkSettings::read(settings);
            // Reached only if read() did not throw. An exception of another type is not caught
            // below and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const engine::SettingsError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

} // namespace
