/*
 * Builds the object trees of the ad and purchase screens and registers each builder under the path
 * by which its screen is spawned. A builder sets the root's layer, adds the listener component,
 * creates images, texts and buttons, and hands the listener the handles it works with. Buttons
 * name the listener's operation as a string, so the spelling must match what that listener
 * declares. Price texts start as Purchaser::kNotForSale, and their handles are kept in the
 * listener. The layers decide what covers what: shop at 90, ad break at 100, notices at 120,
 * overlays at 130.
 */
#include "monetisation/MonetisationTemplates.hpp"

#include "monetisation/FindAdsPluginFolder.hpp"
#include "monetisation/InAppDialogListener.hpp"
#include "monetisation/IOSRateMenuSupportManager.hpp"
#include "monetisation/InAppLoadingMenu.hpp"
#include "monetisation/Purchaser.hpp"
#include "monetisation/InappALertDialogListener.hpp"
#include "monetisation/NativeAndroidRateDialogListener.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/RateUsMenuListener.hpp"
#include "monetisation/RewardLoadingMenuListiner.hpp"
#include "monetisation/SliderScript.hpp"
#include "monetisation/StoreMenuListener.hpp"
#include "monetisation/TestingAds.hpp"
#include "monetisation/interstitalad.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::caption;
using engine::dimmer;
using engine::image;
using engine::label;
using engine::Object;
using engine::screenRoot;
using engine::Vec2;

constexpr int kAdBreakLayer = 100;  // above every menu and the fight
constexpr int kNoticeLayer = 120;   // above the ad break
constexpr int kOverlayLayer = 130;  // above the notices: nothing is tapped while it waits
constexpr Vec2 kButtonSize{360, 110};

// No button leads out of this screen, so closing it falls to interstitalad or to whoever spawned
// it.
void adBreak(Object& root) {
    screenRoot(root, kAdBreakLayer);
    root.add<interstitalad>();
    dimmer(root, 0.8f);
    label(root, "LoadingText", {0.5f, 0.5f}, {800, 120}, "Loading Ad...");
}

// Shared by both notices, which differ in their text alone. The text hangs under the panel, and
// the dialog keeps its handle in PopupText, so the wording stays within reach after the screen is
// built. Unlike the other notice-layer screens it has neither a dimmer nor a button.
void notice(Object& root, const char* text) {
    screenRoot(root, kNoticeLayer);
    auto dialog = root.add<PopUpDialog>();
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {900, 220}, "popup_panel")->object();
    dialog->PopupText = label(panel, "PopupText", {0.5f, 0.5f}, {860, 200}, text);
}

void rewardLoadingMenu(Object& root) {
    screenRoot(root, kOverlayLayer);
    root.add<RewardLoadingMenuListiner>();
    dimmer(root, 0.8f);
    label(root, "LoadingText", {0.5f, 0.5f}, {900, 120}, "Loading Video...");
}

void inappAlert(Object& root) {
    screenRoot(root, kNoticeLayer);
    root.add<InappALertDialogListener>();
    dimmer(root, 0.6f);
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {1000, 420}, "popup_panel")->object();
    label(panel, "Message", {0.5f, 0.6f}, {940, 200}, "Purchase in progress");
}

// The buttons hang under the panel while the listener sits on the root; the handle returned by add
// ties them together, so the listener has to exist before the buttons are made.
void rateUsMenu(Object& root) {
    screenRoot(root, kNoticeLayer);
    auto listener = root.add<RateUsMenuListener>();
    dimmer(root, 0.6f);
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {1100, 560}, "popup_panel")->object();
    label(panel, "Message", {0.5f, 0.72f}, {1000, 200}, "Enjoying the dojo? Rate us!");
    caption(engine::button(panel, "RateNowButton", {0.3f, 0.22f}, kButtonSize, "button", listener, "RateNowButtonClicked"),
            "RATE NOW");
    caption(engine::button(panel, "LaterButton", {0.7f, 0.22f}, kButtonSize, "button", listener, "LaterButtonClicked"),
            "LATER");
}

