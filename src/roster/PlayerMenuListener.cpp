/*
 * Switches one frame between a players panel and a gloves panel, and replaces the whole screen
 * when a back button is pressed. A tab press arrives at `PanelActice`, which first has the gloves
 * shop look up the current fighter, then shows the chosen panel. `checkPanel` and `count` carry
 * state between presses: whether the players panel must be rebuilt, and whether the shop has been
 * opened before. The back operations tear this screen down through `leave` before spawning the
 * next one.
 */
#include "roster/PlayerMenuListener.hpp"

#include <exception>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "fight/FighterModelRig.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "roster/GlovesMenuListener.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

// Switching on also activates the object, which undoes `hide`; switching off leaves the object's
// visibility alone. An unassigned button is skipped.
void setUsable(const engine::Handle<engine::Button>& b, bool on) {
    if (!b) return;
    b->interactable = on;
    if (on) b->object().setActive(true);
}

void hide(const engine::Handle<engine::Button>& b) {
    if (b) {
        b->interactable = false;
        b->object().setActive(false);
    }
}

} // namespace

void PlayerMenuListener::onWake() { Share = selfAs<PlayerMenuListener>(); }

// `isInMainMenu` may already be set by `SetMainMenuState` before the first frame, so it picks the
// pair here. Onboarding takes the first pair too, and the loop that disables it must come last,
// because `setUsable` has just made those buttons interactable.
void PlayerMenuListener::onFirstFrame() {
    const bool onboarding = engine().store().getInt("FirstPlay", 0) == 1;
    if (isInMainMenu || onboarding) {
        setUsable(backBtn1, true);
        setUsable(backBtn2, true);
    } else {
        setUsable(backBtnInGameF, true);
        setUsable(backBtnInGameB, true);
    }
    // During the onboarding the player can neither switch tabs nor go back.
    if (onboarding)
        for (const auto& b : {playersBtn, gloveBtn, backBtn1, backBtn2})
            if (b) b->interactable = false;
}

// `Share` is cleared only while it still points here, so a newer instance that has taken it over
// keeps it.
void PlayerMenuListener::onDestroyed() {
    SetGameFlowState();
    if (Share.get() == this) Share = {};
}

// Works before or after the first frame: earlier, the flag steers `onFirstFrame`; later, the
// in-game pair it switched on is hidden here.
void PlayerMenuListener::SetMainMenuState() {
    isInMainMenu = true;
    setUsable(backBtn1, true);
    setUsable(backBtn2, true);
    hide(backBtnInGameF);
    hide(backBtnInGameB);
}

void PlayerMenuListener::SetGameFlowState() {
    isInMainMenu = false;
    // `onDestroyed` calls this too, when the object may already be gone; the flag is reset first,
    // and the buttons are touched only on a live object.
    if (!hasObject() || !object().isAlive()) return;
    setUsable(backBtnInGameF, true);
    setUsable(backBtnInGameB, true);
}

// ---------------------------------------------------------------- the two panels

