// The prices of the coin store and the offer dialogs: what each dialog shows by the name of its
// listener's object, and "BUY" until the purchaser is ready.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "monetisation/InAppDialogListener.hpp"
#include "monetisation/MonetisationTemplates.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/Purchaser.hpp"
#include "monetisation/StoreMenuListener.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Text.hpp"

namespace {

using game::InAppDialogListener;
using game::Purchaser;
using game::StoreMenuListener;
using monetisation_test::World;

// Every product at its own price, so a price in the wrong place shows.
nlohmann::json shopSettings() {
    // Adds the products to the store catalogue of the base settings. The ids must match the ones
    // Shop gives the purchaser.
    auto settings = monetisation_test::baseSettings();
    const std::vector<std::pair<const char*, const char*>> prices{
        {"c0", "0.19"}, {"c1", "0.11"}, {"c2", "0.12"}, {"c3", "0.13"}, {"c4", "0.14"}, {"c5", "6.66"},
        {"nc0", "1.11"}, {"nc1", "2.22"}, {"nc2", "7.77"}, {"nc3", "2.99"}, {"nc4", "4.44"}, {"nc5", "5.55"}, {"nc6", "8.88"}};
    for (const auto& [id, price] : prices)
        settings["sdk"]["store"]["catalogue"].push_back({{"id", id}, {"price", price}, {"currency", "USD"}});
    return settings;
}

// A world with the dialog templates registered and a purchaser set up but not yet ready. A test
// picks the moment of readiness by calling storeUp, so it can open a dialog before or after it.
struct Shop {
    Shop() : w(std::make_unique<World>(shopSettings())) {
        game::registerMonetisationTemplates(w->eng());
        auto holder = w->eng().createObject("Purchaser");
        // The object stays inactive while the ids are filled in, so the purchaser does not start
        // with empty lists.
        holder->setActive(false);
        purchaser = holder->add<Purchaser>();
        purchaser->AndroidInAppIds_Consumable = {"c0", "c1", "c2", "c3", "c4", "c5"};
        purchaser->AndroidInAppIds_NonConsumable = {"nc0", "nc1", "nc2", "nc3", "nc4", "nc5", "nc6"};
        holder->setActive(true);
    }
    void storeUp() { w->eng().advance(1.0); }

    std::unique_ptr<World> w;
    engine::Handle<Purchaser> purchaser;
};

// A dead or unset label reads as "(none)", so a missing text shows up as a failed comparison and
// is not dereferenced.
std::vector<std::string> texts(const std::vector<engine::Handle<engine::Text>>& labels) {
    std::vector<std::string> out;
    for (const auto& label : labels) out.push_back(label ? label->text : "(none)");
    return out;
}

// Both dialogs are opened before the store is up, so the same labels are seen first with the
// placeholder and then with the prices.
TEST(ShopPrices, EveryPriceReadsBuyUntilThePurchaserIsReadyAndThenTheStoresPrice) {
    Shop shop;
    const auto store = shop.w->eng().spawn(StoreMenuListener::kTemplatePath);
    const auto vip = shop.w->eng().spawn(InAppDialogListener::kVipPath);
    ASSERT_TRUE(store && vip);
    shop.w->eng().step();
    const auto coins = store->get<StoreMenuListener>();
    const auto offer = vip->getInChildren<InAppDialogListener>();
    ASSERT_TRUE(coins && offer);
    // The comparison covers the length too: the coin store must have exactly five price labels and
    // the VIP offer one.
    EXPECT_EQ(texts(coins->priceTexts), std::vector<std::string>(5, "BUY"));
    EXPECT_EQ(texts(offer->priceTexts), std::vector<std::string>{"BUY"});
    EXPECT_EQ(offer->discountPrice->text, "BUY");

    // Still open when the store comes up: the prices follow without reopening.
    shop.storeUp();
    // The labels follow the order of the consumable ids, c0 to c4.
    EXPECT_EQ(texts(coins->priceTexts), (std::vector<std::string>{"0.19 USD", "0.11 USD", "0.12 USD", "0.13 USD", "0.14 USD"}));
    EXPECT_EQ(texts(offer->priceTexts), std::vector<std::string>{"2.99 USD"});
    // The struck price is worked out from the real one, not looked up: twice 2.99 is 5.98.
    EXPECT_EQ(offer->discountPrice->text, "5.98 USD");
}

// One row: an object name, and the texts a dialog on that object must show once the store is
// ready.
struct LayoutCase {
    const char* objectName;
    std::vector<std::string> prices;  // the six price texts after the first frame
    const char* doubled;
    const char* logged;  // after the object's name; empty: nothing more
};

class ShopLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ShopLayout, TheListenersObjectNameSaysWhichPricesTheDialogShows) {
    const LayoutCase& c = GetParam();
    Shop shop;
    shop.storeUp();
    auto holder = shop.w->eng().createObject(c.objectName);
    // Kept inactive until every label is attached, so the listener finds them all when it starts.
    holder->setActive(false);
    const auto dialog = holder->add<InAppDialogListener>();
    for (int i = 0; i < 6; ++i) {
        auto text = holder->addChild("Price" + std::to_string(i))->add<engine::Text>();
        // The dash marks a label the listener has not written to, which tells "left alone" from
        // "BUY" or a price.
        text->text = "-";
        dialog->priceTexts.push_back(text);
    }
    dialog->discountPrice = holder->addChild("Doubled")->add<engine::Text>();
    dialog->discountPrice->text = "-";
    // Capturing begins before the object is activated, because the listener logs its name as it
    // starts up.
    engine::LogCapture log;
    holder->setActive(true);
    shop.w->eng().step();

    EXPECT_EQ(texts(dialog->priceTexts), c.prices);
    EXPECT_EQ(dialog->discountPrice->text, c.doubled);
    EXPECT_TRUE(log.contains(c.objectName));
    if (*c.logged) EXPECT_TRUE(log.contains(c.logged));
}

// The three offers fill the first label with one product and the last with twice its price, as
// 2.22 gives 4.44. StoreMenuListener fills six labels from nc0, nc1, nc4, nc5, c5 and nc3, in that
// order, and leaves the doubled one alone. The plain "Store" row shows that part of a known name
// is not enough: no label changes.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopLayout,
    ::testing::Values(
        LayoutCase{"CharacterListner", {"2.22 USD", "-", "-", "-", "-", "-"}, "4.44 USD", "CharacterUnlockPopup   "},
        LayoutCase{"RemoveAdListner", {"1.11 USD", "-", "-", "-", "-", "-"}, "2.22 USD", "RemoveAdsPopup "},
        LayoutCase{"Vip listner", {"2.99 USD", "-", "-", "-", "-", "-"}, "5.98 USD", "VIPMembershipPopup "},
        LayoutCase{"StoreMenuListener",
                   {"1.11 USD", "2.22 USD", "4.44 USD", "5.55 USD", "6.66 USD", "2.99 USD"},
                   "-",
                   "Store "},
        LayoutCase{"Store", {"-", "-", "-", "-", "-", "-"}, "-", ""}),
    [](const auto& info) {
        std::string name = info.param.objectName;
        // Test names cannot hold spaces, so "Vip listner" becomes "Viplistner".
        std::erase(name, ' ');
        return name;
    });

} // namespace
