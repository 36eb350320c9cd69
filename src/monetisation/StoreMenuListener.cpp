/*
 * Runs the coin store: its two tabs, its prices, its pack and ad buttons and its way back. Prices
 * are written on the first frame and again once the purchaser is ready. The pack buttons share
 * buy(), which takes product and coin count from one table and leaves a callback that does not
 * depend on the open store. The ad buttons hand the reward hub the function that pays. Going back
 * frees the header's store button and makes sure that some menu remains.
 */
#include "monetisation/StoreMenuListener.hpp"

#include <array>
#include <string>
#include <string_view>

#include "menus/HeaderMenuListener.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/CoinsAlert.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/Purchaser.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

constexpr const char* kMainMenuPath = "Menus/MainMenu";

// coins is only the number shown in the alert; the payment itself comes from the purchaser's
// product table, so the two amounts must agree.
struct Pack {
    Purchaser::Consumable position;
    int coins;
};

// Pack i, at position i of the consumable list. The success operations are numbered 0, 1, 2, 3
// and 5: the 2000 pack's is the fifth one.
constexpr std::array<Pack, StoreMenuListener::kPacks> kPackTable{{
    {Purchaser::Consumable::Coins500, 500},
    {Purchaser::Consumable::Coins1000, 1000},
    {Purchaser::Consumable::Coins1200, 1200},
    {Purchaser::Consumable::Coins1800, 1800},
    {Purchaser::Consumable::Coins2000, 2000},
}};

// Accepts an empty handle, so a store built without one of the tabs still works.
void setActive(const Handle<Object>& o, bool on) {
    if (o) o->setActive(on);
}

bool isScreen(const Object& o) {
    const std::string& path = o.templatePath();
    // rfind with start position 0 can match only at the beginning, which makes it a prefix test.
    // "SubMenus/StoreMenu" fails the first test, since "Menus/" stands further in, and passes the
    // second.
    return path.rfind("Menus/", 0) == 0 || path.rfind("SubMenus/", 0) == 0;
}

int layerOf(const Object& o) {
    const auto canvas = o.get<engine::Canvas>();
    // An object without a canvas of its own counts as layer 0.
    return canvas ? canvas->sortOrder : 0;
}

// A screen below `layer` that stays open: one that is going this frame does not count.
bool screenBelow(const Object& o, const Object& self, int layer) {
    // Returning here skips the whole subtree, so nothing inside the store itself can count as a
    // screen beneath it.
    if (&o == &self || !o.isAlive() || o.isDestroyPending()) return false;
    // The layer must be strictly lower: with a store on layer 50, a menu on 49 counts and another
    // on 50 does not.
    if (isScreen(o) && o.activeInHierarchy() && layerOf(o) < layer) return true;
    // An object that is no screen is still searched, so a menu placed under a plain holder is
    // found too.
    for (const auto& child : o.children())
        if (child && screenBelow(*child, self, layer)) return true;
    return false;
}

} // namespace

void StoreMenuListener::onWake() { share = selfAs<StoreMenuListener>(); }

void StoreMenuListener::onFirstFrame() { LocalisePrices(); }

// A store opened before the purchaser was ready would offer "BUY" for the whole visit.
void StoreMenuListener::onFrame() {
    // Once prices came from a ready purchaser, the check on every frame ends here.
    if (pricesFromStore_) return;
    if (const auto purchaser = Purchaser::Instance; purchaser && purchaser->IsInitialized()) LocalisePrices();
}

void StoreMenuListener::LocalisePrices() {
    const auto purchaser = Purchaser::Instance;
    // Taken anew on each call: a purchaser that exists but is not initialised leaves this false,
    // and onFrame tries again.
    pricesFromStore_ = purchaser && purchaser->IsInitialized();
    // priceTexts is filled from outside and may be shorter or longer than the table; both limits
    // keep the index inside each.
    for (std::size_t i = 0; i < kPackTable.size() && i < priceTexts.size(); ++i) {
        // A missing text is skipped without shifting the others, so entry 3 still shows the price
        // of the 1800 pack.
        if (!priceTexts[i]) continue;
        priceTexts[i]->text = purchaser ? purchaser->GetProductInfo(purchaser->consumableId(kPackTable[i].position))
                                        : Purchaser::kNotForSale;
    }
}

void StoreMenuListener::OnCoinsBtnClick() {
    playClickSound();
    setActive(coinsParent, true);
    setActive(EnergyParent, false);
}

void StoreMenuListener::OnEnergyBtnClick() {
    playClickSound();
    setActive(EnergyParent, true);
    setActive(coinsParent, false);
}

// pack is an index into kPackTable and is not checked, so callers must pass 0 to 4.
void StoreMenuListener::buy(int pack) {
    playClickSound();
    const auto purchaser = Purchaser::Instance;
    if (!purchaser) {
        engine::Log::warning("StoreMenuListener: there is no purchaser; the pack is not for sale");
        return;
    }
    const int coins = kPackTable[static_cast<std::size_t>(pack)].coins;
    // The callback captures the coin count by value and no pointer to the store, because the
    // purchase may finish after the store has closed.
    purchaser->BuyConsumable(kPackTable[static_cast<std::size_t>(pack)].position,
                             [coins] { coinsBought(coins, "StoreMenuListener"); });
}

