#pragma once
// Levels: one card of the level list. It follows "MaximumLevelPlayed" every frame: open cards play
// their level, the furthest one stands out, the next locked one offers a rewarded ad for itself
// (never the first card of a page, never before the first run is over), the others stay locked.
// Every fifth card is a boss, shown by the boss's picture instead of a number.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

namespace engine {
class Animator;
class Button;
}

namespace game {

class DefaultLevelsMenu;

class Levels : public engine::ComponentOf<Levels> {
public:
    static constexpr int kCardsPerPage = 5;
    static constexpr const char* kBadgeSprite = "WinAvatar/60";
    static constexpr const char* kVersusMenu = "SubMenus/VersusMenu";
    static constexpr const char* kProfileMenu = "Menus/PlayerProfileMenuDublicate";
    // The selected look of the furthest open card.
    static constexpr engine::Color kSelectedNumber{0.857f, 0.972f, 0.857f, 1.f};
    static constexpr engine::Color kSelectedOutline{0.451f, 0.651f, 0.482f, 0.2196f};

    int cardNo = 0;
    engine::Handle<engine::Image> enemyImage;  // the boss's picture; boss cards only
    engine::Handle<engine::Image> lockImage;   // child 0: next-level badge picture; child 1: watch-video badge
    engine::Handle<engine::Text> playerNumber;
    engine::Handle<engine::Image> cardBackground;
    std::string currentImage;
    std::string unlockedImage;
    std::string lockIcon;
    int currentLevel = 0;
    bool isLocked = false;
    engine::Handle<engine::Image> Level2;  // the first play's look of the second card

    bool IsLocked() const { return isLocked; }
    bool isBoss() const { return cardNo % kCardsPerPage == 0; }
    bool isFirstOfPage() const { return (cardNo - 1) % kCardsPerPage == 0; }

    void onEnabled() override;
    void onFrame() override;

    void RefreshUI();
    void ManageLock(bool locked);
    void SetSelectedCard();
    void ClickButton(int level);
    void LevelLocked();
    // Refreshes this card and its two neighbours.
    void UnlockLevel();
    void BuyViaVideo();
    void GoToVersusMenu();
    void GoToPlayerSelectionMenu();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<Levels>& ops);

private:
    engine::Handle<engine::Object> badgePicture() const;
    engine::Handle<engine::Object> videoBadge() const;
    engine::Handle<engine::Button> button() const;
    void showVideoBadge();
    void setAnimation(bool on);
    void offerNextLevel();
    void showBoss();
};

} // namespace game
