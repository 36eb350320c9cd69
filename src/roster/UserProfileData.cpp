/*
 * Runs the profile screen: it keeps two avatar cells, the card row and the stored fighters in
 * step. setUp reads the stored pair and builds either the normal or the guided visit; after that,
 * drops and taps go through SelectPlayer1 and SelectPlayer2, which save at once, while
 * DeSelectPlayer hands a card back. OK becomes pressable when both cell images have a sprite.
 * Locked cards go through openUnlock, which notes the card, opens the dialog and hides this
 * screen; the dialog reads currentPlayer through Share and calls back into the unlock methods.
 */
#include "roster/UserProfileData.hpp"

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/DragItem.hpp"
#include "platform/engine/ui/DropCell.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"
#include "roster/ArrowScroller.hpp"
#include "roster/PlayerMenuListener.hpp"
#include "roster/ProfileCards.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr engine::Color kFrameWhite{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kFrameGrey{180.f / 255.f, 180.f / 255.f, 180.f / 255.f, 1.f};
constexpr engine::Color kLockIdle{1.f, 1.f, 1.f, 130.f / 255.f};
constexpr engine::Color kLockChosen{0.f, 1.f, 63.f / 255.f, 130.f / 255.f};

// Reads the card's number from its object's name. std::stoi takes leading digits and throws when
// there are none, so such a name, like an empty handle, gives 0, which stands for no card
// throughout this class.
int cardNumber(const engine::Handle<engine::Object>& o) {
    if (!o) return 0;
    try {
        return std::stoi(o->name());
    } catch (...) {
        return 0;
    }
}

// An avatar counts as filled by its sprite, not by being active, so emptying a cell has to clear
// the sprite as well as hide the object.
bool hasPicture(const engine::Handle<engine::Image>& i) { return i && !i->sprite.empty(); }