void StoreMenuListener::BuyCoins500() { buy(0); }
void StoreMenuListener::BuyCoins1000() { buy(1); }
void StoreMenuListener::BuyCoins1200() { buy(2); }
void StoreMenuListener::BuyCoins1800() { buy(3); }
void StoreMenuListener::BuyCoins2000() { buy(4); }

// Adds no coins: it only shows the new balance and the alert, so it belongs after the payment.
void StoreMenuListener::coinsBought(int coins, const char* who) {
    HeaderMenuListener::refreshCoins();
    showCoinsAlert(coins, who);
}

// The operations numbered by pack repeat what the callback in buy() does, for callers that go by
// name; buy() does not pass through them.
void StoreMenuListener::onSuccessPurchaseCoins0() { coinsBought(kPackTable[0].coins, "onSuccessPurchaseCoins0"); }
void StoreMenuListener::onSuccessPurchaseCoins1() { coinsBought(kPackTable[1].coins, "onSuccessPurchaseCoins1"); }
void StoreMenuListener::onSuccessPurchaseCoins2() { coinsBought(kPackTable[2].coins, "onSuccessPurchaseCoins2"); }
void StoreMenuListener::onSuccessPurchaseCoins3() { coinsBought(kPackTable[3].coins, "onSuccessPurchaseCoins3"); }
void StoreMenuListener::onSuccessPurchaseCoins5() { coinsBought(kPackTable[4].coins, "onSuccessPurchaseCoins5"); }

// The alert that follows the ad is a coin alert, not a belt alert.
void StoreMenuListener::OnAdClick() {
    playClickSound();
    // Cleared before the request, so the flag is already right when the hub pays.
    GameConstants::EpisodeMenu = false;
    PluginCallBacksManager::RequestReward(&PluginCallBacksManager::GetFreeCoins);
}

// Differs from OnAdClick only in the payout function given to the hub.
void StoreMenuListener::OnAdClick2() {
    playClickSound();
    GameConstants::EpisodeMenu = false;
    PluginCallBacksManager::RequestReward(&PluginCallBacksManager::WatchAdToGetCoins1);
}

bool StoreMenuListener::screenBeneath() const {
    // Compares from the root, since the listener may sit deeper in the tree while the screen's
    // canvas is looked up on the root.
    const Object& self = *object().root();
    const int layer = layerOf(self);
    for (const auto& root : engine().roots())
        if (root && screenBelow(*root, self, layer)) return true;
    return false;
}

// The main menu's store button closes the main menu: without it the player would be left on the
// bare header, with nothing to tap but the store button again.
void StoreMenuListener::OnBack() {
    playBackSound();
    if (const auto header = HeaderMenuListener::Share; header && header->plusBtn)
        if (const auto plus = header->plusBtn->get<engine::Button>()) plus->interactable = true;
    // Has to be read before destroy(), while the store's root and its layer can still be relied
    // on.
    const bool nothingBeneath = !screenBeneath();
    object().root()->destroy();
    // spawn is tried only when nothing lies beneath; otherwise a second main menu could open over
    // the screen the player came from.
    if (nothingBeneath && !engine().spawn(kMainMenuPath))
        engine::Log::error(std::string("StoreMenuListener.OnBack: no \"") + kMainMenuPath + "\"");
}

void StoreMenuListener::remapHandles(engine::HandleRemap& r) {
    r(coinsParent);
    r(EnergyParent);
    // The whole vector is handed over, so every price text in it is covered.
    r(priceTexts);
}

void StoreMenuListener::declareOperations(engine::Operations<StoreMenuListener>& ops) {
    using S = StoreMenuListener;
    // Buttons reach these methods by the text on the left, so renaming a method must leave the
    // text alone or change its users too.
    ops.add("LocalisePrices", &S::LocalisePrices);
    ops.add("OnCoinsBtnClick", &S::OnCoinsBtnClick);
    ops.add("OnEnergyBtnClick", &S::OnEnergyBtnClick);
    ops.add("BuyCoins500", &S::BuyCoins500);
    ops.add("BuyCoins1000", &S::BuyCoins1000);
    ops.add("BuyCoins1200", &S::BuyCoins1200);
    ops.add("BuyCoins1800", &S::BuyCoins1800);
    ops.add("BuyCoins2000", &S::BuyCoins2000);
    ops.add("onSuccessPurchaseCoins0", &S::onSuccessPurchaseCoins0);
    ops.add("onSuccessPurchaseCoins1", &S::onSuccessPurchaseCoins1);
    ops.add("onSuccessPurchaseCoins2", &S::onSuccessPurchaseCoins2);
    ops.add("onSuccessPurchaseCoins3", &S::onSuccessPurchaseCoins3);
    ops.add("onSuccessPurchaseCoins5", &S::onSuccessPurchaseCoins5);
    ops.add("OnAdClick", &S::OnAdClick);
    ops.add("OnAdClick2", &S::OnAdClick2);
    ops.add("OnBack", &S::OnBack);
}

} // namespace game
