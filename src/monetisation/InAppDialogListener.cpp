/*
 * Runs the purchase dialogs and the store screen: fills in prices, starts purchases and shows
 * their results. Two tables drive it: layouts() picks the prices by the name of the owning object,
 * and the Sale constants tie each purchase button to a product and to what follows on screen. A
 * button's method passes its Sale to buy, which hands the purchaser a callback; the callback runs
 * completed, and the onSuccess operations call that same function directly. The dialog is held
 * weakly meanwhile, because it may be closed before the purchase ends.
 */
#include "monetisation/InAppDialogListener.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/HeaderMenuListener.hpp"
#include "menus/MainMenuListener.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/CoinsAlert.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/PurchaseGrants.hpp"
#include "monetisation/Purchaser.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using List = PurchaseGrants::List;

constexpr const char* kMainMenuPath = "Menus/MainMenu";
constexpr const char* kAdsRemoved = "You've Successfully Remove Ads";
constexpr const char* kFightersBought = "You've Successfully Purchased Characters";
constexpr const char* kLevelsBought = "You've Successfully Unlocked Levels";
constexpr const char* kModesBought = "You've Successfully Unlocked All Modes";
constexpr const char* kEverythingBought = "You've Successfully Unlocked Everything";

// The position has a meaning only together with its list: the same number stands for different
// products in the two lists.
struct Product {
    List list;
    std::size_t position;
};

// The enum's value serves as the position, and storeId casts it back, so the list set here must
// match the enum that the value came from.
constexpr Product nc(Purchaser::NonConsumable p) { return {List::NonConsumable, static_cast<std::size_t>(p)}; }
constexpr Product c(Purchaser::Consumable p) { return {List::Consumable, static_cast<std::size_t>(p)}; }

// The prices a dialog shows, by the name of the object its listener sits on.
struct Layout {
    // Compared exactly, spelling and spaces included. Renaming the object in its template leaves
    // the dialog without prices, and no error is logged.
    std::string_view objectName;
    const char* log;
    std::vector<Product> prices;     // priceTexts, in order
    std::optional<Product> doubled;  // discountPrice
};

using NC = Purchaser::NonConsumable;

// Built once on the first call and never changed, so the pointers layoutNamed returns into it stay
// valid for the run.
const std::vector<Layout>& layouts() {
    static const std::vector<Layout> kLayouts{
        {"CharacterListner", "CharacterUnlockPopup   ", {nc(NC::AllFighters)}, nc(NC::AllFighters)},
        {"RemoveAdListner", "RemoveAdsPopup ", {nc(NC::RemoveAds)}, nc(NC::RemoveAds)},
        {"Vip listner", "VIPMembershipPopup ", {nc(NC::Premium)}, nc(NC::Premium)},
        {"StoreMenuListener",
         "Store ",
         {nc(NC::RemoveAds), nc(NC::AllFighters), nc(NC::AllLevels), nc(NC::AllModes), c(Purchaser::Consumable::Coins10000),
          nc(NC::Premium)},
         std::nullopt},
    };
    return kLayouts;
}

// Gives null for a name not in the table; callers then leave the price texts as they are.
const Layout* layoutNamed(std::string_view name) {
    for (const Layout& layout : layouts())
        if (layout.objectName == name) return &layout;
    return nullptr;
}

// Picks the purchaser's list by p.list and casts the position back to that list's enum. The result
// can be empty, so a caller that buys must check it.
std::string storeId(const Purchaser& purchaser, Product p) {
    return p.list == List::Consumable ? purchaser.consumableId(static_cast<Purchaser::Consumable>(p.position))
                                      : purchaser.nonConsumableId(static_cast<Purchaser::NonConsumable>(p.position));
}