// The bar runs from -289 to 289 in the needle's own space; the template sweeps it about once a second.
void multiplierNeedle(Object& root) {
    screenRoot(root, kNoticeLayer);
    auto needle = root.add<SliderScript>();
    // The bar's width, the two end points and the speed belong together: from -289 to 289 is 578
    // units, and at 578 units a second one sweep takes one second. A wider bar needs all of them
    // changed.
    auto& bar = image(root, "Bar", {0.5f, 0.55f}, {578, 60}, "multiplier_bar")->object();
    auto tip = image(bar, "SliderTip", {0.5f, 0.5f}, {24, 90}, "multiplier_needle")->objectHandle();
    // The needle starts on OriginPoint, so its first sweep covers the whole bar.
    tip->setLocalPosition({-289.f, 0.f, 0.f});
    needle->sliderTip = tip;
    needle->OriginPoint = {-289.f, 0.f};
    needle->DestinationPoint = {289.f, 0.f};
    needle->Speed = 578.f;
    needle->rewardedCoins = label(root, "RewardedCoins", {0.5f, 0.4f}, {300, 80}, "0");
    // No operation is tied to this button here, unlike the stop button below; SliderScript gets
    // its handle instead.
    needle->ClaimButton = engine::button(root, "ClaimButton", {0.7f, 0.2f}, kButtonSize, "button");
    caption(needle->ClaimButton, "CLAIM");
    caption(engine::button(root, "StopButton", {0.3f, 0.2f}, kButtonSize, "button", needle, "ButtonClicked"), "STOP");
}

void inAppLoadingMenu(Object& root) {
    screenRoot(root, kOverlayLayer);
    root.add<InAppLoadingMenu>();
    dimmer(root, 0.8f);
    label(root, "LoadingText", {0.5f, 0.5f}, {900, 120}, "Please wait...");
}

// Five stars in a row, named "1" to "5": each passes its own object, whose name is its number.
void nativeRateDialog(Object& root) {
    screenRoot(root, kNoticeLayer);
    auto dialog = root.add<NativeAndroidRateDialogListener>();
    dimmer(root, 0.6f);
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {1100, 700}, "popup_panel")->object();
    // Set before the stars are made, because each star button takes passiveStar as its first
    // sprite.
    dialog->passiveStar = "star_passive";
    dialog->activeStar = "star_active";
    dialog->title = label(panel, "Title", {0.5f, 0.85f}, {1000, 120});
    auto row = engine::widget(panel, "Stars", {0.5f, 0.6f}, {900, 160});
    for (int n = 1; n <= 5; ++n) {
        // Star 1 lands at 0.1, star 3 in the middle at 0.5 and star 5 at 0.9. In a row 900 wide
        // that is a step of 180, which leaves 30 between stars of 150.
        const float x = 0.1f + 0.2f * static_cast<float>(n - 1);
        auto star = engine::button(*row, std::to_string(n), {x, 0.5f}, {150, 150}, dialog->passiveStar);
        // starsClicked receives the star's own object and reads the rating from its name, so a
        // star renamed to something other than a number is ignored.
        star->addClick(dialog, "starsClicked", star->objectHandle());
        // The list has to stay in rating order: starsClicked lights the first entries up to the
        // chosen number, so stars[0] must be the star named "1".
        dialog->stars.push_back(star->object().template get<engine::Image>());
    }
    auto final = engine::widget(panel, "FinalPanel", {0.5f, 0.4f}, {1000, 100});
    label(*final, "Message", {0.5f, 0.5f}, {1000, 100}, "Thank you! Please rate us in the store");
    // Hidden at first; starsClicked shows it once the rating reaches kStoreRating.
    final->setActive(false);
    dialog->finalPanel = final;
    dialog->rateButton = engine::button(panel, "RateButton", {0.3f, 0.15f}, kButtonSize, "button", dialog, "rateInStoreClicked");
    caption(dialog->rateButton, "RATE");
    dialog->exitButton = engine::button(panel, "LaterButton", {0.7f, 0.15f}, kButtonSize, "button", dialog, "laterBtnClicked");
    caption(dialog->exitButton, "LATER");
}

void iosRateMenu(Object& root) {
    screenRoot(root, kNoticeLayer);
    auto panel = root.add<IOSRateMenuSupportManager>();
    dimmer(root, 0.6f);
    panel->txt_Loading = label(root, "LoadingText", {0.5f, 0.55f}, {800, 120}, "Loading...");
    panel->txt_Ok = label(root, "OkText", {0.5f, 0.55f}, {800, 120}, "OK");
    caption(engine::button(root, "OkButton", {0.5f, 0.3f}, kButtonSize, "button", panel, "okButtonCLicked"), "OK");
}