void show(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

// A card is found as the parent of its plus button. Numbers outside the list give an empty handle,
// which show and setDrag accept, so callers may pass 0 for an empty cell.
engine::Handle<engine::Object> UserProfileData::card(int n) const {
    if (n < 1 || n > static_cast<int>(plusBtn.size()) || !plusBtn[n - 1]) return {};
    return plusBtn[n - 1]->parent();
}

void UserProfileData::setDrag(engine::Handle<engine::Object> c, bool on) const {
    if (!c) return;
    if (const auto item = c->get<engine::DragItem>()) item->setEnabled(on);
}

void UserProfileData::onWake() { Share = selfAs<UserProfileData>(); }

void UserProfileData::onDestroyed() {
    // Another instance may have woken and taken Share since; clearing it regardless would cut off
    // that newer screen.
    if (Share.get() == this) Share = {};
}

void UserProfileData::onFirstFrame() { setUp(); }

void UserProfileData::onFrame() {
    ArrowScroller::step(scrolRect, slider, leftBtn, rightBtn, ScrolValue, engine().clock().deltaTime());
}

// As shipped, a tap moves the row by the speed plus half a frame's time: nearly half the row.
void UserProfileData::RightScrollClicked() { ArrowScroller::nudge(scrolRect, ScrolValue + 0.5f * engine().clock().deltaTime()); }
// The same step with the sign turned: with the default 0.4 at 60 frames a second it is -(0.4 +
// 0.0083), about -0.408.
void UserProfileData::LeftScrollClicked() { ArrowScroller::nudge(scrolRect, -(ScrolValue + 0.5f * engine().clock().deltaTime())); }

// Order matters here: the free cards are unlocked before the lock loop reads their state, and the
// cells are filled or cleared before the OK button is judged by them.
void UserProfileData::setUp() {
    // Stays off while this screen is open; SelectBtnClick and backButtonClicked both turn it on
    // again as they leave.
    engine::Input::current().setMultiTouchEnabled(false);
    if (const auto bridge = FightBridgeScript::bInstance)
        if (const auto header = bridge->HeaderMenu.lock()) header->setActive(true);
    if (nameLabel) nameLabel->setText(GameConstants::getPlayerName());
    if (status) status->text.clear();
    show(StatuBg, false);
    // The first and last cards are free, and they are the two the guided visit asks for.
    GameConstants::unlockItem(ProfileCards::unlockKey(1));
    GameConstants::unlockItem(ProfileCards::unlockKey(ProfileCards::kCount));
    if (okButton) okButton->object().setActive(true);
    GameConstants::unlockLimitedItems();
    for (int n = 1; n <= static_cast<int>(locks.size()); ++n)
        if (ProfileCards::unlocked(n)) showUnlockedCard(n);

    const int c1 = GameConstants::getCurrentPlayer();
    const int c2 = GameConstants::getCurrentPlayer2();
    // Back restores exactly what was stored when the screen opened, in either visit.
    preButtonNum = c1;
    preButtonNum2 = c2;
    const auto card1 = ProfileCards::cardOf(c1);
    const auto card2 = ProfileCards::cardOf(c2);
    TempButton = card1.value_or(0);
    // A missing key reads as 0 too, so a fresh store gets the guided visit.
    guided_ = engine().store().getInt("FirstPlay", 0) == 0;
    if (!guided_) {
        // A stored fighter that is no card still shows its avatar; it only hides no card.
        if (playerAvatar1) playerAvatar1->sprite = ProfileCards::avatarOf(c1);
        if (playerAvatar2) playerAvatar2->sprite = ProfileCards::avatarOf(c2);
        inCell1 = card1.value_or(0);
        inCell2 = card2.value_or(0);
        show(card(inCell1), false);
        show(card(inCell2), false);
        show(previewBtn1, true);
        show(previewBtn2, true);
    } else {
        show(tutorialImage, true);
        show(arrowImage, true);
        if (card1) show(card(*card1), true);
        if (card2 && plusBtn.size() >= static_cast<std::size_t>(*card2)) show(plusBtn[*card2 - 1], false);
        // The stored fighters stay stored, but their pictures are cleared so that bothCellsFilled
        // fails and OK stays off until the player has filled both cells.
        for (const auto& a : {playerAvatar1, playerAvatar2})
            if (a) {
                a->sprite.clear();
                a->object().setActive(false);
            }
        show(minus1, false);
        show(minus2, false);
        // Moved under the overlay so the guide can show it; the first cell follows here, and the
        // second waits for SelectPlayer1.
        if (okButton && tutorialImage) okButton->object().setParent(tutorialImage);
        if (player1AvatarParent && tutorialImage) player1AvatarParent->setParent(tutorialImage);
        show(previewBtn1, false);
        show(previewBtn2, false);
        startRoutine("Tutorial");
    }
    tintFrames();
    // A missing key reads as 1 and leaves the button as it is; any other stored value hides it.
    if (engine().store().getInt("UnlockAllCharBtn_KEY", 1) != 1) show(purcaserBtn, false);
    if (!bothCellsFilled() && okButton) okButton->interactable = false;
    if (const auto header = HeaderMenuListener::find())
        if (header->playerName && header->playerName->text.empty())
            header->playerName->text = GameConstants::getPlayerName();
}

// Moves the frames of the first and last cards under the overlay after a short wait. The overlay
// may be gone by then, so its handle is tested after the wait and not before.
engine::Routine UserProfileData::Tutorial() {
    co_await engine::seconds(0.2f);
    if (!tutorialImage) co_return;
    for (int n : {1, ProfileCards::kCount})
        if (const auto c = card(n))
            if (const auto frame = c->parent()) frame->setParent(tutorialImage);
    // Card 9 waits until the first cell holds a fighter.
    if (const auto fourth = tutorialImage->child(3)) setDrag(fourth->child(0), false);
}

// Swaps the lock for the plus button and lets the card be dragged. It does not check n: callers
// keep it between 1 and the size of locks, and plusBtn must be at least as long.
void UserProfileData::showUnlockedCard(int n) {
    show(locks[n - 1], false);
    show(plusBtn[n - 1], true);
    setDrag(card(n), true);
}

// Greys the frames of the two stored fighters and whitens the rest. It compares stored roster
// positions, not the cells, so it has to run after a new choice is saved; clearing a cell saves
// nothing and leaves the tint alone.
void UserProfileData::tintFrames() {
    const int c1 = GameConstants::getCurrentPlayer();
    const int c2 = GameConstants::getCurrentPlayer2();
    for (int n = 1; n <= static_cast<int>(plusBtn.size()); ++n) {
        const auto c = card(n);
        const auto frame = c ? c->parent() : engine::Handle<engine::Object>();
        const auto image = frame ? frame->get<engine::Image>() : engine::Handle<engine::Image>();
        if (!image) continue;
        const int p = ProfileCards::positionOf(n);
        image->color = (p == c1 || p == c2) ? kFrameGrey : kFrameWhite;
    }
}

bool UserProfileData::bothCellsFilled() const { return hasPicture(playerAvatar1) && hasPicture(playerAvatar2); }

// Can turn OK on but never off; setUp and DeSelectPlayer do the turning off.
void UserProfileData::okWhenBothFilled() {
    if (okButton && bothCellsFilled()) okButton->interactable = true;
}

// Handles a drop on a chosen cell, 1 or 2; another number selects nothing.
void UserProfileData::OnDragNull(engine::Handle<engine::Object> c, int baseAvatar) {
    if (baseAvatar == 2) SelectPlayer2(c);
    else if (baseAvatar == 1) SelectPlayer1(c);
    okWhenBothFilled();
}

void UserProfileData::OnDragAndSwap(engine::Handle<engine::Object> c, int cell) {
    // The cell is emptied first because PlayerSelected looks for an empty one and places nothing
    // while both are filled.
    DeSelectPlayer(cell);
    PlayerSelected(c);
}

// The name's number is turned into a roster position and back into a card, so a name without a
// valid number is refused before the image changes. Callers stop on 0 and so keep their numbers
// and the stored fighter.
int UserProfileData::fillCell(const engine::Handle<engine::Object>& c, const engine::Handle<engine::Image>& image,
                              const char* who) {
    const int n = cardNumber(c);
    if (!ProfileCards::cardOf(ProfileCards::positionOf(n))) {
        engine::Log::warning(std::string("UserProfileData.") + who + ": no card " + std::to_string(n));
        return 0;
    }
    if (image) {
        image->sprite = ProfileCards::avatarOf(ProfileCards::positionOf(n));
        image->object().setActive(true);
    }
    return n;
}

// Puts a card in the first cell and saves its fighter at once. inCell1 is overwritten without
// giving back an earlier card, so a filled cell must go through DeSelectPlayer first, as
// OnDragAndSwap does.
void UserProfileData::SelectPlayer1(engine::Handle<engine::Object> c) {
    const int n = fillCell(c, playerAvatar1, "SelectPlayer1");
    if (n == 0) return;
    buttonNumber = n;
    inCell1 = n;
    if (!guided_) {
        show(card(n), false);
        show(minus1, true);
    } else {
        // The guide moves to its second step: card 1 leaves the row, the last card's plus button
        // appears, the arrow changes and the second cell joins the overlay. plusBtn is indexed
        // directly, so it needs an entry for the last card.
        show(card(1), false);
        show(plusBtn[0], false);
        show(plusBtn[ProfileCards::kCount - 1], true);
        show(arrowImage, false);
        show(arrowImage2, true);
        show(minus1, false);
        if (player2AvatarParent && tutorialImage) player2AvatarParent->setParent(tutorialImage);
        // Gives back the dragging that Tutorial switched off, now that the first cell is filled.
        if (tutorialImage)
            if (const auto fourth = tutorialImage->child(3)) setDrag(fourth->child(0), true);
        // The first cell stops taking drops, so the next card cannot replace the fighter just
        // placed.
        if (playerAvatar1)
            if (const auto cell = playerAvatar1->object().parent())
                if (const auto drop = cell->get<engine::DropCell>()) drop->setEnabled(false);
    }
    GameConstants::saveCurrentPlayer(ProfileCards::positionOf(n));
    tintFrames();
}

void UserProfileData::SelectPlayer2(engine::Handle<engine::Object> c) {
    const int n = fillCell(c, playerAvatar2, "SelectPlayer2");
    if (n == 0) return;
    buttonNumber2 = n;
    inCell2 = n;
    if (!guided_) {
        show(card(n), false);
        show(minus2, true);
    } else {
        // The last guided step: the last card leaves the row and the third arrow takes over from
        // the second.
        show(card(ProfileCards::kCount), false);
        show(plusBtn[ProfileCards::kCount - 1], false);
        show(arrowImage2, false);
        show(arrowImage3, true);
        show(minus2, false);
    }
    // The partner is kept too, so the fights and player selection see the choice.
    GameConstants::saveCurrentPlayer2(ProfileCards::positionOf(n));
    tintFrames();
}

// Fills the first cell if it is empty, otherwise the second; with both filled the card is noted in
// num and nothing is placed.
void UserProfileData::PlayerSelected(engine::Handle<engine::Object> c) {
    num = cardNumber(c);
    if (!hasPicture(playerAvatar1)) SelectPlayer1(c);
    else if (!hasPicture(playerAvatar2)) SelectPlayer2(c);
    okWhenBothFilled();
}

// Any cell number but 1 means the second cell. The stored fighter is kept until another is
// selected.
void UserProfileData::DeSelectPlayer(int cell) {
    avatar = cell;
    const auto image = cell == 1 ? playerAvatar1 : playerAvatar2;
    if (image) {
        image->sprite.clear();
        image->object().setActive(false);
    }
    // A reference, so setting it to 0 below empties inCell1 or inCell2 itself. It must still hold
    // the number when the card is shown again, or the card would stay missing from the row.
    int& left = cell == 1 ? inCell1 : inCell2;
    show(card(left), true);
    left = 0;
    if (!bothCellsFilled() && okButton) okButton->interactable = false;
}

void UserProfileData::ButtonHandling() { okWhenBothFilled(); }

// Stores the name and leaves one second later through SelectBtnClick. An empty field keeps the
// earlier name, and tempPlayerName is read after the new name is set. The fighters need no saving
// here, since selecting them already did.
void UserProfileData::okBtnClicked() {
    auto& store = engine().store();
    if (nameLabel && !nameLabel->text().empty()) store.setString("playerName", nameLabel->text());
    store.setString("tempPlayerName", GameConstants::getPlayerName());
    store.flush();
    HeaderMenuListener::refreshCoins();
    callLater("SelectBtnClick", 1.f);
    if (const auto header = HeaderMenuListener::find()) header->ChangeAvatar();
    playClickSound();
}

void UserProfileData::SelectBtnClick() {
    engine().spawn(kMainMenuPath);
    engine::Input::current().setMultiTouchEnabled(true);
    object().root()->destroy();
}

// Selections are saved as they are made, so leaving without OK has to write the opening pair back.
// The typed name is not stored on this path.
void UserProfileData::backButtonClicked() {
    engine::Input::current().setMultiTouchEnabled(true);
    engine().spawn(kMainMenuPath);
    playBackSound();
    object().root()->destroy();
    GameConstants::saveCurrentPlayer(preButtonNum);
    GameConstants::saveCurrentPlayer2(preButtonNum2);
}

engine::Handle<engine::Object> UserProfileData::openPlayerMenu(const char* who) {
    if (!engine().hasTemplate(kPlayerMenuPath)) {
        engine::Log::warning(std::string("UserProfileData.") + who + ": \"" + kPlayerMenuPath + "\" is not there yet");
        return {};
    }
    // The player menu takes the state the main menu gave this screen's frame.
    const auto frame = object().root()->getInChildren<PlayerMenuListener>(true);
    auto menu = engine().spawn(kPlayerMenuPath, object().root());
    if (!menu) return {};
    if (const auto opened = menu->getInChildren<PlayerMenuListener>(true); opened && frame && frame->isInMainMenu)
        opened->SetMainMenuState();
    return menu;
}

void UserProfileData::InstantiatePlayer() {
    const auto menu = openPlayerMenu("InstantiatePlayer");
    if (!menu) return;
    menu->setPosition({-268.6f, -161.28f, -65.28f});
    menu->setLocalScale({300.f, 300.f, 300.f});
}

// The placement above is for the menu's 3D stage; on a flat canvas it pushes the page off the
// screen, so the preview buttons open the menu filling this screen instead.
void UserProfileData::ShowPlayerMenu() {
    if (const auto menu = openPlayerMenu("ShowPlayerMenu")) engine::fillHolder(*menu, {});
}

// Notes the card before BuyButtonClick, since the dialog reads currentPlayer. slot is the number
// the later unlock uses: the dialog calls unlockItem for cards up to 8 and unlockItem2 above, so
// cards 1 to 8 must arrive with buttonNumber and card 9 with buttonNumber2.
void UserProfileData::openUnlock(int n, int& slot) {
    slot = n;
    currentPlayer = n;
    TempButton = n;
    show(minus1, true);
    BuyButtonClick();
    for (int k = 1; k <= static_cast<int>(locks.size()); ++k)
        if (locks[k - 1])
            if (const auto image = locks[k - 1]->get<engine::Image>()) image->color = k == n ? kLockChosen : kLockIdle;
}

void UserProfileData::WatchAddAlertDialog(int n) { openUnlock(n, buttonNumber); }
void UserProfileData::WatchAddAlertDialog2(int n) { openUnlock(n, buttonNumber2); }

void UserProfileData::BuyButtonClick() {
    engine().spawn(kUnlockDialogPath);
    // Hides the screen behind the dialog; the dialog's backToProfile shows it again.
    if (const auto parent = object().parent()) parent->setActive(false);
}

// The price and the stored unlock go by currentPlayer, while n drives the report and the card
// shown; openUnlock sets both to the same number. The coins are checked again here, whatever the
// dialog found. reportFirst changes just the order of the report, not its content.
void UserProfileData::unlockWithCoins(int n, bool statusBackground, bool reportFirst) {
    const auto price = ProfileCards::price(currentPlayer);
    const int coins = GameConstants::getCoins();
    show(StatuBg, statusBackground);
    // A card without a price ends here as well, with the same message and no coins taken.
    if (!price || coins < *price) {
        if (status) status->text = "not enough Coins";
        HeaderMenuListener::refreshCoins();
    } else {
        auto report = [&] {
            AnalyticsEvents::send(AnalyticsEvents::CharacterUnlock, {{AnalyticsEvents::characterid, std::to_string(n)}});
        };
        if (reportFirst) report();
        // The fighter, then the coins: one flush writes both.
        engine().store().setInt(ProfileCards::unlockKey(currentPlayer), 1);
        GameConstants::updateCoins(coins - *price);
        HeaderMenuListener::refreshCoins();
        if (n >= 1 && n <= static_cast<int>(locks.size())) showUnlockedCard(n);
        okWhenBothFilled();
        if (!reportFirst) report();
        if (status) status->text = "bought successfully";
        UnlockChar(n - 1);
        playUnlockSound();
    }
    callLater("hideCoinStatusLabel", 0.5f);
}

void UserProfileData::unlockItem() { unlockWithCoins(buttonNumber, false, false); }
void UserProfileData::unlockItem2() { unlockWithCoins(buttonNumber2, true, true); }

// The unlock paid for by an ad: no price is looked up and no coins change. Its message stays for 5
// seconds, against half a second after a coin purchase.
void UserProfileData::unlockAfterAd(int n) {
    HeaderMenuListener::refreshCoins();
    GameConstants::unlockItem(ProfileCards::unlockKey(n));
    AnalyticsEvents::send(AnalyticsEvents::CharacterUnlock, {{AnalyticsEvents::characterid, std::to_string(n)}});
    if (n >= 1 && n <= static_cast<int>(locks.size())) showUnlockedCard(n);
    okWhenBothFilled();
    UnlockChar(n - 1);
    if (status) status->text = "Bought successfully";
    callLater("hideCoinStatusLabel", 5.f);
    playUnlockSound();
}

void UserProfileData::unlockItemThroughAdd() { unlockAfterAd(buttonNumber); }
void UserProfileData::unlockItem2ThroughAdd() { unlockAfterAd(buttonNumber2); }

void UserProfileData::UnlockUpdateThrougAdd() {
    // Picks the slot that openUnlock filled: cards 1 to 8 use buttonNumber, the last card
    // buttonNumber2.
    if (currentPlayer < ProfileCards::kCount) unlockItemThroughAdd();
    else unlockItem2ThroughAdd();
    for (int n = 1; n <= static_cast<int>(locks.size()); ++n)
        if (locks[n - 1] && ProfileCards::unlocked(n)) {
            locks[n - 1]->destroy();
            // Emptied along with the object, so the loops over locks skip this entry from now on
            // while the others keep their index.
            locks[n - 1] = {};
        }
}

// Takes a number counted from 0: callers pass n - 1, so card 3 is sent as 2.
void UserProfileData::UnlockChar(int charNum) {
    AnalyticsEvents::send(AnalyticsEvents::CharacterUnlock, {{AnalyticsEvents::characterid, std::to_string(charNum)}});
}

void UserProfileData::hideCoinStatusLabel() {
    if (status) status->text.clear();
    show(StatuBg, false);
}

// Lists each handle field of the class, the two vectors included; a handle added to the class
// belongs here too.
void UserProfileData::remapHandles(engine::HandleRemap& r) {
    r(nameLabel), r(status), r(StatuBg), r(okButton), r(locks), r(plusBtn), r(playerAvatar1), r(playerAvatar2);
    r(minus1), r(minus2), r(previewBtn1), r(previewBtn2), r(player1AvatarParent), r(player2AvatarParent);
    r(purcaserBtn), r(tutorialImage), r(arrowImage), r(arrowImage2), r(arrowImage3);
    r(scrolRect), r(slider), r(leftBtn), r(rightBtn);
}

// startRoutine and callLater pass "Tutorial", "SelectBtnClick" and "hideCoinStatusLabel" as
// strings matching names here, so a rename has to change both places.
void UserProfileData::declareOperations(engine::Operations<UserProfileData>& ops) {
    ops.add("SelectPlayer1", &UserProfileData::SelectPlayer1);
    ops.add("SelectPlayer2", &UserProfileData::SelectPlayer2);
    ops.add("PlayerSelected", &UserProfileData::PlayerSelected);
    ops.add("DeSelectPlayer", &UserProfileData::DeSelectPlayer);
    ops.add("ButtonHandling", &UserProfileData::ButtonHandling);
    ops.add("okBtnClicked", &UserProfileData::okBtnClicked);
    ops.add("SelectBtnClick", &UserProfileData::SelectBtnClick);
    ops.add("backButtonClicked", &UserProfileData::backButtonClicked);
    ops.add("InstantiatePlayer", &UserProfileData::InstantiatePlayer);
    ops.add("ShowPlayerMenu", &UserProfileData::ShowPlayerMenu);
    ops.add("WatchAddAlertDialog", &UserProfileData::WatchAddAlertDialog);
    ops.add("WatchAddAlertDialog2", &UserProfileData::WatchAddAlertDialog2);
    ops.add("BuyButtonClick", &UserProfileData::BuyButtonClick);
    ops.add("unlockItem", &UserProfileData::unlockItem);
    ops.add("unlockItem2", &UserProfileData::unlockItem2);
    ops.add("unlockItemThroughAdd", &UserProfileData::unlockItemThroughAdd);
    ops.add("unlockItem2ThroughAdd", &UserProfileData::unlockItem2ThroughAdd);
    ops.add("UnlockUpdateThrougAdd", &UserProfileData::UnlockUpdateThrougAdd);
    ops.add("UnlockChar", &UserProfileData::UnlockChar);
    ops.add("hideCoinStatusLabel", &UserProfileData::hideCoinStatusLabel);
    ops.add("RightScrollClicked", &UserProfileData::RightScrollClicked);
    ops.add("LeftScrollClicked", &UserProfileData::LeftScrollClicked);
    ops.add("Tutorial", &UserProfileData::Tutorial);
}

} // namespace game
