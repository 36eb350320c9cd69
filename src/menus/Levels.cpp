/*
 * Draws one level card from the stored highest level and routes its taps. RefreshUI reads that
 * level and ManageLock turns it into a look and a single click handler, either ClickButton for an
 * open card or LevelLocked for a locked one. ClickButton records the chosen level in the shared
 * game state, spawns the next screen and only then closes the list. LevelLocked asks for a
 * rewarded ad, whose result shows when a later refresh reads the stored level again.
 */
#include "menus/Levels.hpp"

#include "menus/DefaultLevelsMenu.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/TextOutline.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"

namespace game {

namespace {

using GC = GameConstants;

// A missing value reads as 0, which turns the next-level offer off. At 1 the next card gets the
// Level2 look and cannot be tapped, and any other value shows the ad offer.
int firstPlay() { return engine::Engine::current().store().getInt("FirstPlay", 0); }

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

// ---------------------------------------------------------------- refresh

void Levels::onEnabled() { RefreshUI(); }

void Levels::onFrame() {
    if (cardNo != currentLevel) setAnimation(false);
    RefreshUI();
}

void Levels::RefreshUI() {
    // A fresh save reads 0 and is raised to 1 here, so the first card is open from the start.
    if (GC::getMaximumLevelPlayed() == 0) GC::saveMaximumLevelPlayed(1);
    currentLevel = GC::getMaximumLevelPlayed();
    if (cardNo != currentLevel) setAnimation(false);
    // With level 7 reached, cards 1 to 7 are open and card 8 is the first locked one.
    isLocked = currentLevel < cardNo;
    ManageLock(isLocked);
}

void Levels::ManageLock(bool locked) {
    if (lockImage) lockImage->object().setActive(locked);
    const auto tap = button();
    if (tap) {
        // This runs on every frame, so the old handler must go first. Without the clear, handlers
        // would pile up and one tap would fire many times.
        tap->onClick.clear();
        if (locked) tap->addClick(self(), "LevelLocked");
        else tap->addClick(self(), "ClickButton", cardNo);
    }
    if (locked) {
        // With level 4 reached, card 5 is offered. With level 5 reached, card 6 is not, because (6
        // - 1) % 5 is 0 and it starts a page.
        const bool offered = firstPlay() != 0 && cardNo == currentLevel + 1 && !isFirstOfPage();
        if (offered) {
            if (firstPlay() == 1) {
                if (Level2) Level2->sprite = lockIcon;
                if (tap) tap->interactable = false;
            } else {
                offerNextLevel();
            }
            // Comes after offerNextLevel on purpose: the boss placement replaces the inner
            // picture's position set there, (0, 8, 0), with its own.
            if (isBoss()) showBoss();
        } else {
            // A card that stopped being the next one (the frontier moved) offers nothing any more.
            setActive(videoBadge(), false);
        }
    } else {
        // The plain open look goes on first, and SetSelectedCard then replaces it on the furthest
        // open card.
        if (cardBackground) cardBackground->sprite = unlockedImage;
        if (cardNo == currentLevel) SetSelectedCard();
        else setAnimation(false);
    }
    // Boss cards show the picture whether locked or open, and the number is emptied so that the
    // two do not overlap.
    if (isBoss() && enemyImage) {
        enemyImage->object().setActive(true);
        if (playerNumber) playerNumber->text.clear();
    }
}

void Levels::SetSelectedCard() {
    if (cardBackground) cardBackground->sprite = currentImage;
    setAnimation(true);
    // The background and animation are already set by now, so a card without a number still stands
    // out.
    if (!playerNumber) return;
    playerNumber->color = kSelectedNumber;
    for (auto& outline : playerNumber->object().getAll<engine::TextOutline>()) outline->color = kSelectedOutline;
}

void Levels::offerNextLevel() {
    const auto badge = badgePicture();
    if (!badge) return;
    if (auto picture = badge->get<engine::Image>()) picture->sprite = kBadgeSprite;
    if (auto animation = badge->get<engine::Animator>()) animation->setEnabled(true);
    if (auto inner = badge->child(0)) inner->setLocalPosition({0.f, 8.f, 0.f});
    badge->setLocalScale({1.12f, 0.95f, 1.12f});
    showVideoBadge();
}

void Levels::showBoss() {
    if (const auto badge = badgePicture()) {
        if (auto picture = badge->get<engine::Image>()) picture->setEnabled(true);
        if (auto inner = badge->child(0)) {
            inner->setLocalPosition({65.6f, -59.9f, 0.f});
            inner->setLocalScale({0.9f, 0.65f, 0.9f});
        }
    }
    setActive(videoBadge(), true);
}

void Levels::showVideoBadge() {
    const auto badge = videoBadge();
    if (!badge) return;
    badge->setActive(true);
    // The badge's first child has its own active switch, so it is turned on along with the badge.
    setActive(badge->child(0), true);
}

// ---------------------------------------------------------------- taps

void Levels::ClickButton(int level) {
    const int stage = firstPlay();
    if (stage == 1) {
        AnalyticsManager::Instance()->Menu_Button_Clicked("levelbtn", "5_Btn_Clicked");
        engine::Log::info("levelbtn 5_Btn_Clicked");
    }
    GC::levelsMenu = true;
    GC::counterlevel = 0;
    GameModeManager::mode = GameModeManager::GameMode::MAP;
    playClickSound();
    // With level 4 reached, a call for level 5 ends here: no level is recorded and no screen
    // opens, though the mode is already MAP.
    if (GC::getMaximumLevelPlayed() < level) return;
    GC::MapLevelNo = level;
    auto& eng = engine();
    engine::Handle<engine::Object> next;
    // At stage 1 the profile menu is skipped and the tap leads straight to the versus screen,
    // which is also the fallback when the profile template is missing.
    if (stage != 1) {
        if (eng.hasTemplate(kProfileMenu)) next = eng.spawn(kProfileMenu);
        // The fighter choice comes later; until then the level leads straight to its fight.
        else engine::Log::warning("Levels.ClickButton: \"" + std::string(kProfileMenu) + "\" is not there; the versus screen instead");
    }
    if (!next) next = eng.spawn(kVersusMenu);
    if (!next) {
        engine::Log::warning("Levels.ClickButton: no screen to go to; the level list stays");
        return;
    }
    // The list closes only after a next screen exists; otherwise a failed spawn would leave the
    // player with no screen at all.
    if (const auto list = object().getInParent<DefaultLevelsMenu>()) list->closeList();
}

void Levels::LevelLocked() {
    engine::Log::info("LevelLocked: current level " + std::to_string(currentLevel) + ", card " + std::to_string(cardNo));
    // A card that already counts as open only redraws itself and its neighbours, and no ad is
    // requested.
    if (cardNo <= currentLevel) {
        UnlockLevel();
        return;
    }
    // Repeats the offer conditions of ManageLock, because LevelLocked is bound to every locked
    // card and not just to the offered one.
    if (cardNo != currentLevel + 1 || isFirstOfPage() || firstPlay() == 0) return;
    if (const auto badge = badgePicture())
        if (auto picture = badge->get<engine::Image>()) picture->sprite = kBadgeSprite;
    showVideoBadge();
    BuyViaVideo();
}

void Levels::UnlockLevel() {
    RefreshUI();
    const auto list = object().getInParent<DefaultLevelsMenu>();
    if (!list) return;
    // Neighbours are found by number, not by position in the list: card 5 refreshes 4 and 6, while
    // card 1 finds only 2.
    for (auto& card : list->object().getAllInChildren<Levels>(true))
        if (card->cardNo == cardNo - 1 || card->cardNo == cardNo + 1) card->RefreshUI();
}

void Levels::BuyViaVideo() {
    engine::Log::info("Watch Video Ad");
    // Only the request is made here. The reward function is handed over, and onFrame picks up any
    // later change to the stored level.
    PluginCallBacksManager::RequestReward(&PluginCallBacksManager::GetFreeLevel);
    RefreshUI();
}

void Levels::GoToVersusMenu() {
    currentLevel = cardNo;
    if (const auto canvas = fightkit::FightFramework::uiCanvas)
        for (auto& child : canvas->children()) child->setParent({});
    // The card's root stays: the shipped action asked to destroy a transform, which is refused.
    engine::Log::debug("Levels.GoToVersusMenu: the card stays");
}

void Levels::GoToPlayerSelectionMenu() { object().destroy(); }

// ---------------------------------------------------------------- parts of the card

engine::Handle<engine::Object> Levels::badgePicture() const {
    // Callers get an empty handle when the card has no lock picture, so each of them tests the
    // result before using it.
    return lockImage ? lockImage->object().child(0) : engine::Handle<engine::Object>{};
}

engine::Handle<engine::Object> Levels::videoBadge() const {
    return lockImage ? lockImage->object().child(1) : engine::Handle<engine::Object>{};
}

engine::Handle<engine::Button> Levels::button() const { return object().get<engine::Button>(); }

void Levels::setAnimation(bool on) {
    if (auto animation = object().get<engine::Animator>()) animation->setEnabled(on);
}

void Levels::remapHandles(engine::HandleRemap& r) {
    r(enemyImage);
    r(lockImage);
    r(playerNumber);
    r(cardBackground);
    r(Level2);
}

void Levels::declareOperations(engine::Operations<Levels>& ops) {
    // ManageLock binds "ClickButton" and "LevelLocked" by these names, so a rename has to be made
    // in both places.
    ops.add("ClickButton", &Levels::ClickButton);
    ops.add("LevelLocked", &Levels::LevelLocked);
    ops.add("UnlockLevel", &Levels::UnlockLevel);
    ops.add("GoToVersusMenu", &Levels::GoToVersusMenu);
    ops.add("GoToPlayerSelectionMenu", &Levels::GoToPlayerSelectionMenu);
}

} // namespace game