// One button per entry, in rows; the text field under them shows the latest log line.
void testingAds(Object& root) {
    // Each string is used three times: as the button's object name, as the TestingAds operation it
    // calls and as its caption. A misspelt entry still gives a button, but one that names no
    // declared operation.
    static constexpr const char* kButtons[] = {
        "showBannerad",       "hideBannerad",          "showMrecBannerad",           "hideMrecBannerad",
        "showAdNetworkBannerad", "hideAdNetworkBannerad", "showMrecAdNetworkBannerad", "hideMrecAdNetworkBannerad",
        "showIntersititial",  "showRewarded",          "showIntersititialAdNetwork", "showRewardedAdNetwork",
        "showStaticAdNetwork", "showRewardedIntersititialAdNetwork", "CheckAndShowRewardedAd",
    };
    screenRoot(root, kNoticeLayer);
    root.add<FindAdsPluginFolder>();
    auto panel = root.add<TestingAds>();
    dimmer(root, 0.8f);
    int slot = 0;
    for (const char* operation : kButtons) {
        // Four columns, with a new row after every fourth entry. The last of the 15 entries has
        // slot 14: column 2 and row 3, so x is 0.625 and y is 0.54, still above the log text at
        // 0.2.
        const float x = 0.125f + 0.25f * static_cast<float>(slot % 4);
        const float y = 0.9f - 0.12f * static_cast<float>(slot / 4);
        caption(engine::button(root, operation, {x, y}, {440, 90}, "button", panel, operation), operation);
        ++slot;
    }
    panel->debugText = label(root, "DebugText", {0.5f, 0.2f}, {1800, 260});
}

// ---------------------------------------------------------------- the coin store and the offers

// With the dialogs: over the screen or dialog that sent the player here, and under the coin alert
// and the notice that a purchase opens (same layer, created later, drawn on top).
constexpr int kShopLayer = 90;
constexpr Vec2 kCloseSize{90, 90};

// The amount is display text only. What a purchase pays is decided behind the operation, so a
// changed pack size has to be changed in both places.
struct CoinPackCard {
    const char* operation;
    const char* amount;
};

// Five packs in a row, each with its price on its buy button.
void coinPackRow(Object& tab, const engine::Handle<StoreMenuListener>& store) {
    // The array's size is the listener's kPacks. More cards than that do not compile, while a
    // larger kPacks would leave entries with null strings at the end, so the two have to grow
    // together.
    constexpr CoinPackCard kCards[StoreMenuListener::kPacks] = {
        {"BuyCoins500", "500"}, {"BuyCoins1000", "1000"}, {"BuyCoins1200", "1200"},
        {"BuyCoins1800", "1800"}, {"BuyCoins2000", "2000"},
    };
    for (int i = 0; i < StoreMenuListener::kPacks; ++i) {
        const CoinPackCard& card = kCards[i];
        // The packs stand at 0.1, 0.3, 0.5, 0.7 and 0.9. In a page 1560 wide that is a step of
        // 312, which leaves 42 between cards of 270.
        const float x = 0.1f + 0.2f * static_cast<float>(i);
        auto& pack = image(tab, "Pack" + std::to_string(i), {x, 0.62f}, {270, 400}, "pack_card")->object();
        image(pack, "CoinPile", {0.5f, 0.68f}, {150, 150}, "coin_pile" + std::to_string(i));
        label(pack, "Amount", {0.5f, 0.4f}, {250, 60}, card.amount, 44);
        label(pack, "Unit", {0.5f, 0.3f}, {250, 40}, "COINS", 28);
        auto buy = engine::button(pack, "BuyButton", {0.5f, 0.1f}, {240, 80}, "button_buy", store, card.operation);
        // Pushed in card order, so priceTexts[i] is the price on pack i.
        store->priceTexts.push_back(caption(buy, Purchaser::kNotForSale));
    }
}

