/*
 * Runs the roster screen where fighters are highlighted, unlocked, made current and upgraded. On
 * the first frame setUp turns stored progress into locks, labels, a preview and frame positions. A
 * tap enters through ItemClick, which either makes an unlocked fighter current or heads for an ad
 * or coin unlock; completed unlocks run UnlockChar, which ends in makeCurrent. Upgrade buttons buy
 * through StatUpgrades or ask for a rewarded ad, and the rows are then redrawn from stored values.
 * buttonNumber and newCurrentPlayer carry the highlight between these steps, and an unlock has to
 * be stored before UnlockChar starts.
 */
#include "roster/PlayerSelectionListner.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "fight/DefaultBattleGUI.hpp"
#include "fight/FighterModelRig.hpp"
#include "menus/DefaultLevelsMenu.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MenuSounds.hpp"
#include "menus/VersusMenuListener.hpp"
#include "menus/VersusUpgrades.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/Purchaser.hpp"
#include "monetisation/ScreenPurchase.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "roster/ArrowScroller.hpp"
#include "roster/PlayerMenuListener.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;
using fightkit::MatchMode;
using V = VersusUpgrades;

constexpr const char* kPreviewController = "MC_Controller";
constexpr const char* kMainMenuPath = "Menus/MainMenu";
constexpr const char* kNoticePath = "SubMenus/PopUpAlert";
constexpr const char* kBoughtText = "You've Successfully Purchase Characters";
constexpr float kPreviewScale = 16.f;
constexpr int kSetUpState = 3;
constexpr int kHighlightStates = 6;
constexpr int kOfferOdds = 5;
constexpr int kAdCounterLabels = 11;
constexpr std::size_t kCoinChild = 1;
constexpr std::size_t kAdChild = 2;
// Rows run power, stamina, health while the icons below run health, power, stamina. A row index
// therefore cannot stand in for an icon number, which is why afterPurchase takes both.
constexpr std::size_t kPowerRow = 0, kStaminaRow = 1, kHealthRow = 2, kSpareEntry = 3;
constexpr int kHealthIcon = 1, kPowerIcon = 2, kStaminaIcon = 3;
const engine::Vec3 kSlot1Scale{1.1f, 1.05f, 1.f};

engine::KeyValueStore& store() { return engine::Engine::current().store(); }
// A missing key reads as 0 and so counts as not the first play. The store is read on each call, so
// the answer follows a change made while the screen is open.
bool firstPlay() { return store().getInt("FirstPlay", 0) == 1; }
bool unlocked(int fighter) { return GameConstants::isItemUnlocked(GameConstants::key("Player", fighter)); }

