#pragma once
// PlayerSelectionListner: the players panel of the player menu. A scrolling roster of fighters
// with a preview of the highlighted one: highlight, make current, unlock with coins or an ad, buy
// all fighters, and the three upgrade rows (health, power, stamina) over the stored upgrades.
//
// Roster position i is the fighter of "Player" + i, "TotalAdds" + i, `playerPric[i]`, preview
// "PlayersGloves/" + (i + 1) and "CurrentPlayer" = i. A stored fighter without a cell in the
// roster (the roster holds positions 0 to 24) still shows its preview but leaves the frames where
// they are; that is logged once per screen.
//
// Only an unlocked fighter is ever made current: a locked highlight stores nothing. An unlock makes
// the fighter it unlocked current, even when the highlight moved on while its ad played.
//
// Both fighters are captured when the screen is created, so its back button puts back exactly what
// it found. `share` keeps pointing at the last screen after it closes; callers test it.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "platform/engine/ui/Text.hpp"
#include "roster/StatUpgrades.hpp"
#include "roster/pointerHandler.hpp"

namespace game {

class PlayerSelectionListner : public engine::ComponentOf<PlayerSelectionListner> {
public:
    static constexpr const char* kTemplatePath = "Menus/PlayerMenu";
    static constexpr const char* kUnlockPopupPath = "SubMenus/CharacterUnlockPopup";
    static constexpr const char* kStorePath = "SubMenus/StoreMenu";
    static constexpr int kRosterCells = 25;
    static constexpr int kLastBoughtFighter = 22;
    static constexpr float kUnlockDelay = 0.05f;
    static constexpr float kMenuButtonsBack = 0.4f;
    static constexpr float kUpgradeButtonsBack = 1.5f;
    static constexpr float kIconSeconds = 1.f;

    static inline engine::Handle<PlayerSelectionListner> share{};

    // --- Roster, indexed by position ---
    std::vector<engine::Handle<engine::Object>> locks;
    std::vector<engine::Handle<engine::Object>> showLocks;
    std::vector<engine::Handle<engine::Object>> bgSelect;
    std::vector<engine::Handle<engine::Text>> NumberOfAddsText;

    // --- Selection ---
    int buttonNumber = 0;
    int newCurrentPlayer = 0;
    int number = 0;
    int preButtonNum = 0;
    int preButtonNum2 = 0;

    // --- Preview and frames ---
    engine::Handle<engine::Object> basePlayer;
    engine::Handle<engine::Object> player1;
    engine::Handle<engine::Object> slot1;
    engine::Handle<engine::Object> slot2;

    // --- Buttons and texts ---
    engine::Handle<engine::Object> coinButton;
    engine::Handle<engine::Object> videoButton;
    engine::Handle<engine::Button> doneButton;
    engine::Handle<engine::Button> backbtn;
    engine::Handle<engine::Object> btnInapp;
    engine::Handle<engine::Text> InappPlayerPrice;
    engine::Handle<engine::Text> NumberOfAdds;
    std::vector<engine::Handle<engine::Object>> UpdateBtns;  // rows: 0 power, 1 stamina, 2 health; 3 spare
    std::vector<engine::Handle<engine::Object>> icons;       // 1 health, 2 power, 3 stamina

    // --- First play ---
    engine::Handle<engine::Object> tutorialImage;
    std::vector<engine::Handle<engine::Object>> arrows;
    engine::Handle<engine::Object> itemParent;

    // --- Scrolling ---
    engine::Handle<engine::ScrollView> scrolRect;
    engine::Handle<engine::Object> slider;
    engine::Handle<engine::Object> leftBtn;
    engine::Handle<engine::Object> rightBtn;
    float ScrolValue = 0.4f;

    // --- Second choice ---
    bool switchChoice = false;
    bool player2Reset = false;
    bool isBothSelected = false;
    engine::Handle<engine::Object> resetButton;
    engine::Handle<engine::Object> resetButton2;
    engine::Handle<engine::Object> videoButton2;
    engine::Handle<engine::Object> doneButton2;
    engine::Handle<engine::Image> p2;

    // --- Upgrade rows ---
    float DAMAGE_CONSTANT = 0.05f;
    engine::Handle<engine::Text> powerTitle, powerPrice, speedTitle, speedPrice, healthTitle, healthPrice;
    engine::Handle<engine::Text> StaminaTitle, StaminaPrice;
    engine::Handle<engine::Image> ownPower, ownPower2, ownhealth, ownhealth2;

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    // --- Roster ---
    void ItemClick(int select);
    void NextButtonClick();
    void DoneClick() { NextButtonClick(); }
    void UpdateStatus();
    void UnlockPlayerWithAdds();
    void UnlockPlayerWithCoins();
    void unlockItemThroughAdd() { unlockThroughAdd(newCurrentPlayer); }
    void unlockItem2ThroughAdd();
    // The ad unlock of `fighter`, whichever fighter is highlighted now.
    void unlockThroughAdd(int fighter);
    engine::Routine UnlockChar(int charNum);
    void BuyAllCharacter();
    void onSuccessPurchaseCharacters();
    void BackButtonClicked();
    void Back();
    void NextButtonClick1();
    void ResetSelection(int resetPlayer);
    void PlayersMenuBtnsDelay();
    void NextButtonsDelay();
    void AnimationSequence() {}

    // --- Upgrades ---
    void setHealthAndPowerValues();
    void ChangeText();
    void addDamage(int n);
    void addHealth();
    void AddStamina();
    void Health();
    void Power();
    void Stamina();
    void StopAnimation(int n);
    // A paid upgrade's rows and its done icon, after the hub stored it.
    void ShowRewardedUpgrade(int icon);

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<PlayerSelectionListner>& ops);

private:
    void setUp();
    void showPreview(int fighter, int state);
    void placeFrames();
    void restoreControlPad();
    void makeCurrent(int fighter);
    void setUpgradeControls(bool on);
    void switchRowToAd(std::size_t row);
    void disableMultiplayerEntry(std::size_t entry);
    void showIcon(int n);
    void afterPurchase(StatUpgrades::Result result, std::size_t row, int icon);
    void showPowerRow(int slot);
    void lockPlayerMenuButtons(bool locked);
    bool playerMenuInMainMenu() const;
    // The cell's lock of `fighter`, or none (logged once) when the roster has no cell for it.
    engine::Handle<engine::Object> cellLock(int fighter);
    void close();
    engine::Routine hideIconLater(int n);

    bool loggedNoCell_ = false;
};

} // namespace game
