// What the player sees of a purchase from an offer dialog or the coin store, with the dialog still
// open when the store answers and with it closed meanwhile; the open player selection's locks; and
// the ways out of both screens.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "menus/AlertDialogManager.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MainMenuListener.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/GameOnDisk.hpp"
#include "monetisation/InAppDialogListener.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/StoreMenuListener.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "support/TempDir.hpp"

namespace {

using game::InAppDialogListener;
using game::StoreMenuListener;
using monetisation_test::GameOnDisk;

// Runs a whole game on a temporary folder, opens a dialog or the store and follows what one
// operation changes. A sale comes in two halves: the operation sends the request, and the answer
// arrives only when the clock is advanced by this constant, so a test can close the dialog in
// between. Results are read from the static Share handles, from stored values, and from handles
// taken earlier, which turn false once their object is gone. Operations run through a member
// pointer, a direct call or a text command that names the object.
constexpr double kStoreAnswers = 1.5;  // the store's answer comes a second after the request

// The purchase notice on screen now, or "".
std::string noticeShown() {
    // Share can be empty or its notice already gone, so the handle and its text are tested before
    // use.
    const auto notice = game::PopUpDialog::Share;
    return notice && notice->PopupText ? notice->PopupText->text : "";
}

std::string coinAlertShown() {
    const auto alert = game::AlertDialogManager::Share;
    // coinAdded must be 1 as well, so an alert raised for something else counts as no coin alert.
    return alert && alert->descriptionLabel && game::AlertDialogManager::coinAdded == 1 ? alert->descriptionLabel->text : "";
}

struct SaleCase {
    const char* name;
    const char* templatePath;
    void (InAppDialogListener::*operation)();
    const char* notice;     // "": none
    const char* coinAlert;  // "": none
    bool closes;            // while open, the dialog closes on success
    bool buttonOff;         // while open, its buy button is made non-interactable
};

class OfferSales : public ::testing::TestWithParam<std::tuple<SaleCase, bool>> {};

TEST_P(OfferSales, ThePlayerSeesThePurchaseAndOnlyAnOpenDialogChanges) {
    const auto& [c, stillOpen] = GetParam();
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    g.startToMenu();
    const auto root = g.engine().spawn(c.templatePath);
    ASSERT_TRUE(root);
    g.run("frames 1");
    const auto dialog = root->getInChildren<InAppDialogListener>();
    ASSERT_TRUE(dialog);
    const auto buyObject = root->findDescendant("BuyButton");
    // The template may have no BuyButton; the handle is then empty and the button check at the end
    // is skipped.
    const auto buy = buyObject ? buyObject->get<engine::Button>() : engine::Handle<engine::Button>();

    ((*dialog).*c.operation)();
    // Closed after the request and before the answer, so the answer finds no dialog to change,
    // while the notice and the coin alert must still show.
    if (!stillOpen) dialog->CloseDialog();
    g.run("advance " + std::to_string(kStoreAnswers));

    EXPECT_EQ(noticeShown(), c.notice);
    EXPECT_EQ(coinAlertShown(), c.coinAlert);
    // RemoveAds closes its dialog, so the root is gone in both runs; RemoveAds1 leaves it open, so
    // the root is gone only in the closed run.
    EXPECT_EQ(static_cast<bool>(root), stillOpen && !c.closes);
    if (buy) {
        EXPECT_EQ(buy->interactable, !(stillOpen && c.buttonOff)) << "only an open dialog changes its button";
    }
}

// Ten sales, each with the dialog open and closed, make twenty tests.
INSTANTIATE_TEST_SUITE_P(
    Offer, OfferSales,
    ::testing::Combine(
        ::testing::Values(
            SaleCase{"RemoveAds", InAppDialogListener::kRemoveAdsPath, &InAppDialogListener::RemoveAds, "You've Successfully Remove Ads", "",
                     true, true},
            SaleCase{"RemoveAds1", InAppDialogListener::kOfferStorePath, &InAppDialogListener::RemoveAds1, "You've Successfully Remove Ads", "",
                     false, false},
            SaleCase{"BuyAllCharacter", InAppDialogListener::kCharacterUnlockPath, &InAppDialogListener::BuyAllCharacter,
                     "You've Successfully Purchased Characters", "", true, true},
            SaleCase{"BuyAllCharacter1", InAppDialogListener::kOfferStorePath, &InAppDialogListener::BuyAllCharacter1, "", "", false, false},
            SaleCase{"UnlockAllBelts", InAppDialogListener::kOfferStorePath, &InAppDialogListener::UnlockAllBelts, "", "", true, false},
            SaleCase{"UnlockAllLevels", InAppDialogListener::kOfferStorePath, &InAppDialogListener::UnlockAllLevels,
                     "You've Successfully Unlocked Levels", "", true, false},
            SaleCase{"UnlockAllModes", InAppDialogListener::kOfferStorePath, &InAppDialogListener::UnlockAllModes,
                     "You've Successfully Unlocked All Modes", "", true, false},
            SaleCase{"BuyCoins10000", InAppDialogListener::kOfferStorePath, &InAppDialogListener::BuyCoins10000, "", "You Got 10000 Coins.",
                     false, false},
            SaleCase{"UnlockPreiumOffer", InAppDialogListener::kVipPath, &InAppDialogListener::UnlockPreiumOffer,
                     "You've Successfully Unlocked Everything", "", true, true},
            SaleCase{"UnlockPreiumOffer1", InAppDialogListener::kOfferStorePath, &InAppDialogListener::UnlockPreiumOffer1,
                     "You've Successfully Unlocked Everything", "", false, false}),
        ::testing::Bool()),
    [](const auto& info) {
        // The suffix keeps the two runs of one sale apart, as test names must be unique.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Open" : "_Closed");
    });

TEST(OfferSales, ACoinPackBoughtInTheStoreShowsItsCoinsAfterTheStoreClosed) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    g.startToMenu();
    ASSERT_TRUE(g.engine().spawn(StoreMenuListener::kTemplatePath));
    g.run("frames 1");
    ASSERT_EQ(g.run("call StoreMenu(Clone) BuyCoins1800"), "ok");
    // The store screen is closed before the answer comes, so the alert and the header have to be
    // updated without it.
    ASSERT_EQ(g.run("call StoreMenu(Clone) OnBack"), "ok");
    g.run("advance " + std::to_string(kStoreAnswers));
    // A new save holds 100 coins, and 100 + 1800 = 1900.
    EXPECT_EQ(g.storedInt("COINS_KEY"), 1900);
    EXPECT_EQ(coinAlertShown(), "You Got 1800 Coins.");
    const auto header = game::HeaderMenuListener::Share;
    ASSERT_TRUE(header);
    EXPECT_EQ(header->coinsLabel->text, "1900");
}