namespace {

engine::Handle<GlovesMenuListener> openShop() {
    const auto shop = GlovesMenuListener::Share;
    return shop && shop->hasObject() ? shop : engine::Handle<GlovesMenuListener>{};
}

void markUnder(const engine::Handle<engine::Object>& marker, const engine::Handle<engine::Button>& tab) {
    if (!marker || !tab) return;
    // The parent changes first because sibling index and local position are relative to it; the
    // zero position then puts the marker on the new tab's origin.
    marker->setParent(tab->objectHandle());
    marker->setSiblingIndex(0);
    marker->setLocalPosition({});
}

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void PlayerMenuListener::PanelActice(int num) {
    // The shop dresses whichever fighter the players panel made current.
    if (const auto shop = openShop()) {
        try {
            // A failure here is logged and the tab still switches. A number that matches neither
            // panel gets the refresh and the click sound but no switch.
            shop->findFighter();
        } catch (const std::exception& e) {
            engine::Log::error(std::string("PlayerMenuListener.PanelActice: ") + e.what());
        }
    }
    playClickSound();
    if (num == kGlovesPanel) showGlovesPanel();
    else if (num == kPlayersPanel) showPlayersPanel();
}

void PlayerMenuListener::showGlovesPanel() {
    setActive(playerPanel, false);
    setActive(glovesPanel, true);
    // The first opening wakes the shop, which makes its own preview; later ones bring it up to date.
    if (const auto shop = openShop(); shop && count > 0) {
        try {
            shop->makePreviewCopy();
        } catch (const std::exception& e) {
            engine::Log::error(std::string("PlayerMenuListener.PanelActice: no gloves preview: ") + e.what());
        }
    }
    // `count` is 0 on the first opening, so the preview copy above is skipped; from the second
    // opening on it is at least 1 and the copy is remade.
    ++count;
    markUnder(CurrentSlot, gloveBtn);
    checkPanel = true;
}

void PlayerMenuListener::showPlayersPanel() {
    markUnder(CurrentSlot, playersBtn);
    // `checkPanel` starts true and is set again by the gloves panel, so the first press here
    // rebuilds the preview and a repeated press only re-places the marker.
    if (!checkPanel) return;
    checkPanel = false;
    setActive(glovesPanel, false);
    setActive(playerPanel, true);
    const auto screen = PlayerSelectionListner::share;
    if (!screen || !screen->hasObject()) return;
    // The old model goes before its handle is overwritten below, otherwise it would stay under
    // `basePlayer` beside the new one.
    if (screen->player1) screen->player1->destroy();
    const std::string path = FighterModelRig::menuModelPath(GameConstants::getCurrentPlayer());
    screen->player1 = engine().spawn(path, screen->basePlayer);
    if (!screen->player1) return;
    screen->player1->setLocalPosition({});
    screen->player1->setLocalEulerAngles({});
    screen->player1->setLocalScale({kPlayersPreviewScale, kPlayersPreviewScale, kPlayersPreviewScale});
    auto animator = screen->player1->get<engine::Animator>();
    if (!animator) animator = screen->player1->add<engine::Animator>();
    // The graph is set before `play`, which names one of its states: `kPlayersPreviewState` 3
    // gives "St3".
    animator->setGraph(std::string_view(GlovesMenuListener::kPreviewController));
    animator->play("St" + std::to_string(kPlayersPreviewState));
}

// ---------------------------------------------------------------- back buttons

void PlayerMenuListener::leave() {
    playBackSound();
    if (playerPanel) playerPanel->destroy();
    // Destroying the root removes the whole hierarchy this component sits in, not just its own
    // object.
    object().root()->destroy();
}

void PlayerMenuListener::backBtnInGame() {
    leave();
    backfromLevels = true;
    // Each step down to the holder tolerates an empty one before it, so a missing bridge or header
    // ends in an empty holder and the levels screen is still spawned.
    const auto bridge = FightBridgeScript::bInstance;
    const auto header = bridge ? bridge->HeaderMenu.lock() : engine::Handle<engine::Object>{};
    const auto holder = header ? header->child(0) : engine::Handle<engine::Object>{};
    if (!holder) engine::Log::warning("PlayerMenuListener.backBtnInGame: the header has no first child; the levels screen opens on its own");
    LevelsMenu = engine().spawn(kLevelsMenuPath, holder);
    if (LevelsMenu) engine::fillHolder(*LevelsMenu, holder);
}

void PlayerMenuListener::backBtnInGame3() {
    leave();
    engine().spawn(kVersusMenuPath);
}

void PlayerMenuListener::back() {
    leave();
    engine().spawn(kMainMenuPath);
    AdController::TryShowAd(AdController::AdType::STATIC);
}

// Lists each handle field of the class; a new handle field has to be added here as well.
void PlayerMenuListener::remapHandles(engine::HandleRemap& r) {
    r(CurrentSlot), r(playersBtn), r(gloveBtn), r(comboCardBtn), r(backBtn1), r(backBtn2), r(backBtnInGameF), r(backBtnInGameB);
    r(playerPanel), r(glovesPanel), r(LevelsMenu);
}

void PlayerMenuListener::declareOperations(engine::Operations<PlayerMenuListener>& ops) {
    ops.add("SetMainMenuState", &PlayerMenuListener::SetMainMenuState);
    ops.add("SetGameFlowState", &PlayerMenuListener::SetGameFlowState);
    ops.add("PanelActice", &PlayerMenuListener::PanelActice);
    ops.add("backBtnInGame", &PlayerMenuListener::backBtnInGame);
    ops.add("backBtnInGame3", &PlayerMenuListener::backBtnInGame3);
    ops.add("back", &PlayerMenuListener::back);
}

} // namespace game
