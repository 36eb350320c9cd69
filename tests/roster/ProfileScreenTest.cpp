// The profile screen in a whole game: its card numbering, its drop rule on real cells, its two
// templates, the scrolling card row and the preview buttons, and the unlock dialog: its two coin
// variants on both sides of card 9, its preview pose and its ad through the reward hub.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menus/CoinsAlertDialog.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/DragItem.hpp"
#include "platform/engine/ui/DragSession.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "roster/DragAndDropCell.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "roster/pointerHandler.hpp"
#include "roster/ProfileCards.hpp"
#include "roster/UserProfileData.hpp"
#include "roster/WatchAddAlertDialogEditePlayer.hpp"
#include "support/TestGame.hpp"

namespace {

using game::ProfileCards;
using game::UserProfileData;

// Positions 17 to 25 are cards 1 to 9, and the cases 16 and 26 test the first position outside on
// each side. Store keys use the position (card 1 gives "Player17"), whereas the price table is
// indexed by the card itself.
TEST(ProfileCards, CardNIsRosterPositionNPlus16AndOnlyPriceStaysOnTheCard) {
    struct Case {
        int position;
        std::optional<int> card;
    };
    for (const Case& c : {Case{0, std::nullopt}, Case{16, std::nullopt}, Case{17, 1}, Case{25, 9}, Case{26, std::nullopt}})
        EXPECT_EQ(ProfileCards::cardOf(c.position), c.card) << "position " << c.position;
    EXPECT_EQ(ProfileCards::unlockKey(1), "Player17");
    EXPECT_EQ(ProfileCards::adsKey(9), "TotalAdds25");
    // Asset names run one ahead of the position: card 2 is position 18 and its avatar is number
    // 19, card 9 is position 25 and its model is number 26.
    EXPECT_EQ(ProfileCards::avatarOf(ProfileCards::positionOf(2)), "CharacterAvatar/19");
    EXPECT_EQ(ProfileCards::modelOf(ProfileCards::positionOf(9)), "PlayersGloves/26");
    EXPECT_EQ(ProfileCards::price(2), 350) << "the price is the card's own entry";
    EXPECT_EQ(ProfileCards::price(19), std::nullopt) << "past the price table: no price";
    EXPECT_EQ(ProfileCards::adsNeeded(9), 0) << "position 25 is past the ad table: it counts 0";
}

class ProfileScreen : public ::testing::Test {
protected:
    // FirstPlay is written after the start and before the spawn, so the screen meets the test's
    // value when it sets itself up. Whatever else a test wants the screen to find, such as the
    // current fighters, has to be stored before this call.
    void open(int firstPlay) {
        game.startToMenu();
        store().setInt("FirstPlay", firstPlay);
        game.engine().spawn(UserProfileData::kTemplatePath);
        game.engine().advance(0.3);
        profile = UserProfileData::Share;
        // A failed ASSERT leaves this helper but not the test that called it, so the test would
        // run on with an empty handle.
        ASSERT_TRUE(profile);
    }
    engine::KeyValueStore& store() { return game.engine().store(); }
    engine::DragSession& session() { return game.engine().system<engine::DragSession>(); }
    // The drop cell is reached through the avatar it shows, being the parent of that image. A k
    // other than 1 means the second cell.
    engine::Handle<engine::DropCell> cell(int k) {
        const auto image = k == 1 ? profile->playerAvatar1 : profile->playerAvatar2;
        return image->object().parent()->get<engine::DropCell>();
    }
    // Goes through the same session as a real drag: the item must agree to begin, and only then is
    // the drop sent. A refused card fails here and no drop follows, so tests that expect a refusal
    // call begin() themselves.
    void drag(int card, int k) {
        const auto item = profile->card(card)->get<engine::DragItem>();
        ASSERT_TRUE(session().begin(*item)) << "card " << card;
        session().dropOn(*cell(k));
    }