// ---------------------------------------------------------------- the open player selection

struct LocksCase {
    const char* name;
    const char* templatePath;
    const char* operation;
    bool coverOf22Goes;  // the "to be revealed" cover of fighter 22
    bool locksGo;        // the lock of every unlocked fighter
};

class OfferFighterLocks : public ::testing::TestWithParam<LocksCase> {};

// The selection is opened before the sale and stays open, so its markers have to change in place.
// showLocks holds the covers and locks the locks, both indexed by fighter. The two ways of buying
// differ: the popup clears locks 1 to 22 and leaves the cover of 22, while the offer store takes
// that cover away and leaves the locks.
TEST_P(OfferFighterLocks, AllFightersShowOnTheOpenPlayerSelection) {
    const LocksCase& c = GetParam();
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    g.startToMenu();
    g.run("set int UnlockAllCharBtn_KEY 0");  // player selection opens no offer of its own
    ASSERT_TRUE(g.engine().spawn(game::PlayerSelectionListner::kTemplatePath));
    g.run("frames 1");
    const auto selection = game::PlayerSelectionListner::share;
    ASSERT_TRUE(selection);
    // Lock and cover have to be on before the sale, or their absence afterwards would prove
    // nothing.
    ASSERT_TRUE(selection->locks[5]->activeSelf());
    ASSERT_TRUE(selection->showLocks[22]->activeSelf());
    const auto dialog = g.engine().spawn(c.templatePath);
    g.run("frames 1");
    // The listener can sit on a child of the dialog, and the command finds its object by name, so
    // the name is asked of the listener's object and not of the root.
    ASSERT_EQ(g.run("call " + dialog->getInChildren<InAppDialogListener>()->object().name() + " " + c.operation), "ok");
    g.run("advance " + std::to_string(kStoreAnswers));

    for (int i = 0; i <= 21; ++i) EXPECT_FALSE(selection->showLocks[static_cast<std::size_t>(i)]->activeSelf()) << i;
    EXPECT_EQ(selection->showLocks[22]->activeSelf(), !c.coverOf22Goes);
    EXPECT_TRUE(selection->showLocks[23]->activeSelf());
    // Fighter 0 is left out of the range; 1 to 22 share one expected state per case.
    for (int i = 1; i <= 22; ++i) EXPECT_EQ(selection->locks[static_cast<std::size_t>(i)]->activeSelf(), !c.locksGo) << i;
    EXPECT_TRUE(selection->locks[23]->activeSelf()) << "fighter 23 is not in the purchase";
    EXPECT_TRUE(selection->locks[24]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Offer, OfferFighterLocks,
                         ::testing::Values(LocksCase{"FromThePopup", InAppDialogListener::kCharacterUnlockPath,
                                                     "BuyAllCharacter", false, true},
                                           LocksCase{"FromTheOfferStore", InAppDialogListener::kOfferStorePath,
                                                     "BuyAllCharacter1", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- ways out

struct WayOutCase {
    const char* name;
    bool mainMenuOpen;  // the main menu is open under the dialog
    const char* templatePath;
    const char* operation;
    int mainMenusAfter;
};

class ShopWayOut : public ::testing::TestWithParam<WayOutCase> {};

// Counts by template path over the root objects; empty handles in the list are skipped.
int mainMenus(GameOnDisk& g) {
    int n = 0;
    for (const auto& root : g.engine().roots())
        if (root && root->templatePath() == "Menus/MainMenu") ++n;
    return n;
}

TEST_P(ShopWayOut, ThePlayerIsNeverLeftOnTheBareHeaderNorOnTwoMainMenus) {
    const WayOutCase& c = GetParam();
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    g.startToMenu();
    // Destroys the menu from its root object down; the count further on confirms that none is left
    // before the way out is tried.
    if (!c.mainMenuOpen) game::MainMenuListener::Share->object().root()->destroy();
    const auto root = g.engine().spawn(c.templatePath);
    ASSERT_TRUE(root);
    g.run("frames 1");
    ASSERT_EQ(mainMenus(g), c.mainMenuOpen ? 1 : 0);
    const auto dialog = root->getInChildren<InAppDialogListener>();
    // The store screen has no InAppDialogListener, so there the command goes to the root itself.
    const std::string target = dialog ? dialog->object().name() : root->name();
    ASSERT_EQ(g.run("call " + target + " " + c.operation), "ok");
    g.run("frames 2");
    EXPECT_FALSE(root);
    // OnBack over nothing takes the count from 0 to 1, over an open main menu it stays at 1, and
    // CloseDialog over nothing leaves it at 0.
    EXPECT_EQ(mainMenus(g), c.mainMenusAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ShopWayOut,
    ::testing::Values(WayOutCase{"StoreOverTheMainMenu", true, StoreMenuListener::kTemplatePath, "OnBack", 1},
                      WayOutCase{"StoreOverNothing", false, StoreMenuListener::kTemplatePath, "OnBack", 1},
                      WayOutCase{"BackToMainMenuOverIt", true, InAppDialogListener::kOfferStorePath, "BackToMainMenu", 1},
                      WayOutCase{"BackToMainMenuOverNothing", false, InAppDialogListener::kOfferStorePath,
                                 "BackToMainMenu", 1},
                      WayOutCase{"CloseDialogOverNothing", false, InAppDialogListener::kRemoveAdsPath, "CloseDialog", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With player selection underneath, closing the store needs no main menu, so the count stays 0.
// The header's button is switched off while the store is open and has to come back on when it
// closes, or the player could not open the store from it again.
TEST(ShopWayOut, TheStoreOverPlayerSelectionOnlyClosesAndTheHeadersStoreButtonWorksAgain) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    g.startToMenu();
    game::MainMenuListener::Share->object().root()->destroy();
    ASSERT_TRUE(g.engine().spawn(game::PlayerSelectionListner::kTemplatePath));
    g.run("frames 1");
    const auto header = game::HeaderMenuListener::Share;
    ASSERT_TRUE(header);
    header->OnGetCoins();
    g.run("frames 1");
    const auto plus = header->plusBtn->get<engine::Button>();
    ASSERT_FALSE(plus->interactable);
    ASSERT_EQ(g.run("call StoreMenu(Clone) OnBack"), "ok");
    g.run("frames 2");
    EXPECT_TRUE(plus->interactable);
    EXPECT_EQ(g.run("exists StoreMenu(Clone)"), "false");
    EXPECT_EQ(mainMenus(g), 0);
    EXPECT_TRUE(game::PlayerSelectionListner::share);
}

} // namespace

namespace {

TEST(OfferSales, RemoveAdsTakesTheBannerAwayAtOnceAndRewardedAdsStillPay) {
    testing_support::TempDir data;
    GameOnDisk g(data.path());
    g.startToMenu();
    const auto ads = game::AdController::instance;
    ASSERT_TRUE(ads);
    game::AdController::TryShowBannerAd(game::AdController::BannerAdTypes::BANNER);
    g.run("advance 1");
    // The banner has to be up first, or its absence after the sale would say nothing.
    ASSERT_TRUE(ads->isBannerAdShowing);

    ASSERT_TRUE(g.engine().spawn(InAppDialogListener::kRemoveAdsPath));
    g.run("frames 1");
    ASSERT_EQ(g.run("call RemoveAdListner RemoveAds"), "ok");
    g.run("advance " + std::to_string(kStoreAnswers));
    EXPECT_EQ(g.storedInt("ADS_KEY"), 0);
    EXPECT_FALSE(ads->isBannerAdShowing);

    // Asked for after the ads switch is off: the switch takes the banner away but does not stop a
    // rewarded ad.
    game::PluginCallBacksManager::RequestReward(&game::PluginCallBacksManager::GetFreeCoins);
    g.run("advance 8");
    // 100 coins at the start and 50 for the ad.
    EXPECT_EQ(g.storedInt("COINS_KEY"), 150);
}

} // namespace
