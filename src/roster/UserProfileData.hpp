#pragma once
// UserProfileData: the profile screen ("Menus/PlayerProfileMenuDublicate", and the same screen as
// "Menus/PlayerProfileMenu" for a player with no name yet). The player types a
// name and drags fighter cards onto two avatar cells: the first stores "CurrentPlayer", the second
// "CurrentPlayer2" (roster positions, see ProfileCards). Locked cards open the unlock dialog.
// With "FirstPlay" 0 the screen runs its guided visit: both cells start empty and the guide shows
// cards 1 and 9 above its overlay, one cell at a time.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {
class Button;
class Image;
class InputField;
class ScrollView;
class Text;
} // namespace engine

namespace game {

class UserProfileData : public engine::ComponentOf<UserProfileData> {
public:
    static constexpr const char* kTemplatePath = "Menus/PlayerProfileMenuDublicate";
    static constexpr const char* kFirstNameTemplatePath = "Menus/PlayerProfileMenu";
    static constexpr const char* kMainMenuPath = "Menus/MainMenu";
    static constexpr const char* kPlayerMenuPath = "Menus/PlayerMenu";
    static constexpr const char* kUnlockDialogPath = "SubMenus/CharacterUnlock";
    static inline engine::Handle<UserProfileData> Share{};

    engine::Handle<engine::InputField> nameLabel;
    engine::Handle<engine::Text> status;
    engine::Handle<engine::Object> StatuBg;
    engine::Handle<engine::Button> okButton;
    std::vector<engine::Handle<engine::Object>> locks;    // card n is entry n - 1
    std::vector<engine::Handle<engine::Object>> plusBtn;  // its parent is the card
    engine::Handle<engine::Image> playerAvatar1, playerAvatar2;  // each cell is the image's parent
    engine::Handle<engine::Object> minus1, minus2, previewBtn1, previewBtn2;
    engine::Handle<engine::Object> player1AvatarParent, player2AvatarParent;
    engine::Handle<engine::Object> purcaserBtn;
    engine::Handle<engine::Object> tutorialImage, arrowImage, arrowImage2, arrowImage3;
    // The card row scrolls like player selection's roster (ArrowScroller).
    engine::Handle<engine::ScrollView> scrolRect;
    engine::Handle<engine::Object> slider, leftBtn, rightBtn;
    float ScrolValue = 0.4f;

    int buttonNumber = 0, buttonNumber2 = 0;
    int currentPlayer = 0;  // the card whose unlock dialog is open
    int TempButton = 0;
    int preButtonNum = 0, preButtonNum2 = 0;  // roster positions back restores
    int num = 0, avatar = 0;
    // The cards the two cells show now (0: none), so a cleared cell gives back its own card.
    int inCell1 = 0, inCell2 = 0;

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroyed() override;

    // From the drop rule.
    void OnDragNull(engine::Handle<engine::Object> card, int baseAvatar);
    void OnDragAndSwap(engine::Handle<engine::Object> card, int cell);

    void SelectPlayer1(engine::Handle<engine::Object> card);
    void SelectPlayer2(engine::Handle<engine::Object> card);
    void PlayerSelected(engine::Handle<engine::Object> card);
    void DeSelectPlayer(int cell);
    void ButtonHandling();

    void okBtnClicked();
    void SelectBtnClick();
    void backButtonClicked();
    void InstantiatePlayer();
    // The player menu over this screen, filling it (what the preview buttons open).
    void ShowPlayerMenu();

    // The lock buttons bind their card's number: a button holding its own object would keep it alive.
    void WatchAddAlertDialog(int n);
    void WatchAddAlertDialog2(int n);
    void BuyButtonClick();
    void unlockItem();
    void unlockItem2();
    void unlockItemThroughAdd();
    void unlockItem2ThroughAdd();
    void UnlockUpdateThrougAdd();
    void UnlockChar(int charNum);
    void hideCoinStatusLabel();
    void RightScrollClicked();
    void LeftScrollClicked();
    engine::Routine Tutorial();

    bool guidedVisit() const { return guided_; }
    engine::Handle<engine::Object> card(int n) const;

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<UserProfileData>& ops);

private:
    void setUp();
    engine::Handle<engine::Object> openPlayerMenu(const char* who);
    void showUnlockedCard(int n);
    void tintFrames();
    bool bothCellsFilled() const;
    void okWhenBothFilled();
    void openUnlock(int n, int& slot);
    void unlockWithCoins(int n, bool statusBackground, bool reportFirst);
    void unlockAfterAd(int n);
    void setDrag(engine::Handle<engine::Object> card, bool on) const;
    // Shows card c's fighter in a cell's image; its number, or 0 for no card.
    int fillCell(const engine::Handle<engine::Object>& c, const engine::Handle<engine::Image>& image, const char* who);

    bool guided_ = false;
};

} // namespace game