    testing_support::TestGame game;
    engine::Handle<UserProfileData> profile;
};

// FirstPlay 0 makes this a guided visit, where the order is fixed: card 9 can't be lifted until
// card 1 lies in the first cell, and OK opens once both cells are filled. Each drop is stored
// right away as a roster position, 17 and then 25, so back has to undo writes already made.
TEST_F(ProfileScreen, TheGuidedVisitFillsTheFirstCellThenTheSecondAndBackRestoresWhatItFound) {
    store().setInt("CurrentPlayer", 3);
    open(0);
    EXPECT_TRUE(profile->guidedVisit());
    EXPECT_FALSE(session().begin(*profile->card(9)->get<engine::DragItem>())) << "card 9 waits for the first cell";
    drag(1, 1);
    EXPECT_EQ(store().getInt("CurrentPlayer"), 17);
    EXPECT_FALSE(profile->okButton->interactable);
    drag(9, 2);
    EXPECT_EQ(store().getInt("CurrentPlayer2"), 25);
    EXPECT_TRUE(profile->okButton->interactable);
    profile->backButtonClicked();
    EXPECT_EQ(store().getInt("CurrentPlayer"), 3);
    // The test stored no second fighter, so what back restores here reads as 0.
    EXPECT_EQ(store().getInt("CurrentPlayer2"), 0);
}

// The stored 17 and 25 are cards 1 and 9, which start out in the cells and are hidden in the row.
// Putting card 2, position 18, on the first cell must bring card 1 back into the row, or that
// fighter could no longer be chosen.
TEST_F(ProfileScreen, ADropOnAnOccupiedCellGivesBackItsCardAndTakesTheNewOne) {
    store().setInt("CurrentPlayer", 17);
    store().setInt("CurrentPlayer2", 25);
    store().setInt("Player18", 1);
    open(4);
    EXPECT_FALSE(profile->card(1)->activeSelf()) << "the stored fighters' cards sit in the cells";
    drag(2, 1);
    EXPECT_EQ(store().getInt("CurrentPlayer"), 18);
    EXPECT_TRUE(profile->card(1)->activeSelf()) << "the card that left comes back";
    EXPECT_FALSE(profile->card(2)->activeSelf());
    EXPECT_EQ(profile->playerAvatar1->sprite, "CharacterAvatar/19");
}

// Position 4 lies below the card range, so there is an avatar to show, number 5, but no card to
// hide. Treating it as a card number would wrongly hide card 4.
TEST_F(ProfileScreen, AStoredFighterThatIsNoCardShowsItsAvatarAndHidesNoCard) {
    store().setInt("CurrentPlayer", 4);
    store().setInt("CurrentPlayer2", 25);
    open(4);
    EXPECT_EQ(profile->playerAvatar1->sprite, "CharacterAvatar/5");
    // The loop stops short of kCount because card 9 belongs to the stored second fighter, 25, and
    // is expected to be hidden.
    for (int n = 1; n < ProfileCards::kCount; ++n) EXPECT_TRUE(profile->card(n)->activeSelf()) << "card " << n;
    EXPECT_FALSE(profile->card(9)->activeSelf());
}

// An empty field counts as "no change", so the old name goes to both keys and is not overwritten
// with nothing. The two advances bracket the delay: at 0.9 s the screen is still there, at 1.1 s
// it has closed.
TEST_F(ProfileScreen, OkWithAnEmptyNameKeepsTheStoredNameAndOpensTheMainMenuASecondLater) {
    store().setString("playerName", "Kenji");
    open(4);
    profile->nameLabel->setText("");
    profile->okBtnClicked();
    EXPECT_EQ(store().getString("playerName"), "Kenji");
    EXPECT_EQ(store().getString("tempPlayerName"), "Kenji");
    game.engine().advance(0.9);
    EXPECT_TRUE(UserProfileData::Share);
    game.engine().advance(0.2);
    EXPECT_FALSE(UserProfileData::Share) << "the screen closed";
    EXPECT_TRUE(game.engine().find("MainMenu(Clone)"));
}

// Card 8 takes the first coin variant (no status background), card 9 the second (with it).
TEST_F(ProfileScreen, CardsEightAndNineTakeTheTwoCoinVariants) {
    open(4);
    struct Case {
        int card;
        const char* dialogOp;
        int price;
        bool background;
    };
    for (const Case& c : {Case{8, "WatchAddAlertDialog", 1050, false}, Case{9, "WatchAddAlertDialog2", 1150, true}}) {
        // The coins are set again in each round, so each price is taken from 5000: card 8 leaves
        // 3950 and card 9 leaves 3850.
        store().setInt("COINS_KEY", 5000);
        profile->callOperation(c.dialogOp, c.card);
        // The dialog is looked up after a short advance, once it has had frames to set itself up.
        // The other dialog tests do the same.
        game.engine().advance(0.1);
        const auto dialog = game::WatchAddAlertDialogEditePlayer::Share;
        ASSERT_TRUE(dialog) << "card " << c.card;
        dialog->UnlockPlayerWithCoins();
        EXPECT_EQ(store().getInt("COINS_KEY"), 5000 - c.price) << "card " << c.card;
        EXPECT_EQ(store().getInt(ProfileCards::unlockKey(c.card)), 1);
        EXPECT_EQ(profile->StatuBg->activeSelf(), c.background) << "card " << c.card;
        // Together with the purchase just before, 0.6 s is enough to pass the 0.5 s the status
        // stays up. For card 8 the background was never shown, so the check after it matters for
        // card 9.
        game.engine().advance(0.6);
        EXPECT_FALSE(profile->StatuBg->activeSelf()) << "the status goes after 0.5 s";
        EXPECT_TRUE(profile->object().parent()->activeSelf()) << "the dialog gives the screen back";
    }
}

// Card 2 costs 350 and the player has 100. The amount left in requiredCoins is the full price, not
// the 250 that are lacking.
TEST_F(ProfileScreen, ShortOfCoinsTheDialogSetsTheRequiredCoinsAndChangesNothingElse) {
    open(4);
    store().setInt("COINS_KEY", 100);
    profile->WatchAddAlertDialog(2);
    game.engine().advance(0.1);
    const auto dialog = game::WatchAddAlertDialogEditePlayer::Share;
    ASSERT_TRUE(dialog);
    dialog->UnlockPlayerWithCoins();
    EXPECT_EQ(store().getInt("COINS_KEY"), 100);
    EXPECT_EQ(store().getInt("Player18"), 0);
    EXPECT_EQ(game::CoinsAlertDialog::requiredCoins, 350);
    // The purchase attempt must leave the buttons usable when it fails, or the player would be
    // stuck in a dialog that stays open.
    EXPECT_TRUE(dialog->coinBtn->interactable) << "the buttons come back";
    EXPECT_TRUE(game::WatchAddAlertDialogEditePlayer::Share) << "the dialog stays";
}

// The menu scene's path (a player without a name) and the main menu's path open the same screen.
TEST(ProfileTemplates, BothProfilePathsOpenTheProfileScreen) {
    testing_support::TestGame game;
    game.startToMenu();
    for (const std::string path : {UserProfileData::kFirstNameTemplatePath, UserProfileData::kTemplatePath}) {
        ASSERT_TRUE(game.engine().spawn(path)) << path;
        game.engine().advance(0.1);
        ASSERT_TRUE(UserProfileData::Share) << path;
        // The expected root name is the path after its first slash with "(Clone)" added: a path
        // such as "Menus/PlayerMenu" would give "PlayerMenu(Clone)". This proves that the screen
        // found through Share came from the template just spawned.
        EXPECT_EQ(UserProfileData::Share->object().root()->name(), path.substr(path.find('/') + 1) + "(Clone)");
        EXPECT_EQ(UserProfileData::Share->locks.size(), 9u) << path;
        // The first screen is closed before the second path is tried, so that Share can't still
        // point at the earlier one.
        UserProfileData::Share->backButtonClicked();
        game.engine().advance(0.1);
    }
}

TEST_F(ProfileScreen, AHeldArrowScrollsTheCardsAndATapMovesThemAlmostHalfTheRow) {
    open(4);
    const auto row = profile->scrolRect;
    // Without a range to scroll, the normalized position would say nothing about the cards, and
    // the checks below would have no meaning.
    ASSERT_GT(row->scrollRange().x, 0.f) << "the cards reach past their view";
    const auto right = profile->rightBtn->get<game::pointerHandler>();
    right->OnPointerDown();
    game.engine().advance(1.0);
    const float held = row->normalizedPosition().x;
    EXPECT_NEAR(held, 0.4f, 0.05f) << "0.4 of the row a second";
    // The normalized position runs from 0 to 1, and the cards move left as it grows: with a range
    // of 1000, a position of 0.4 puts the slider at x -400.
    EXPECT_NEAR(profile->slider->localPosition().x, -row->scrollRange().x * held, 0.5f) << "the cards move with it";
    right->OnPointerUp();
    game.engine().advance(0.5);
    EXPECT_FLOAT_EQ(row->normalizedPosition().x, held) << "let go, the row stays";
    EXPECT_TRUE(profile->leftBtn->activeSelf());
    EXPECT_TRUE(profile->rightBtn->activeSelf());
    // The row stands near 0.4 and a tap moves it by slightly more than it was scrolled, so the
    // result would fall below 0 and is held there. The tap to the right then starts from exactly
    // 0, which makes its own distance measurable.
    profile->LeftScrollClicked();
    EXPECT_FLOAT_EQ(row->normalizedPosition().x, 0.f) << "a tap goes back past the start: the row stops there";
    profile->RightScrollClicked();
    EXPECT_NEAR(row->normalizedPosition().x, 0.4f, 0.05f);
}

// A preview fills the screen with the player menu; the menu's 3D placement stays for its own callers.
TEST_F(ProfileScreen, APreviewButtonOpensThePlayerMenuFillingTheScreen) {
    open(4);
    ASSERT_TRUE(profile->previewBtn1->activeSelf()) << "an ordinary visit shows the previews";
    EXPECT_EQ(game.run("click PlayerProfileMenuDublicate(Clone)/Screen/PreviewButton1"), "ok");
    game.engine().advance(0.1);
    const auto selection = game::PlayerSelectionListner::share;
    ASSERT_TRUE(selection);
    // A newly opened menu is added as the last child of the root, so the last index finds it. The
    // same lookup below gives the second menu.
    const auto menu = selection->object().root()->child(selection->object().root()->childCount() - 1);
    EXPECT_EQ(selection->object().root(), profile->object().root()) << "it opens inside the profile screen";
    ASSERT_EQ(menu->name(), "PlayerMenu(Clone)");
    EXPECT_EQ(menu->localPosition(), (engine::Vec3{0.f, 0.f, 0.f}));
    EXPECT_EQ(menu->localScale(), (engine::Vec3{1.f, 1.f, 1.f}));
    // The first menu is left open on purpose of comparison: both hang under the same root, one
    // filling the screen at scale 1, the other placed in the scene at scale 300.
    profile->InstantiatePlayer();
    game.engine().advance(0.1);
    const auto staged = profile->object().root()->child(profile->object().root()->childCount() - 1);
    ASSERT_NE(staged, menu);
    EXPECT_NEAR(staged->position().x, -268.6f, 1e-3f);
    EXPECT_NEAR(staged->position().y, -161.28f, 1e-3f);
    EXPECT_NEAR(staged->position().z, -65.28f, 1e-3f);
    EXPECT_EQ(staged->localScale(), (engine::Vec3{300.f, 300.f, 300.f}));
}

TEST_F(ProfileScreen, TheDialogShowsItsFightersPoseAndTheUnlockedLayoutForAnOpenCard) {
    open(4);
    struct Case {
        int card;
        bool open;
        engine::Vec3 at;
    };
    // Card 3 is still locked and card 1 is already open. The model's x differs with the card, and
    // the lock and both buttons for unlocking are shown only for the locked one.
    for (const Case& c : {Case{3, false, {-220.f, -50.f, 0.f}}, Case{1, true, {-214.f, -50.f, 0.f}}}) {
        profile->WatchAddAlertDialog(c.card);
        game.engine().advance(0.1);
        const auto dialog = game::WatchAddAlertDialogEditePlayer::Share;
        ASSERT_TRUE(dialog && dialog->Player) << "card " << c.card;
        const auto& model = dialog->Player;
        EXPECT_EQ(model->parent(), dialog->PlayerPostion);
        EXPECT_EQ(model->localPosition(), c.at) << "card " << c.card;
        EXPECT_EQ(model->localScale(), (engine::Vec3{3.f, 3.f, 3.f}));
        EXPECT_FLOAT_EQ(model->localEulerAngles().y, 174.f);
        const auto animator = model->get<engine::Animator>();
        ASSERT_TRUE(animator);
        EXPECT_EQ(animator->graph()->name, "Players/Karatte");
        EXPECT_EQ(animator->currentStateName(), "PlayAction");
        // The same animation state serves both fighters, and the "Blend" value picks the pose. It
        // takes the card number, 3 or 1, and not the roster position 19 or 17.
        EXPECT_FLOAT_EQ(animator->getFloat("Blend"), static_cast<float>(c.card)) << "the pose is chosen by the card";
        EXPECT_EQ(dialog->coinBtn->object().activeSelf(), !c.open) << "card " << c.card;
        EXPECT_EQ(dialog->videoBtn->object().activeSelf(), !c.open);
        EXPECT_EQ(dialog->lockImage->activeSelf(), !c.open);
        if (c.open) {
            EXPECT_EQ(dialog->renderTextureParent->localPosition(), (engine::Vec3{320.f, -56.f, 0.f}));
        }
        // Closing ends this round's dialog before the next card opens its own, so Share in the
        // next round refers to the new one.
        dialog->Closed();
        game.engine().advance(0.1);
    }
}

// The dialog's reward is the hub's, carrying the card's fighter: player selection, open beside it
// with another fighter highlighted, neither gets that fighter's ad nor keeps the card's fighter locked.
TEST_F(ProfileScreen, TheDialogsAdUnlocksItsCardsFighterWhateverPlayerSelectionHighlights) {
    open(4);
    profile->InstantiatePlayer();
    game.engine().advance(0.1);
    const auto selection = game::PlayerSelectionListner::share;
    ASSERT_TRUE(selection);
    // The highlight is set directly, without a click, so no unlock is requested for fighter 5.
    // Anything found later in its keys would come from the dialog's reward going to the wrong
    // fighter.
    selection->newCurrentPlayer = 5;
    EXPECT_EQ(game.run("ad rewarded fill"), "ok");
    profile->WatchAddAlertDialog(3);
    game.engine().advance(0.1);
    ASSERT_TRUE(game::WatchAddAlertDialogEditePlayer::Share);
    game::WatchAddAlertDialogEditePlayer::Share->UnlockPlayerWithAdds();
    // The wait ends as soon as the unlock is stored, with 40 seconds as the upper bound. The short
    // advance after it lets both open screens catch up before they are checked.
    EXPECT_TRUE(game.advanceUntil([&] { return store().getInt("Player19") == 1; }, 40.0));
    game.engine().advance(0.2);
    EXPECT_EQ(store().getInt("TotalAdds19"), 2);
    EXPECT_EQ(store().getInt("Player5"), 0);
    EXPECT_EQ(store().getInt("TotalAdds5"), 0);
    // The profile's lists count cards from 0, so card 3 is entry 2, while the roster's list is
    // indexed by position, so the same fighter is entry 19 there.
    EXPECT_TRUE(profile->plusBtn[2]->activeSelf()) << "the profile finished the unlock of card 3";
    EXPECT_FALSE(profile->locks[2]) << "its lock is gone";
    EXPECT_FALSE(selection->locks[19]->activeSelf()) << "and the roster shows the fighter open";
    EXPECT_EQ(selection->newCurrentPlayer, 5);
}

} // namespace