void storeMenu(Object& root) {
    screenRoot(root, kShopLayer);
    auto store = root.add<StoreMenuListener>();
    dimmer(root, 0.6f);
    // Below the header's bar: the coins stay in sight while the player buys.
    auto& panel = image(root, "Panel", {0.5f, 0.45f}, {1640, 880}, "popup_panel")->object();
    label(panel, "Title", {0.5f, 0.94f}, {600, 80}, "STORE", 56);
    caption(engine::button(panel, "CoinsTab", {0.35f, 0.84f}, {300, 80}, "tab", store, "OnCoinsBtnClick"), "COINS");
    caption(engine::button(panel, "EnergyTab", {0.65f, 0.84f}, {300, 80}, "tab", store, "OnEnergyBtnClick"), "ENERGY");
    caption(engine::button(panel, "BackButton", {0.04f, 0.93f}, kCloseSize, "button_close", store, "OnBack"), "X");

    // The coin and energy pages have the same place and size, so only one may be active at a time.
    // The coin page is the one shown when the store opens.
    auto coins = widget(panel, "Coins", {0.5f, 0.42f}, {1560, 700});
    coinPackRow(*coins, store);
    auto freeCoins = engine::button(*coins, "FreeCoinsButton", {0.3f, 0.1f}, {560, 100}, "button_video", store, "OnAdClick");
    caption(freeCoins, "WATCH AD: 50 COINS");
    auto video = engine::button(*coins, "VideoCoinsButton", {0.7f, 0.1f}, {560, 100}, "button_video", store, "OnAdClick2");
    caption(video, "6 ADS: 700 COINS");
    store->coinsParent = coins;

    auto energy = widget(panel, "Energy", {0.5f, 0.42f}, {1560, 700});
    label(*energy, "EnergyText", {0.5f, 0.55f}, {1300, 200}, "No energy to buy here: every fight in the dojo is free.", 44);
    // Matches the coin page being open at the start; both handles go to the listener, whose tab
    // operations work on the two pages.
    energy->setActive(false);
    store->EnergyParent = energy;
}

// The listener sits on a child named for what it sells; the buttons call it there.
engine::Handle<InAppDialogListener> offerListener(Object& panel, const char* listenerName) {
    return stretched(panel, listenerName)->add<InAppDialogListener>();
}

// What sets one single-product popup apart from another; offerPopup builds the rest the same way
// for all of them.
struct OneOffer {
    const char* listenerName;
    const char* title;
    const char* pitch;
    const char* operation;
    // Pointer to the listener's member that receives the buy button, for instance removeAdsBtn for
    // the no-ads popup. It lets one builder fill a different handle for each offer.
    engine::Handle<engine::Button> InAppDialogListener::*button;
};

// A popup that sells one product: its price on the buy button, the doubled price beside it.
void offerPopup(Object& root, const OneOffer& offer) {
    screenRoot(root, kShopLayer);
    dimmer(root, 0.7f);
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {1100, 720}, "popup_panel")->object();
    // Made before the buttons, because they need its handle as the target of their operations.
    const auto dialog = offerListener(panel, offer.listenerName);
    dialog->panelParent = panel.handle();
    label(panel, "Title", {0.5f, 0.86f}, {1000, 90}, offer.title, 56);
    label(panel, "Pitch", {0.5f, 0.64f}, {960, 200}, offer.pitch, 38);
    label(panel, "WasLabel", {0.5f, 0.4f}, {300, 50}, "INSTEAD OF", 26);
    dialog->discountPrice = label(panel, "DiscountPrice", {0.5f, 0.33f}, {400, 60}, Purchaser::kNotForSale, 36);
    auto buy = engine::button(panel, "BuyButton", {0.5f, 0.15f}, {420, 110}, "button_buy", dialog, offer.operation);
    dialog->priceTexts.push_back(caption(buy, Purchaser::kNotForSale));
    // Here the parent is the single buy button's own object; in the offer store it is the row that
    // holds all the cards.
    dialog->buttonParent = buy->objectHandle();
    (*dialog).*offer.button = buy;
    caption(engine::button(panel, "CloseButton", {0.95f, 0.92f}, kCloseSize, "button_close", dialog, "CloseDialog"), "X");
}

void characterUnlockPopup(Object& root) {
    offerPopup(root, {"CharacterListner", "ALL FIGHTERS", "Unlock every fighter of the dojo now.", "BuyAllCharacter",
                      &InAppDialogListener::unlockFighterBtn});
}

void removeAdsPopup(Object& root) {
    offerPopup(root, {"RemoveAdListner", "NO ADS", "Fight on without ads between your fights.", "RemoveAds",
                      &InAppDialogListener::removeAdsBtn});
}

void vipMembershipPopup(Object& root) {
    offerPopup(root, {"Vip listner", "VIP MEMBERSHIP",
                      "No ads, every fighter, every belt, every level and every mode.", "UnlockPreiumOffer",
                      &InAppDialogListener::unlockAllBtn});
}

