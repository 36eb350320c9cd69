// The coin store and the offer dialogs in whole game processes: what a purchase grants stays
// through a killed game, a failed one changes nothing, the coin ads pay on the sixth, and the way
// back always ends on a screen.
#include <string>

#include <gtest/gtest.h>

#include "support/DriverDialogue.hpp"
#include "support/TempDir.hpp"

namespace {

using testing_support::Dialogue;
using testing_support::play;
using testing_support::TempDir;

// A returning player with the starting 100 coins, on the main menu with the store up.
const Dialogue kReturningPlayer{{"set int FirstPlay 4", "ok"}, {"save", "ok"}, {"wait scene MainMenu 2", "ok"}};
// Comes after each `kill` or `restart`, before the next command that touches a screen: the new
// process has to run its own way to the menu first. Values read with `get` straight after a kill
// stand before this line on purpose, so they show what the old process left on disk.
const std::pair<std::string, std::string> kBackOnTheMenu{"wait scene MainMenu 2", "ok"};

// A rewarded ad shows for five seconds and the next one loads after it.
const std::pair<std::string, std::string> kAdPlays{"advance 8", "ok"};

// Joins two dialogues in order, which matters because each answer depends on the commands run
// before it. The left side is taken by value and grown, so shared constants such as
// kReturningPlayer stay unchanged and can open several tests.
Dialogue operator+(Dialogue a, const Dialogue& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Repeats a dialogue back to back; `times(5, coinAd)` gives ten lines, five presses each followed
// by its wait. Zero or a negative count gives an empty dialogue.
Dialogue times(int n, const Dialogue& lines) {
    Dialogue out;
    for (int i = 0; i < n; ++i) out = out + lines;
    return out;
}

// Follows one balance through the whole run: 100 + 1200 from the pack is 1300, the failed purchase
// and five ads leave it there, the sixth ad adds 700 for 2000, and the other ad button adds 50 for
// 2050. No `save` stands between the purchase and the kill, so the 1300 read afterwards proves
// that the purchase stored itself.
TEST(ShopE2E, TheCoinStoreSellsPacksKeepsThemThroughAKillAndPaysTheSixthAd) {
    // One directory serves every process of this test, which is how the one started after the kill
    // finds the coins of the one before. Each test makes its own, so the starting 100 coins hold
    // whatever ran earlier.
    TempDir data("dojo-store");
    // The press and the wait belong together: a second press without the wait would come while the
    // first ad is still up or the next not yet loaded. Eight seconds leave three for loading after
    // the five of the ad.
    const Dialogue coinAd{{"call StoreMenu(Clone) OnAdClick2", "ok"}, kAdPlays};
    // The order of steps carries state forward. `purchase fail` stays in force until `purchase
    // ok`, and each alert is dismissed before the next check, since a leftover one would turn the
    // "false" expected after five ads into "true". The counter in TotalToWatch2 is read at 5 and
    // again at 0, so the payout is seen to start a new round.
    play(kReturningPlayer +
             Dialogue{
                 {"call MainMenu(Clone) OnStoreButton", "ok"},
                 {"frames 1", "ok"},
                 {"screens", "StoreMenu(Clone)"},
                 {"text StoreMenu(Clone)/Panel/Coins/Pack0/BuyButton/Label", "0.99 USD"},
                 {"text StoreMenu(Clone)/Panel/Coins/Pack1/BuyButton/Label", "1.99 USD"},
                 {"text StoreMenu(Clone)/Panel/Coins/Pack2/BuyButton/Label", "2.49 USD"},
                 {"text StoreMenu(Clone)/Panel/Coins/Pack3/BuyButton/Label", "3.49 USD"},
                 {"text StoreMenu(Clone)/Panel/Coins/Pack4/BuyButton/Label", "3.99 USD"},
                 {"call StoreMenu(Clone) BuyCoins1200", "ok"},
                 {"exists InAppLoadingMenu(Clone)", "true"},
                 {"advance 1.5", "ok"},
                 {"get int COINS_KEY", "1300"},
                 {"text AlertDialog(Clone)/AlertBoxBody/Description", "You Got 1200 Coins."},
                 {"text CoinsLabel", "1300"},
                 {"call AlertDialog(Clone) okButtonClicked", "ok"},
                 // The main menu's store button closed the menu: back from the store brings it back.
                 {"call StoreMenu(Clone) OnBack", "ok"},
                 {"frames 1", "ok"},
                 {"screens", "MainMenu(Clone)"},
                 {"kill", "ok"},
                 {"get int COINS_KEY", "1300"},
                 kBackOnTheMenu,
                 // The header's store button opens the store over the menu and waits for it.
                 {"click PlusBtn", "ok"},
                 {"frames 1", "ok"},
                 {"dump PlusBtn", "PlusBtn sprite=plus button interactable=false"},
                 {"purchase fail", "ok"},
                 {"call StoreMenu(Clone) BuyCoins500", "ok"},
                 {"advance 1.5", "ok"},
                 {"get int COINS_KEY", "1300"},
                 {"exists InAppLoadingMenu(Clone)", "false"},
                 {"screens", "MainMenu(Clone), StoreMenu(Clone)"},
                 {"purchase ok", "ok"},
             } +
             times(5, coinAd) +
             Dialogue{{"get int COINS_KEY", "1300"}, {"get int TotalToWatch2", "5"}, {"exists AlertDialog(Clone)", "false"}} +
             coinAd +
             Dialogue{
                 {"get int COINS_KEY", "2000"},
                 {"get int TotalToWatch2", "0"},
                 {"text AlertDialog(Clone)/AlertBoxBody/Description", "You Got 700 Coins."},
                 {"call AlertDialog(Clone) okButtonClicked", "ok"},
                 {"call StoreMenu(Clone) OnAdClick", "ok"},
                 kAdPlays,
                 {"get int COINS_KEY", "2050"},
                 {"text AlertDialog(Clone)/AlertBoxBody/Description", "You Got 50 Coins."},
                 {"call AlertDialog(Clone) okButtonClicked", "ok"},
                 {"call StoreMenu(Clone) OnBack", "ok"},
                 {"frames 1", "ok"},
                 {"screens", "MainMenu(Clone)"},
                 {"dump PlusBtn", "PlusBtn sprite=plus button"},
             },
         data);
}

// Buys in three steps across process ends. The level unlock is read back only after a kill, so its
// three values come from disk. The bundle is checked in the running process. The last purchase is
// cut off by a kill and must be paid by the next process: 100 + 10000 is 10100, and the same
// figure after one more restart, not 20100, shows that it is paid once.
TEST(ShopE2E, TheOfferDialogsGrantWhatTheySellAndAKilledPurchaseIsPaidOnceWithoutANotice) {
    TempDir data("dojo-offers");
    // Used twice, because the process started after the kill comes up on the main menu without the
    // offers dialog.
    const Dialogue openOffers{{"call MainMenu(Clone) OfferMenu", "ok"}, {"frames 1", "ok"}};
    // The kill follows BuyCoins10000 with no `advance` between them. The other purchases here are
    // given 1.2 s to be answered, so even a short wait at that point could let this process
    // receive the coins and leave nothing pending. The screen lists also differ on purpose: the
    // level unlock closes the offers dialog, while the bundle leaves it open under the notice.
    play(kReturningPlayer + openOffers +
             Dialogue{
                 {"screens", "MainMenu(Clone), Store(Clone)"},
                 {"text Store(Clone)/Panel/Cards/RemoveAdsCard/BuyButton/Label", "2.99 USD"},
                 {"text Store(Clone)/Panel/Cards/FightersCard/BuyButton/Label", "4.99 USD"},
                 {"text Store(Clone)/Panel/Cards/LevelsCard/BuyButton/Label", "3.99 USD"},
                 {"text Store(Clone)/Panel/Cards/ModesCard/BuyButton/Label", "2.99 USD"},
                 {"text Store(Clone)/Panel/Cards/CoinsCard/BuyButton/Label", "9.99 USD"},
                 {"text Store(Clone)/Panel/Cards/PremiumCard/BuyButton/Label", "9.99 USD"},
                 {"call StoreMenuListener UnlockAllLevels", "ok"},
                 {"advance 1.2", "ok"},
                 {"text PopUpAlert(Clone)/Panel/PopupText", "You've Successfully Unlocked Levels"},
                 {"screens", "MainMenu(Clone), PopUpAlert(Clone)"},
                 {"kill", "ok"},
                 {"get int MaximumLevelPlayed", "75"},
                 {"get int MaximumEpisodePlayed", "15"},
                 {"get int PlayerCounter", "24"},
                 kBackOnTheMenu,
             } +
             openOffers +
             Dialogue{
                 {"call StoreMenuListener UnlockPreiumOffer1", "ok"},
                 {"advance 1.2", "ok"},
                 {"text PopUpAlert(Clone)/Panel/PopupText", "You've Successfully Unlocked Everything"},
                 {"screens", "MainMenu(Clone), Store(Clone), PopUpAlert(Clone)"},
                 {"get int ADS_KEY", "0"},
                 {"get int Episode17251", "1"},
                 {"get int Episode17259", "1"},
                 {"get int BeltInAppStatus", "1"},
                 {"get int UnlockedModeKnockout", "1"},
                 {"get int UnlockedArcade", "1"},
                 {"get int UnlockedModeMultiplayer", "1"},
                 // The store's answer never comes to this process: the next one is paid, once.
                 {"call StoreMenuListener BuyCoins10000", "ok"},
                 {"kill", "ok"},
                 kBackOnTheMenu,
                 {"advance 2", "ok"},
                 {"get int COINS_KEY", "10100"},
                 {"exists PopUpAlert(Clone)", "false"},
                 {"exists AlertDialog(Clone)", "false"},
                 {"restart", "ok"},
                 kBackOnTheMenu,
                 {"advance 2", "ok"},
                 {"get int COINS_KEY", "10100"},
             },
         data);
}

// Player24 is unlocked beforehand by its own key, so its cell is open before and after the
// purchase. Cell 5 turns from locked to open while player selection stays up, which shows that the
// purchase refreshes the cells already on screen. Cell 23 marks the limit of the offer: Player23
// stays 0 and its lock remains.
TEST(ShopE2E, TheFightersPopupOverPlayerSelectionShowsEveryUnlockedFighter) {
    TempDir data("dojo-fighters-offer");
    // The path has to match the object names letter for letter, odd spellings included. The cell
    // number is the number in the PlayerN key, so Cell24 goes with Player24.
    const std::string cells = "PlayerMenu(Clone)/PlayerPanel/PlayerSelectionListner/Roster/Content/";
    // The set-up is written out instead of using kReturningPlayer, because that one saves and
    // waits for the menu at once, and the two extra keys have to be set before the save and before
    // player selection opens.
    play(Dialogue{
             {"set int FirstPlay 4", "ok"},
             {"set int UnlockAllCharBtn_KEY 0", "ok"},  // player selection opens no offer of its own
             {"set int Player24 1", "ok"},
             {"save", "ok"},
             kBackOnTheMenu,
             {"open Menus/PlayerMenu", "ok"},
             {"frames 1", "ok"},
             {"active " + cells + "Cell5/Lock", "true"},
             {"active " + cells + "Cell24/Lock", "false"},
             {"open SubMenus/CharacterUnlockPopup", "ok"},
             {"frames 1", "ok"},
             {"text CharacterUnlockPopup(Clone)/Panel/BuyButton/Label", "4.99 USD"},
             {"text CharacterUnlockPopup(Clone)/Panel/DiscountPrice", "9.98 USD"},
             {"call CharacterListner BuyAllCharacter", "ok"},
             {"advance 1.2", "ok"},
             {"get int AllPlayersUnlocked", "1"},
             {"text PopUpAlert(Clone)/Panel/PopupText", "You've Successfully Purchased Characters"},
             {"exists CharacterUnlockPopup(Clone)", "false"},
             {"active " + cells + "Cell5/Lock", "false"},
             {"active " + cells + "Cell22/Lock", "false"},
             {"active " + cells + "Cell23/Lock", "true"},
             {"active " + cells + "Cell24/Lock", "false"},
             {"get int Player22", "1"},
             {"get int Player23", "0"},
             {"get int Player24", "1"},
         },
         data);
}

} // namespace