// An unset handle is skipped, so a dialog need not have all the texts.
void setText(const Handle<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void setActive(const Handle<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// What the open player selection shows of a fighter purchase.
enum class FighterLocks {
    None,
    Popup,  // the "will be revealed" marks of 0 to 21, and the lock of every unlocked fighter
    Store,  // the "will be revealed" marks of 0 to 22
};

constexpr int kLastMarkPopup = 21;
constexpr int kLastMarkStore = 22;

// Updates the player selection behind the dialog, if there is one. Popup and Store differ in how
// many marks they hide, and Popup also goes through the locks and the buy-all button.
void showBoughtFighters(FighterLocks locks) {
    const auto selection = PlayerSelectionListner::share;
    if (locks == FighterLocks::None || !selection) return;
    const int lastMark = locks == FighterLocks::Popup ? kLastMarkPopup : kLastMarkStore;
    // Both ends are checked: Popup hides up to 22 marks and Store up to 23, but a selection with
    // 10 marks stops at index 9.
    for (int i = 0; i <= lastMark && i < static_cast<int>(selection->showLocks.size()); ++i)
        setActive(selection->showLocks[static_cast<std::size_t>(i)], false);
    if (locks != FighterLocks::Popup) return;
    // Asks the saved state for each fighter instead of hiding all locks, so it shows the purchase
    // only if the grant came first.
    for (int i = 0; i < static_cast<int>(selection->locks.size()); ++i)
        if (GameConstants::isItemUnlocked(GameConstants::key("Player", i)))
            setActive(selection->locks[static_cast<std::size_t>(i)], false);
    // Its own buy-all offer has nothing left to sell.
    setActive(selection->btnInapp, false);
}

} // namespace

// A purchase button and what its success operation shows. The product table has granted the
// product by the time the success operation runs.
struct InAppDialogListener::Sale {
    // Fixes what is bought. The fields below affect only what is shown, so changing them does not
    // change the grant.
    Product product;
    // Used in the log line and as the caller's name for the coin alert; it does not select the
    // operation to run.
    const char* successName;
    const char* notice;                                  // the purchase notice, or none
    int coins;                                           // a coin alert of that many coins, or 0
    FighterLocks fighters;
    // A pointer to a member, so that a constant can name a button without knowing which dialog
    // will be open. It is applied to the live dialog in dialogSteps.
    Handle<engine::Button> InAppDialogListener::*button;  // made non-interactable while open, or none
    // True destroys the whole dialog from its root after the purchase; false leaves it open for
    // more purchases.
    bool closes;
};

namespace {

using S = InAppDialogListener::Sale;
using D = InAppDialogListener;

// These constants must live for the whole run, because buy keeps a reference to one until the
// store answers. The variants ending in 1 leave the dialog open and switch no button off.
const S kRemoveAds{nc(NC::RemoveAds), "onSuccessPurchaseRemoveAds", kAdsRemoved, 0, FighterLocks::None, &D::removeAdsBtn, true};
const S kRemoveAds1{nc(NC::RemoveAds), "onSuccessPurchaseRemoveAds1", kAdsRemoved, 0, FighterLocks::None, nullptr, false};
const S kCharacters{nc(NC::AllFighters), "onSuccessPurchaseCharacters", kFightersBought, 0, FighterLocks::Popup,
                    &D::unlockFighterBtn, true};
// Differs from the popup's sale in more than staying open: it shows no notice and hides the Store
// set of marks.
const S kCharacters1{nc(NC::AllFighters), "onSuccessPurchaseCharacters1", nullptr, 0, FighterLocks::Store, nullptr, false};
const S kBelts{nc(NC::AllBelts), "onSuccessPurchaseBelts", nullptr, 0, FighterLocks::None, &D::unlockBeltsBtn, true};
const S kLevels{nc(NC::AllLevels), "onSuccessPurchaseLevels", kLevelsBought, 0, FighterLocks::None, nullptr, true};
const S kModes{nc(NC::AllModes), "onSuccessPurchaseModes", kModesBought, 0, FighterLocks::None, nullptr, true};
// The one sale with a coin count, so it shows the coin alert in place of a notice. The number is
// just what the alert says, "You Got 10000 Coins."; it must agree with what the grant adds.
const S kCoins10000{c(Purchaser::Consumable::Coins10000), "onSuccessPurchaseCoins6", nullptr, 10000, FighterLocks::None,
                    nullptr, false};
const S kPremium{nc(NC::Premium), "onSuccessPurchasePreiumOffer", kEverythingBought, 0, FighterLocks::None, &D::unlockAllBtn,
                 true};
const S kPremium1{nc(NC::Premium), "onSuccessPurchasePreiumOffer1", kEverythingBought, 0, FighterLocks::None, nullptr, false};

// The button is switched off before the destroy, while the dialog is sure to be there. A sale
// without a button skips that step.
void dialogSteps(InAppDialogListener& dialog, const S& sale) {
    if (sale.button)
        if (const auto& button = dialog.*sale.button) button->interactable = false;
    if (sale.closes) dialog.object().root()->destroy();
}

// The player hears of a purchase however late it comes; the dialog changes only while it is open.
void completed(const S& sale, const engine::WeakHandle<InAppDialogListener>& dialog) {
    // Comes before the dialog check, as do the fighter locks: both are independent of whether the
    // dialog still exists.
    engine::Log::info(std::string("InAppDialogListener.") + sale.successName);
    showBoughtFighters(sale.fighters);
    // Three ways to be gone: the component no longer exists, it has lost its object, or the object
    // is waiting to be destroyed. In each case the dialog is left alone and the alert and notice
    // still appear.
    if (const auto open = dialog.lock(); open && open->hasObject() && !open->object().isDestroyPending())
        dialogSteps(*open, sale);
    if (sale.coins > 0) {
        // Refreshes the header first, so the new total is asked for before the alert announces the
        // coins.
        HeaderMenuListener::refreshCoins();
        showCoinsAlert(sale.coins, std::string("InAppDialogListener.") + sale.successName);
    }
    // Still valid after the dialog was destroyed above, since sale refers to a constant and not to
    // a part of the dialog.
    if (sale.notice) PopUpDialog::ShowPurchaseNotice(sale.notice);
}

} // namespace

// Fills the texts at once, even if the purchaser is not ready; onFrame fills them again when it
// is.
void InAppDialogListener::onFirstFrame() { LocalisePrices(); }

// A dialog opened before the purchaser was ready would offer "BUY" for as long as it stays.
void InAppDialogListener::onFrame() {
    // Once the prices have been filled with an initialised purchaser, each later frame ends here.
    if (pricesFromStore_) return;
    if (const auto purchaser = Purchaser::Instance; purchaser && purchaser->IsInitialized()) fillPrices();
}

// Logs and then fills. The refresh in onFrame calls fillPrices directly and so does not repeat
// these log lines.
void InAppDialogListener::LocalisePrices() {
    engine::Log::info(object().name());
    if (const Layout* layout = layoutNamed(object().name())) engine::Log::info(layout->log);
    fillPrices();
}

void InAppDialogListener::fillPrices() {
    const auto purchaser = Purchaser::Instance;
    // Set before the layout is looked up, so an object that has no layout also stops checking once
    // the purchaser is ready.
    pricesFromStore_ = purchaser && purchaser->IsInitialized();
    const Layout* layout = layoutNamed(object().name());
    if (!layout) return;
    const auto priceOf = [&](Product p, bool twice) -> std::string {
        // Without a purchaser there are no store ids to ask for, so each text gets the fixed
        // not-for-sale wording.
        if (!purchaser) return Purchaser::kNotForSale;
        const std::string id = storeId(*purchaser, p);
        return twice ? purchaser->GetProductInfoDiscount(id) : purchaser->GetProductInfo(id);
    };
    // Prices and texts pair up by index and the shorter list ends the loop: the store's six prices
    // with four texts fill the first four, and a seventh text would keep what it had.
    for (std::size_t i = 0; i < layout->prices.size() && i < priceTexts.size(); ++i)
        setText(priceTexts[i], priceOf(layout->prices[i], false));
    // The same product can appear here and in prices, as in the three popups; this text gets the
    // purchaser's discount wording for it. The store has none.
    if (layout->doubled) setText(discountPrice, priceOf(*layout->doubled, true));
}

// ---------------------------------------------------------------- purchases

void InAppDialogListener::buy(const Sale& sale) {
    // The click is heard even when the purchase cannot start.
    playClickSound();
    const auto purchaser = Purchaser::Instance;
    if (!purchaser) {
        engine::Log::warning("InAppDialogListener: there is no purchaser; nothing is for sale");
        return;
    }
    const std::string id = storeId(*purchaser, sale.product);
    if (id.empty()) return;  // logged: the list is too short
    // Weak, so that a purchase still waiting for the store does not keep a closed dialog alive.
    const engine::WeakHandle<InAppDialogListener> self(selfAs<InAppDialogListener>());
    // The lambda holds sale by reference and may run much later, so buy must be given one of the
    // constants above, never a temporary.
    purchaser->BuyProductID(id, [&sale, self] { completed(sale, self); });
}

void InAppDialogListener::RemoveAds() { buy(kRemoveAds); }
void InAppDialogListener::RemoveAds1() { buy(kRemoveAds1); }
void InAppDialogListener::BuyAllCharacter() { buy(kCharacters); }
void InAppDialogListener::BuyAllCharacter1() { buy(kCharacters1); }
void InAppDialogListener::UnlockAllBelts() { buy(kBelts); }
void InAppDialogListener::UnlockAllLevels() { buy(kLevels); }
void InAppDialogListener::UnlockAllModes() { buy(kModes); }
void InAppDialogListener::BuyCoins10000() { buy(kCoins10000); }
void InAppDialogListener::UnlockPreiumOffer() { buy(kPremium); }
void InAppDialogListener::UnlockPreiumOffer1() { buy(kPremium1); }

// Called by name (a test, the driver), they show what the purchase shows; they grant nothing.
void InAppDialogListener::onSuccessPurchaseRemoveAds() { completed(kRemoveAds, selfAs<InAppDialogListener>()); }
void InAppDialogListener::onSuccessPurchaseRemoveAds1() { completed(kRemoveAds1, selfAs<InAppDialogListener>()); }
void InAppDialogListener::onSuccessPurchaseCharacters() { completed(kCharacters, selfAs<InAppDialogListener>()); }
void InAppDialogListener::onSuccessPurchaseCharacters1() { completed(kCharacters1, selfAs<InAppDialogListener>()); }
void InAppDialogListener::onSuccessPurchaseBelts() { completed(kBelts, selfAs<InAppDialogListener>()); }
void InAppDialogListener::onSuccessPurchaseLevels() { completed(kLevels, selfAs<InAppDialogListener>()); }
void InAppDialogListener::onSuccessPurchaseModes() { completed(kModes, selfAs<InAppDialogListener>()); }
// The operation's name says 6, but it shows the sale of 10000 coins, the same one BuyCoins10000
// starts.
void InAppDialogListener::onSuccessPurchaseCoins6() { completed(kCoins10000, selfAs<InAppDialogListener>()); }
void InAppDialogListener::onSuccessPurchasePreiumOffer() { completed(kPremium, selfAs<InAppDialogListener>()); }
void InAppDialogListener::onSuccessPurchasePreiumOffer1() { completed(kPremium1, selfAs<InAppDialogListener>()); }

// ---------------------------------------------------------------- leaving

void InAppDialogListener::closeDialog() {
    playBackSound();
    object().root()->destroy();
}

void InAppDialogListener::GoBack() { closeDialog(); }
void InAppDialogListener::BackHome() { closeDialog(); }
void InAppDialogListener::CloseDialog() { closeDialog(); }

// A second main menu over the first would answer every tap twice.
void InAppDialogListener::BackToMainMenu() {
    const auto menu = MainMenuListener::Share;
    // A menu already waiting to be destroyed does not count as open; otherwise the player would be
    // left with no menu once it had gone.
    const bool menuOpen = menu && menu->hasObject() && !menu->object().isDestroyPending();
    if (!menuOpen && !engine().spawn(kMainMenuPath))
        engine::Log::error(std::string("InAppDialogListener.BackToMainMenu: no \"") + kMainMenuPath + "\"");
    // Closes even when the menu could not be spawned; that failure has been logged by then.
    closeDialog();
}

void InAppDialogListener::remapHandles(engine::HandleRemap& r) {
    r(removeAdsBtn);
    r(unlockFighterBtn);
    r(unlockBeltsBtn);
    r(unlockAllBtn);
    r(panelParent);
    r(buttonParent);
    r(panels);
    r(discountPrice);
    r(priceTexts);
}

void InAppDialogListener::declareOperations(engine::Operations<InAppDialogListener>& ops) {
    using L = InAppDialogListener;
    // The strings are what callers by name use, odd spellings included. Renaming a method here
    // does not rename its string, and changing a string breaks those callers without a compile
    // error.
    ops.add("LocalisePrices", &L::LocalisePrices);
    ops.add("RemoveAds", &L::RemoveAds);
    ops.add("RemoveAds1", &L::RemoveAds1);
    ops.add("BuyAllCharacter", &L::BuyAllCharacter);
    ops.add("BuyAllCharacter1", &L::BuyAllCharacter1);
    ops.add("UnlockAllBelts", &L::UnlockAllBelts);
    ops.add("UnlockAllLevels", &L::UnlockAllLevels);
    ops.add("UnlockAllModes", &L::UnlockAllModes);
    ops.add("BuyCoins10000", &L::BuyCoins10000);
    ops.add("UnlockPreiumOffer", &L::UnlockPreiumOffer);
    ops.add("UnlockPreiumOffer1", &L::UnlockPreiumOffer1);
    ops.add("onSuccessPurchaseRemoveAds", &L::onSuccessPurchaseRemoveAds);
    ops.add("onSuccessPurchaseRemoveAds1", &L::onSuccessPurchaseRemoveAds1);
    ops.add("onSuccessPurchaseCharacters", &L::onSuccessPurchaseCharacters);
    ops.add("onSuccessPurchaseCharacters1", &L::onSuccessPurchaseCharacters1);
    ops.add("onSuccessPurchaseBelts", &L::onSuccessPurchaseBelts);
    ops.add("onSuccessPurchaseLevels", &L::onSuccessPurchaseLevels);
    ops.add("onSuccessPurchaseModes", &L::onSuccessPurchaseModes);
    ops.add("onSuccessPurchaseCoins6", &L::onSuccessPurchaseCoins6);
    ops.add("onSuccessPurchasePreiumOffer", &L::onSuccessPurchasePreiumOffer);
    ops.add("onSuccessPurchasePreiumOffer1", &L::onSuccessPurchasePreiumOffer1);
    ops.add("GoBack", &L::GoBack);
    ops.add("BackHome", &L::BackHome);
    ops.add("CloseDialog", &L::CloseDialog);
    ops.add("BackToMainMenu", &L::BackToMainMenu);
}

} // namespace game