struct OfferCard {
    const char* name;
    const char* title;
    const char* operation;
};

// Six cards, in the order of the offer store's prices; the premium card is the wide one.
void offerStore(Object& root) {
    // The order matters beyond the looks: the price texts and panels are filled in this order, so
    // moving a card also moves its index in both lists.
    constexpr OfferCard kCards[] = {
        {"RemoveAdsCard", "NO ADS", "RemoveAds1"},         {"FightersCard", "ALL FIGHTERS", "BuyAllCharacter1"},
        {"LevelsCard", "ALL LEVELS", "UnlockAllLevels"},   {"ModesCard", "ALL MODES", "UnlockAllModes"},
        {"CoinsCard", "10000 COINS", "BuyCoins10000"},     {"PremiumCard", "EVERYTHING", "UnlockPreiumOffer1"},
    };
    screenRoot(root, kShopLayer);
    dimmer(root, 0.7f);
    auto& panel = image(root, "Panel", {0.5f, 0.45f}, {1640, 880}, "popup_panel")->object();
    const auto dialog = offerListener(panel, "StoreMenuListener");
    dialog->panelParent = panel.handle();
    label(panel, "Title", {0.5f, 0.93f}, {800, 80}, "OFFERS", 56);
    auto row = widget(panel, "Cards", {0.5f, 0.45f}, {1560, 640});
    dialog->buttonParent = row;
    int slot = 0;
    for (const OfferCard& card : kCards) {
        // Runs from 0.09 for the first card to 0.91 for the sixth. In a row 1560 wide the step is
        // about 256, which leaves some 16 between cards of 240.
        const float x = 0.09f + 0.164f * static_cast<float>(slot++);
        auto& box = image(*row, card.name, {x, 0.5f}, {240, 560}, "offer_card")->object();
        label(box, "Title", {0.5f, 0.8f}, {230, 120}, card.title, 34);
        auto buy = engine::button(box, "BuyButton", {0.5f, 0.12f}, {220, 90}, "button_buy", dialog, card.operation);
        dialog->priceTexts.push_back(caption(buy, Purchaser::kNotForSale));
        // Pushed together with the price text, so one index means the same card in both lists:
        // index 4 is the coins card in panels and in priceTexts.
        dialog->panels.push_back(box.handle());
    }
    caption(engine::button(panel, "CloseButton", {0.96f, 0.93f}, kCloseSize, "button_close", dialog, "CloseDialog"), "X");
}

} // namespace

// Ties each path constant to its builder. A new screen needs a builder above and a line here; a
// path that is not registered gives spawn nothing to build, and its callers have to cope with an
// empty handle.
void registerMonetisationTemplates(engine::Engine& eng) {
    using engine::registerScreen;
    registerScreen(eng, interstitalad::kTemplatePath, adBreak);
    // The two notice paths share one builder. The lambdas capture nothing and only choose the
    // text.
    registerScreen(eng, PopUpDialog::kNoVideoPath, [](Object& root) { notice(root, "No Video Available!"); });
    registerScreen(eng, PopUpDialog::kPurchasePath, [](Object& root) { notice(root, "You've Successfully Purchased"); });
    registerScreen(eng, RewardLoadingMenuListiner::kTemplatePath, rewardLoadingMenu);
    registerScreen(eng, InappALertDialogListener::kTemplatePath, inappAlert);
    registerScreen(eng, RateUsMenuListener::kTemplatePath, rateUsMenu);
    registerScreen(eng, SliderScript::kTemplatePath, multiplierNeedle);
    registerScreen(eng, InAppLoadingMenu::kTemplatePath, inAppLoadingMenu);
    registerScreen(eng, NativeAndroidRateDialogListener::kTemplatePath, nativeRateDialog);
    registerScreen(eng, IOSRateMenuSupportManager::kTemplatePath, iosRateMenu);
    registerScreen(eng, TestingAds::kTemplatePath, testingAds);
    registerScreen(eng, StoreMenuListener::kTemplatePath, storeMenu);
    registerScreen(eng, InAppDialogListener::kCharacterUnlockPath, characterUnlockPopup);
    registerScreen(eng, InAppDialogListener::kRemoveAdsPath, removeAdsPopup);
    registerScreen(eng, InAppDialogListener::kVipPath, vipMembershipPopup);
    registerScreen(eng, InAppDialogListener::kOfferStorePath, offerStore);
}

} // namespace game