void setActive(const Handle<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// An object without a Button is left alone, so this can be used on a row as well as on its
// children.
void setInteractable(const Handle<Object>& o, bool on) {
    if (!o) return;
    if (const auto b = o->get<engine::Button>()) b->interactable = on;
}

void setInteractable(const Handle<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

void setText(const Handle<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void setFill(const Handle<engine::Image>& i, float f) {
    if (i) i->setFillAmount(f);
}

// A float as the rows show it: 60 as "60", 2.5 as "2.5".
std::string plain(float f) {
    std::string s = std::to_string(f);
    // to_string writes six decimals: 2.5 becomes "2.500000" and is cut to "2.5". For 60 the cut
    // stops at the point, leaving "60.", so the zero of 60 survives and only the point is removed
    // next.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

void underFirst(const Handle<Object>& o, const Handle<Object>& parent) {
    if (!o || !parent) return;
    // The parent comes first because the sibling index counts among the children of the new
    // parent.
    o->setParent(parent);
    o->setSiblingIndex(0);
}

void placeAt(const Handle<Object>& o, engine::Vec2 at) {
    if (!o) return;
    if (const auto box = o->get<engine::RectBox>()) {
        // Both anchors collapse to the middle of the parent, so the position is an offset from
        // that centre whatever anchors the box had before.
        box->anchorMin = box->anchorMax = {0.5f, 0.5f};
        box->setAnchoredPosition(at);
    } else {
        o->setLocalPosition({at.x, at.y, 0.f});
    }
}

// An index outside the list, negative included, gives an empty handle. The helpers above skip
// empty handles, so setActive(at(list, i), on) does nothing for a fighter without an entry, and
// callers need no range check of their own.
template <class T>
Handle<T> at(const std::vector<Handle<T>>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : Handle<T>{};
}

// The coin store and the offers open over this screen; a missing one is logged and nothing opens.
void openOver(const char* path, const char* who) {
    if (engine::Engine::current().spawn(path)) return;
    engine::Log::warning(std::string("PlayerSelectionListner.") + who + ": \"" + path + "\" is not there yet; nothing opens");
}

void reportUnlock(const char* how, int fighter) {
    // Without an analytics manager the report is dropped and the unlock carries on.
    if (const auto analytics = AnalyticsManager::Instance()) analytics->characterUnlock(how, fighter);
}

} // namespace

// ---------------------------------------------------------------- lifecycle

void PlayerSelectionListner::onWake() {
    share = selfAs<PlayerSelectionListner>();
    // This fills in the figures only. Which rows offer an ad in place of coins is decided by
    // ChangeText, called from setUp.
    setHealthAndPowerValues();
}

void PlayerSelectionListner::onFirstFrame() {
    // A standard exception ends the setup where it was thrown: the steps already done stay, the
    // later ones do not run, and the screen remains open.
    try {
        setUp();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in StartCutscene: ") + e.what());
    }
}

void PlayerSelectionListner::setUp() {
    store().flush();
    setActive(videoButton, false);
    if (const auto purchaser = Purchaser::Instance; purchaser && InappPlayerPrice)
        InappPlayerPrice->text = purchaser->GetProductInfo(purchaser->nonConsumableId(Purchaser::NonConsumable::AllFighters));
    // number counts the unlocked cells. More than kLastBoughtFighter (22) means at least 23, as
    // many as positions 0 to 22 hold; it is a plain count, so it does not matter which cells make
    // it up.
    for (int i = 0; i < static_cast<int>(locks.size()); ++i) {
        if (!unlocked(i)) continue;
        setActive(at(locks, i), false);
        ++number;
    }
    if (number > kLastBoughtFighter) {
        store().setInt("AllPlayersUnlocked", 1);
        store().flush();
    }
    // The stored flag decides here, not number, so a flag set on an earlier visit also hides the
    // button.
    if (store().getInt("AllPlayersUnlocked", 0) == 1) setActive(btnInapp, false);
    const int revealed = GameConstants::getPlayersCounter();
    // The counter is the last revealed position, itself included: 5 clears covers 0 to 5, 30 stops
    // at 22, and a negative value clears none. ItemClick applies the same inclusive limit to taps.
    for (int i = 0; revealed >= 0 && i <= std::min(revealed, kLastBoughtFighter); ++i) setActive(at(showLocks, i), false);
    ChangeText();
    if (number > kLastBoughtFighter) store().setInt("UnlockAllCharBtn_KEY", 0);
    // The offer needs a draw of 0 and all three stored conditions as well. The flag may have been
    // set a few lines up, so a roster that has just been found complete gets no offer.
    if (engine().random().range(0, kOfferOdds - 1) == 0 && GameConstants::shoudDisplayUnlockAllCharBtn() && !firstPlay() &&
        store().getInt("AllPlayersUnlocked", 0) != 1)
        openOver(kUnlockPopupPath, "start");
    for (int k = 1; k <= kAdCounterLabels; ++k)
        setText(at(NumberOfAddsText, k), std::to_string(GameConstants::getAddNumber(GameConstants::key("TotalAdds", k + 1))));
    // Both fighters as found: the back button puts exactly these back.
    preButtonNum = GameConstants::getCurrentPlayer();
    preButtonNum2 = GameConstants::getCurrentPlayer2();
    if (firstPlay()) {
        setActive(tutorialImage, true);
        setActive(at(arrows, 0), true);
        // During the first play the roster hangs under the tutorial image as its first child, and
        // both scroll axes are switched off. Nothing here switches them on again.
        underFirst(itemParent, tutorialImage);
        if (scrolRect) scrolRect->horizontal = scrolRect->vertical = false;
    } else if (doneButton) {
        doneButton->object().setActive(true);
    }
    // placeFrames reads buttonNumber, so it has to be set first. In the first play the preview
    // shows fighter 0 while buttonNumber still holds the stored fighter.
    buttonNumber = GameConstants::getCurrentPlayer();
    showPreview(firstPlay() ? 0 : buttonNumber, kSetUpState);
    placeFrames();
    if (firstPlay()) restoreControlPad();
}

void PlayerSelectionListner::showPreview(int fighter, int state) {
    if (player1) player1->destroy();
    // The handle is cleared before the spawn, so a missing model leaves an empty preview and not a
    // handle to the destroyed one.
    player1 = {};
    const std::string path = FighterModelRig::menuModelPath(fighter);
    const auto model = engine().spawn(path);
    if (!model) {
        engine::Log::warning("PlayerSelectionListner: no preview \"" + path + "\"");
        return;
    }
    // Parenting comes before the resets below, so that the zero position, zero angles and scale
    // are measured from basePlayer.
    if (basePlayer) model->setParent(basePlayer);
    model->setLocalPosition({});
    model->setLocalEulerAngles({});
    model->setLocalScale({kPreviewScale, kPreviewScale, kPreviewScale});
    auto animator = model->get<engine::Animator>();
    if (!animator) animator = model->add<engine::Animator>();
    // The graph goes in before play, which names one of its states: state 3 asks for "St3".
    animator->setGraph(kPreviewController);
    animator->play("St" + std::to_string(state));
    player1 = model;
}

Handle<Object> PlayerSelectionListner::cellLock(int fighter) {
    // An empty entry inside the list counts as no cell, just like an index beyond its end.
    if (const auto lock = at(locks, fighter)) return lock;
    if (!loggedNoCell_)
        engine::Log::warning("PlayerSelectionListner: fighter " + std::to_string(fighter) +
                             " has no cell in the roster; the frames stay where they are");
    loggedNoCell_ = true;
    return {};
}

void PlayerSelectionListner::placeFrames() {
    // slot1 goes beside the lock of the highlighted fighter and slot2 under its background, so
    // buttonNumber must be current. Without a cell the method stops before either frame moves.
    const auto lock = cellLock(buttonNumber);
    if (!lock) return;
    underFirst(slot1, lock->parent());
    if (slot1) slot1->setLocalScale(kSlot1Scale);
    underFirst(slot2, at(bgSelect, buttonNumber));
    if (slot2) slot2->setLocalScale({1.f, 1.f, 1.f});
    // Compared with narrow, wide shifts slot2 right by 95 and slot1 by 90; the heights stay at 80
    // and 0.
    const auto narrow = [&] { placeAt(slot2, {95, 80}), placeAt(slot1, {0, 0}); };
    const auto wide = [&] { placeAt(slot2, {190, 80}), placeAt(slot1, {90, 0}); };
    // Each later test overrides the placement before it. With backfromLevels and isMaplevel both
    // true the frames go wide and then end narrow; with backFromVersusMenu true, backfromLevels is
    // not consulted at all.
    if (playerMenuInMainMenu() || firstPlay()) narrow();
    else wide();
    if (VersusMenuListener::backFromVersusMenu) narrow();
    else if (PlayerMenuListener::backfromLevels) wide();
    if (DefaultLevelsMenu::isMaplevel) narrow();
    if (!firstPlay()) return;
    // The first play previews fighter 0, so slot1 moves to that cell whatever buttonNumber says.
    // This has to follow the general placement, which would otherwise put it back beside the
    // stored fighter.
    if (const auto first = at(locks, 0)) underFirst(slot1, first->parent());
    placeAt(slot1, {0, 0});
    if (slot1) slot1->setLocalScale(kSlot1Scale);
}

void PlayerSelectionListner::restoreControlPad() {
    // In multiplayer the pause button keeps whatever state it has.
    if (FightFramework::matchMode != MatchMode::MultiplayerMode) setInteractable(DefaultBattleGUI::ControlPadPauseButton, true);
    const auto pad = GameConstants::ControlPadButtons;
    if (!pad) return;
    setInteractable(pad, true);
    if (const auto first = pad->child(0))
        if (const auto group = first->get<engine::AlphaGroup>()) group->alpha = 1.f;
    // The pad is hidden last but keeps its usable state and full alpha, so it is ready when it is
    // next shown.
    pad->setActive(false);
}

// ---------------------------------------------------------------- the player menu

// The player menu frames this panel; until it is part of the game its flags read false and there
// are no menu buttons to lock.
bool PlayerSelectionListner::playerMenuInMainMenu() const {
    const auto menu = PlayerMenuListener::Share;
    return menu && menu->isInMainMenu;
}

// The player menu's tabs and back buttons stay still while an ad is asked for; the menu may be absent.
// During the first play the menu keeps them locked itself, so coming back after an ad keeps that lock.
void PlayerSelectionListner::lockPlayerMenuButtons(bool locked) {
    const auto menu = PlayerMenuListener::Share;
    if (!menu) return;
    const bool usable = !locked && !firstPlay();
    for (const auto& b : {menu->playersBtn, menu->gloveBtn, menu->backBtn1, menu->backBtn2})
        if (b) b->interactable = usable;
}

// UnlockPlayerWithAdds schedules this by name after locking the menu. It runs on a timer and not
// on the answer to the ad, so the buttons come back even when no reward arrives.
void PlayerSelectionListner::PlayersMenuBtnsDelay() { lockPlayerMenuButtons(false); }

void PlayerSelectionListner::NextButtonsDelay() {
    setInteractable(backbtn, true);
    lockPlayerMenuButtons(false);
}

// ---------------------------------------------------------------- highlighting and making current

void PlayerSelectionListner::ItemClick(int select) {
    // An unrevealed fighter is dropped before any sound or state change: a counter of 5 accepts 0
    // to 5 and ignores 6.
    if (GameConstants::getPlayersCounter() < select) return;
    buttonNumber = select;
    playClickSound();
    showPreview(select, engine().random().range(1, kHighlightStates));
    // The unlock methods read newCurrentPlayer, while NextButtonClick reads buttonNumber. Both are
    // set here to the same fighter; until the first tap newCurrentPlayer is 0 and buttonNumber is
    // the stored fighter.
    newCurrentPlayer = select;
    if (unlocked(select)) {
        setUpgradeControls(true);
        setActive(videoButton, false);
        setActive(coinButton, false);
        // For an unlocked fighter the tap is the choice: it is saved at once, with no separate
        // confirmation.
        NextButtonClick();
    } else {
        setUpgradeControls(false);
        UpdateStatus();
        if (doneButton) doneButton->object().setActive(false);
        // Outside the first play, a tap on a locked fighter asks for the ad straight away.
        // UpdateStatus and this call both use newCurrentPlayer, so they come after it is set.
        if (!firstPlay()) UnlockPlayerWithAdds();
    }
    if (firstPlay()) {
        setActive(at(arrows, 0), false);
        if (const auto analytics = AnalyticsManager::Instance()) analytics->Menu_Button_Clicked("CharSelect", "1_Btn_Clicked");
        setActive(at(arrows, 1), true);
        if (backbtn) backbtn->object().setActive(true);
        // A fighter that is still locked is not saved by this call. If the coins cover its price,
        // the unlock below starts UnlockChar, and that makes it current.
        NextButtonClick();
        setActive(coinButton, false);
        UnlockPlayerWithCoins();
    }
    const auto lock = cellLock(select);
    if (!lock) return;
    underFirst(slot1, lock->parent());
    // slot2 goes in second and takes index 0, which leaves slot1 behind it in the order. Both
    // share the cell's parent here, whereas placeFrames puts slot2 under the background.
    underFirst(slot2, lock->parent());
    if (slot1) {
        slot1->setLocalScale(kSlot1Scale);
        slot1->setLocalPosition({93, 0, 0});
    }
    if (slot2) slot2->setLocalPosition({190, 80, 0});
}

void PlayerSelectionListner::NextButtonClick() { makeCurrent(buttonNumber); }

void PlayerSelectionListner::makeCurrent(int fighter) {
    setHealthAndPowerValues();
    if (const auto music = BackgroundMusicController::instance()) music->playSound(music->characterSelection);
    if (doneButton) doneButton->object().setActive(false);
    if (slot2) slot2->setLocalScale({1.f, 1.f, 1.f});
    // Only the save depends on the lock. The sound, the refreshed rows and the hidden done button
    // happen for a locked fighter too, so a call for one is harmless to the stored choice.
    if (unlocked(fighter)) {
        GameConstants::saveCurrentPlayer(fighter);
        store().flush();
    } else {
        engine::Log::info("PlayerSelectionListner: fighter " + std::to_string(fighter) + " is locked; the current fighter stays");
    }
    // In the first play slot2 goes to the first background whichever fighter was passed. ItemClick
    // moves it to the tapped cell afterwards; the delayed call from UnlockChar brings it back
    // here.
    if (firstPlay()) underFirst(slot2, at(bgSelect, 0));
}

void PlayerSelectionListner::UpdateStatus() {
    engine::guarded("Exception updatestatus:", [&] {
        // A fighter without a price counts as 0. The label adds one to the difference: a price of
        // 5 with 2 counted shows 4.
        const int needed = GameConstants::itemPriceAt(newCurrentPlayer).value_or(0);
        const int counted = GameConstants::getAddNumber(GameConstants::key("TotalAdds", newCurrentPlayer));
        setText(NumberOfAdds, std::to_string(needed - counted + 1));
        // For a locked fighter only the label changes; the buttons and upgrade rows are left as
        // ItemClick set them.
        if (!unlocked(buttonNumber)) return;
        setActive(videoButton, false);
        setActive(coinButton, false);
        setUpgradeControls(true);
    });
}

void PlayerSelectionListner::setUpgradeControls(bool on) {
    // The limit of 3 keeps the spare fourth entry out of this, and a shorter list is handled as
    // far as it goes.
    for (std::size_t row = 0; row < std::min<std::size_t>(UpdateBtns.size(), 3); ++row) {
        const auto& r = UpdateBtns[row];
        if (!r) continue;
        setInteractable(r, on);
        setInteractable(r->child(kCoinChild), on);
        setInteractable(r->child(kAdChild), on);
    }
}

// ---------------------------------------------------------------- unlocks

void PlayerSelectionListner::UnlockPlayerWithCoins() {
    const int n = newCurrentPlayer;
    playClickSound();
    // No price means the fighter is not for sale with coins, so the coin button goes and nothing
    // is unlocked.
    const auto price = GameConstants::playerPrice(n);
    if (!price) {
        setActive(coinButton, false);
        return;
    }
    const int coins = GameConstants::getCoins();
    // An exact balance is enough: 500 coins against a price of 500 buys and leaves 0. With 499 the
    // store opens and neither the lock nor the balance changes.
    if (coins < *price) {
        openOver(kStorePath, "UnlockPlayerWithCoins");
        return;
    }
    GameConstants::unlockItem(GameConstants::key("Player", n));
    GameConstants::updateCoins(coins - *price);
    if (!firstPlay()) HeaderMenuListener::refreshCoins();
    playUnlockSound();
    setUpgradeControls(true);
    if (switchChoice) setActive(videoButton2, false);
    else setActive(videoButton, false), setActive(coinButton, false);
    setActive(at(locks, n), false);
    reportUnlock("CharacterunlockbyCoins", n);
    startRoutine(UnlockChar(n), "UnlockChar");
}

void PlayerSelectionListner::UnlockPlayerWithAdds() {
    lockPlayerMenuButtons(true);
    callLater("PlayersMenuBtnsDelay", kMenuButtonsBack);
    playClickSound();
    const int fighter = newCurrentPlayer;
    // The fighter is copied into the callback, which uses neither this screen nor
    // newCurrentPlayer. Another tap before the reward arrives therefore cannot redirect the
    // unlock.
    PluginCallBacksManager::RequestReward([fighter] { PluginCallBacksManager::CharacterUnlock(fighter); });
}

void PlayerSelectionListner::unlockThroughAdd(int fighter) {
    engine::guarded("Error in playerselection: ", [&] {
        HeaderMenuListener::refreshCoins();
        // This must be stored before UnlockChar starts, because that routine recounts the unlocked
        // cells and makeCurrent refuses to save a fighter that is still locked.
        GameConstants::unlockItem(GameConstants::key("Player", fighter));
        reportUnlock("CharacterunlockbyAds", fighter);
        setActive(at(locks, fighter), false);
        startRoutine(UnlockChar(fighter), "UnlockChar");
        playUnlockSound();
    });
}

// Wired to no button, as shipped: it unlocks "Player" + n but shows and selects n - 1.
void PlayerSelectionListner::unlockItem2ThroughAdd() {
    engine::guarded("Error in playerselection: ", [&] {
        const int shown = newCurrentPlayer - 1;
        HeaderMenuListener::refreshCoins();
        GameConstants::unlockItem(GameConstants::key("Player", newCurrentPlayer));
        reportUnlock("CharacterunlockbyAds", newCurrentPlayer);
        setActive(at(locks, shown), false);
        startRoutine(UnlockChar(shown), "UnlockChar");
        playUnlockSound();
    });
}

engine::Routine PlayerSelectionListner::UnlockChar(int charNum) {
    // The recount starts from zero because number already holds the count from setUp; adding to it
    // would count the same fighters twice.
    number = 0;
    for (int i = 0; i < static_cast<int>(locks.size()); ++i)
        if (unlocked(i)) ++number;
    // Unlike setUp, this does not touch AllPlayersUnlocked; that flag is written when setUp next
    // finds enough unlocked cells.
    if (number > kLastBoughtFighter) store().setInt("UnlockAllCharBtn_KEY", 0);
    co_await engine::seconds(kUnlockDelay);
    AnalyticsEvents::send(AnalyticsEvents::CharacterUnlock, {{AnalyticsEvents::characterid, std::to_string(charNum)}});
    // charNum is held by value across the wait, so the fighter made current is the one unlocked
    // and not whatever buttonNumber has become.
    makeCurrent(charNum);
}

void PlayerSelectionListner::BuyAllCharacter() {
    playClickSound();
    buyForScreen(Purchaser::NonConsumable::AllFighters, selfAs<PlayerSelectionListner>(),
                 &PlayerSelectionListner::onSuccessPurchaseCharacters, "PlayerSelectionListner.BuyAllCharacter");
}

// The product table stored the fighters; this is the screen's part.
void PlayerSelectionListner::onSuccessPurchaseCharacters() {
    const int revealed = GameConstants::getPlayersCounter();
    // Position 0 is left out and the counter itself is not reached: 5 clears covers 1 to 4, 30
    // clears 1 to 22, and 0 or 1 clears none.
    for (int i = 1; i <= std::min(revealed, kLastBoughtFighter + 1) - 1; ++i) setActive(at(showLocks, i), false);
    setActive(btnInapp, false);
    // Each lock is checked against the store again, so the purchase must already have been stored
    // for its fighters to open here.
    for (int i = 0; i < static_cast<int>(locks.size()); ++i)
        if (unlocked(i)) setActive(at(locks, i), false);
    if (!engine().spawn(kNoticePath)) {
        engine::Log::warning(std::string("PlayerSelectionListner: no \"") + kNoticePath + "\"");
        return;
    }
    // The notice is reached through its shared handle, so its text can be set only after the
    // spawn.
    if (const auto notice = PopUpDialog::Share; notice && notice->PopupText) notice->PopupText->text = kBoughtText;
}

// ---------------------------------------------------------------- leaving

void PlayerSelectionListner::close() {
    if (engine().hasTemplate(kMainMenuPath)) engine().spawn(kMainMenuPath);
    // The root is destroyed, not just this object, so everything in the same tree closes with the
    // panel.
    if (isAlive()) object().root()->destroy();
}

void PlayerSelectionListner::BackButtonClicked() {
    playBackSound();
    engine::Input::current().setMultiTouchEnabled(true);
    // Taps save at once, so leaving this way has to undo them. Opened with fighter 2 and then
    // tapped on an unlocked 5, the store holds 5 until this writes 2 again. Back and
    // NextButtonClick1 close without restoring and keep 5.
    GameConstants::saveCurrentPlayer(preButtonNum);
    GameConstants::saveCurrentPlayer2(preButtonNum2);
    store().flush();
    close();
}

void PlayerSelectionListner::Back() {
    playBackSound();
    close();
}

void PlayerSelectionListner::NextButtonClick1() {
    if (firstPlay())
        if (const auto analytics = AnalyticsManager::Instance()) analytics->Menu_Button_Clicked("NextBtn", "2_Btn_Clicked");
    close();
}

void PlayerSelectionListner::ResetSelection(int resetPlayer) {
    playClickSound();
    // Any value other than 1, 0 included, resets the second choice. Both branches clear
    // isBothSelected.
    if (resetPlayer == 1) {
        switchChoice = false;
        setActive(resetButton, false);
        setActive(videoButton2, false);
        if (slot1)
            if (const auto first = slot1->child(0))
                if (const auto picture = first->get<engine::Image>()) picture->setEnabled(false);
    } else {
        player2Reset = false;
        setActive(resetButton2, false);
        if (p2) p2->color = engine::Color(0, 0, 0, 1);
        // doneButton2 is left as it is while switchChoice is set, so resetting 1 before 2 hides it
        // and the other order does not.
        if (!switchChoice) setActive(doneButton2, false);
        setActive(videoButton, false);
        setActive(coinButton, false);
    }
    isBothSelected = false;
}

// ---------------------------------------------------------------- arrows

void PlayerSelectionListner::onFrame() {
    ArrowScroller::step(scrolRect, slider, leftBtn, rightBtn, ScrolValue, engine().clock().deltaTime());
}

// ---------------------------------------------------------------- upgrade rows

void PlayerSelectionListner::showPowerRow(int slot) {
    const float p = GameConstants::GetPower_P(slot);
    // Any slot other than kFighterSlot is written to the speed texts and ownPower2.
    const bool power = slot == V::kFighterSlot;
    setText(power ? powerPrice : speedPrice, std::to_string(V::price(p, DAMAGE_CONSTANT)));
    setText(power ? powerTitle : speedTitle, std::to_string(V::level(p, DAMAGE_CONSTANT)));
    // The bar reaches full at a stored value of 2: 1 fills half of it.
    setFill(power ? ownPower : ownPower2, p * 0.5f);
}

// The bars show the stored values in every mode; the purchases read their phase from those values.
void PlayerSelectionListner::setHealthAndPowerValues() {
    showPowerRow(V::kFighterSlot);
    showPowerRow(V::kTeamSlot);
    const float h = V::healthLevel();
    // plain drops the decimals, so a whole price or level reads as a whole number, while a level
    // such as 2.5 keeps its fraction.
    setText(healthPrice, plain(static_cast<float>(V::healthPrice(h))));
    setText(healthTitle, plain(h));
    setFill(ownhealth2, h / V::kHealthBarLevels);
}

void PlayerSelectionListner::switchRowToAd(std::size_t row) {
    if (row >= UpdateBtns.size() || !UpdateBtns[row]) return;
    setActive(UpdateBtns[row]->child(kCoinChild), false);
    setActive(UpdateBtns[row]->child(kAdChild), true);
}

// One way: nothing switches a row back to its coin button while the screen lives.
void PlayerSelectionListner::ChangeText() {
    // One balance is read for all three checks, so the rows are judged against the same number of
    // coins. The team slot belongs to the stamina row.
    const int coins = GameConstants::getCoins();
    if (StatUpgrades::healthShort(coins)) switchRowToAd(kHealthRow);
    if (StatUpgrades::powerShort(V::kFighterSlot, DAMAGE_CONSTANT, coins, V::kPriceFactor)) switchRowToAd(kPowerRow);
    if (StatUpgrades::powerShort(V::kTeamSlot, DAMAGE_CONSTANT, coins, V::kPriceFactor)) switchRowToAd(kStaminaRow);
}

void PlayerSelectionListner::disableMultiplayerEntry(std::size_t entry) {
    if (FightFramework::matchMode == MatchMode::MultiplayerMode && entry < UpdateBtns.size()) setInteractable(UpdateBtns[entry], false);
}

void PlayerSelectionListner::afterPurchase(StatUpgrades::Result result, std::size_t row, int icon) {
    if (result == StatUpgrades::Result::Bought) {
        setHealthAndPowerValues();
        HeaderMenuListener::refreshCoins();
        showIcon(icon);
    } else if (result == StatUpgrades::Result::Short) {
        switchRowToAd(row);
    }
    // This runs for every result. A purchase on one row lowers the balance and can put the others
    // out of reach, so all three are checked again.
    ChangeText();
}

void PlayerSelectionListner::addDamage(int n) {
    playClickSound();
    // Only 1 and 2 buy anything: 1 is the fighter slot with row 0 and icon 2, 2 the team slot with
    // row 1 and icon 3. Other values just refresh which rows offer an ad.
    if (n != 1 && n != 2) {
        ChangeText();
        return;
    }
    const bool power = n == 1;
    const auto result = StatUpgrades::buyPower(power ? V::kFighterSlot : V::kTeamSlot, DAMAGE_CONSTANT);
    if (result == StatUpgrades::Result::Short) disableMultiplayerEntry(power ? kPowerRow : kHealthRow);
    afterPurchase(result, power ? kPowerRow : kStaminaRow, power ? kPowerIcon : kStaminaIcon);
}

void PlayerSelectionListner::addHealth() {
    playClickSound();
    const auto result = StatUpgrades::buyHealth();
    if (result == StatUpgrades::Result::Short) disableMultiplayerEntry(kSpareEntry);
    afterPurchase(result, kHealthRow, kHealthIcon);
}

// Its own texts, bar and button rule; no template button calls it (stamina buys through addDamage(2)).
void PlayerSelectionListner::AddStamina() {
    playClickSound();
    const auto result = StatUpgrades::buyStaminaAlternative(DAMAGE_CONSTANT);
    const float p = GameConstants::GetPower_P(V::kTeamSlot);
    if (result == StatUpgrades::Result::Bought) {
        setText(StaminaPrice, std::to_string(V::price(p, DAMAGE_CONSTANT, static_cast<float>(StatUpgrades::kStaminaFactor))));
        setText(StaminaTitle, std::to_string(V::level(p, DAMAGE_CONSTANT)));
        setFill(ownPower2, p / 20.f);
        HeaderMenuListener::refreshCoins();
        showIcon(kPowerIcon);
    } else if (result == StatUpgrades::Result::Short) {
        disableMultiplayerEntry(kStaminaRow);
    }
    // The coins are read again after the purchase. These checks use kStaminaFactor for both power
    // slots, where ChangeText uses kPriceFactor, so the two can disagree about a row at the same
    // balance.
    const int coins = GameConstants::getCoins();
    const int factor = StatUpgrades::kStaminaFactor;
    if (StatUpgrades::powerShort(V::kTeamSlot, DAMAGE_CONSTANT, coins, factor)) switchRowToAd(kStaminaRow);
    if (StatUpgrades::healthShort(coins)) switchRowToAd(kHealthRow);
    if (StatUpgrades::powerShort(V::kFighterSlot, DAMAGE_CONSTANT, coins, factor)) switchRowToAd(kPowerRow);
}

namespace {

// The reward is a plain function pointer, so it carries no reference to this screen. The timer is
// set before the ad is requested and does not wait for its outcome.
void requestUpgrade(PlayerSelectionListner& screen, void (*reward)()) {
    setInteractable(screen.backbtn, false);
    setInteractable(screen.doneButton, false);
    screen.callLater("NextButtonsDelay", PlayerSelectionListner::kUpgradeButtonsBack);
    playClickSound();
    PluginCallBacksManager::RequestReward(reward);
}

} // namespace

void PlayerSelectionListner::Health() {
    // The menu is locked here and not in requestUpgrade, since that free function cannot call the
    // private method. NextButtonsDelay releases it.
    lockPlayerMenuButtons(true);
    requestUpgrade(*this, &PluginCallBacksManager::Health);
}

void PlayerSelectionListner::Power() {
    lockPlayerMenuButtons(true);
    requestUpgrade(*this, &PluginCallBacksManager::Power);
}

void PlayerSelectionListner::Stamina() {
    lockPlayerMenuButtons(true);
    requestUpgrade(*this, &PluginCallBacksManager::Stamina);
}

void PlayerSelectionListner::ShowRewardedUpgrade(int icon) {
    setHealthAndPowerValues();
    // The refresh above fills ownhealth2 only; ownhealth is filled here, and just for the health
    // icon.
    if (icon == kHealthIcon) setFill(ownhealth, V::healthLevel() / V::kHealthBarLevels);
    showIcon(icon);
}

void PlayerSelectionListner::showIcon(int n) {
    setActive(at(icons, n), true);
    StopAnimation(n);
}

// A void method is what the operation table can offer to callers, so this one wraps the routine
// that does the waiting.
void PlayerSelectionListner::StopAnimation(int n) { startRoutine(hideIconLater(n), "StopAnimation"); }

engine::Routine PlayerSelectionListner::hideIconLater(int n) {
    co_await engine::seconds(kIconSeconds);
    setActive(at(icons, n), false);
}

// ---------------------------------------------------------------- engine plumbing

void PlayerSelectionListner::remapHandles(engine::HandleRemap& r) {
    // Every handle member of the instance is listed, the vectors included. A handle added to the
    // class needs an entry here too, or the remap passes it by. The static share is not listed;
    // onWake sets it.
    r(locks), r(showLocks), r(bgSelect), r(NumberOfAddsText);
    r(basePlayer), r(player1), r(slot1), r(slot2);
    r(coinButton), r(videoButton), r(doneButton), r(backbtn), r(btnInapp), r(InappPlayerPrice), r(NumberOfAdds);
    r(UpdateBtns), r(icons), r(tutorialImage), r(arrows), r(itemParent);
    r(scrolRect), r(slider), r(leftBtn), r(rightBtn);
    r(resetButton), r(resetButton2), r(videoButton2), r(doneButton2), r(p2);
    r(powerTitle), r(powerPrice), r(speedTitle), r(speedPrice), r(healthTitle), r(healthPrice);
    r(StaminaTitle), r(StaminaPrice), r(ownPower), r(ownPower2), r(ownhealth), r(ownhealth2);
}

void PlayerSelectionListner::declareOperations(engine::Operations<PlayerSelectionListner>& ops) {
    using P = PlayerSelectionListner;
    // The strings are what callers use, not the method names. "PlayersMenuBtnsDelay" and
    // "NextButtonsDelay" are also passed to callLater above, so changing either string means
    // changing both places.
    ops.add("ItemClick", &P::ItemClick);
    ops.add("NextButtonClick", &P::NextButtonClick);
    ops.add("DoneClick", &P::DoneClick);
    ops.add("UpdateStatus", &P::UpdateStatus);
    ops.add("UnlockPlayerWithAdds", &P::UnlockPlayerWithAdds);
    ops.add("UnlockPlayerWithCoins", &P::UnlockPlayerWithCoins);
    ops.add("unlockItemThroughAdd", &P::unlockItemThroughAdd);
    ops.add("unlockItem2ThroughAdd", &P::unlockItem2ThroughAdd);
    ops.add("BuyAllCharacter", &P::BuyAllCharacter);
    ops.add("onSuccessPurchaseCharacters", &P::onSuccessPurchaseCharacters);
    ops.add("BackButtonClicked", &P::BackButtonClicked);
    ops.add("Back", &P::Back);
    ops.add("NextButtonClick1", &P::NextButtonClick1);
    ops.add("ResetSelection", &P::ResetSelection);
    ops.add("PlayersMenuBtnsDelay", &P::PlayersMenuBtnsDelay);
    ops.add("NextButtonsDelay", &P::NextButtonsDelay);
    ops.add("AnimationSequence", &P::AnimationSequence);
    ops.add("setHealthAndPowerValues", &P::setHealthAndPowerValues);
    ops.add("ChangeText", &P::ChangeText);
    ops.add("addDamage", &P::addDamage);
    ops.add("addHealth", &P::addHealth);
    ops.add("AddStamina", &P::AddStamina);
    ops.add("Health", &P::Health);
    ops.add("Power", &P::Power);
    ops.add("Stamina", &P::Stamina);
    ops.add("StopAnimation", &P::StopAnimation);
}

} // namespace game
