/*
 * Runs the paged level list: it opens on a page worked out from the current level, switches cards
 * on page by page, and leads to the mode selection or to the unlock purchase. onFirstFrame does
 * the setup in one pass, with FirstPlay choosing between lockdown, tutorial and the plain list.
 * After that ChangeSelection uses previousScreen as its record of the page whose cards are on. A
 * finished purchase closes this list and opens a new one, whose own onFirstFrame reads the unlock
 * state again.
 */
#include "menus/DefaultLevelsMenu.hpp"

#include <algorithm>

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MenuSounds.hpp"
#include "menus/SnapPageCallback.hpp"
#include "monetisation/Purchaser.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/SnapScrollView.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using GC = GameConstants;

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

// ---------------------------------------------------------------- start

void DefaultLevelsMenu::onFirstFrame() {
    Share = selfAs<DefaultLevelsMenu>();
    isMaplevel = true;
    if (const auto purchaser = Purchaser::Instance; purchaser && InAppText)
        InAppText->text = purchaser->GetProductInfo(purchaser->nonConsumableId(Purchaser::NonConsumable::AllLevels));
    showCards(previousScreen, true);

    // The purchase button goes once the levels are bought or the highest level played has reached
    // lastMapLevel.
    if (store().getInt("AllLevelsUnlocked", 0) == 1 || GC::getMaximumLevelPlayed() >= GC::lastMapLevel) setActive(InAppBtn, false);
    // A missing FirstPlay counts as 0 here and as 1 in startPage, so a fresh store gives the
    // lockdown and page 0.
    const int stage = store().getInt("FirstPlay", 0);
    if (stage == 0) firstRunLockDown();
    if (stage == 1) firstPlayTutorial();

    if (!snapScrollRect) {
        engine::Log::warning("DefaultLevelsMenu: no snapping view; the list stays on its first page");
        return;
    }
    snapScrollRect->snapMode = engine::SnapScrollView::SnapMode::Nearest;
    snapScrollRect->dragDelay = 0.f;
    snapScrollRect->ScrollToPage(startPage());
    snapScrollRect->FitViewport();
}

int DefaultLevelsMenu::startPage() const {
    // A levelsPerRegion of 0 or less ends here too, which keeps the division below from dividing
    // by zero.
    if (store().getInt("FirstPlay", 1) == 1 || levelsPerRegion <= 0) return 0;
    const int pages = snapScrollRect ? snapScrollRect->pageCount() : 1;
    // MapLevelNo 12 with 5 levels a page gives index 2, the third page; 75 gives 15, cut to 14
    // when there are 15 pages. The max holds the upper bound at 0 for an empty view, since clamp
    // needs its bounds in order.
    return std::clamp(GC::MapLevelNo / levelsPerRegion, 0, std::max(0, pages - 1));
}

// The very first run leads the player to the first card only: nothing else moves or goes back.
void DefaultLevelsMenu::firstRunLockDown() {
    if (snapScrollRect) {
        if (const auto blocker = snapScrollRect->blockingImage) {
            blocker->setEnabled(true);
            blocker->object().setActive(true);
        }
        snapScrollRect->setEnabled(false);
    }
    setActive(backBtn, false);
    // The rest works on the index strip alone; the pages and the back button are locked by now.
    if (!episodeSlider) return;
    episodeSlider->setEnabled(false);
    // Child 0 of the strip is the viewport that holds the row; children 1 and 2 are the arrow
    // buttons.
    auto& strip = episodeSlider->object();
    if (const auto viewport = strip.child(0))
        if (const auto row = viewport->child(0)) {
            auto p = row->localPosition();
            row->setLocalPosition({kFirstRunStripX, p.y, p.z});
        }
    for (std::size_t arrow : {1u, 2u})
        if (const auto o = strip.child(arrow))
            if (auto b = o->get<engine::Button>()) b->setEnabled(false);
}

void DefaultLevelsMenu::firstPlayTutorial() {
    setActive(FingerPointer, true);
    setActive(tutorial, true);
    if (Level1 && tutorial) Level1->setParent(tutorial);
}

// ---------------------------------------------------------------- pages

void DefaultLevelsMenu::ChangeSelection(engine::Handle<engine::Object> page) {
    playClickSound();
    // With no page on record the new one is recorded, and the test below then ends the call.
    if (!previousScreen) previousScreen = page;
    if (page == previousScreen) return;
    showCards(previousScreen, false);
    showCards(page, true);
    previousScreen = page;
}

void DefaultLevelsMenu::showCards(const engine::Handle<engine::Object>& page, bool on) {
    if (!page) return;
    if (const auto callback = page->get<SnapPageCallback>()) setActive(callback->levels, on);
}

// ---------------------------------------------------------------- ways out

void DefaultLevelsMenu::Goback() {
    playBackSound();
    // The next screen opens first: if that fails, the flag, the menu state and the list stay as
    // they were.
    if (!openModeSelection("DefaultLevelsMenu.Goback")) return;
    isMaplevel = false;
    FightBridgeScript::state = FightBridgeScript::MenuState::MAIN_MENU;
    closeList();
}

void DefaultLevelsMenu::UnlockAllLevels() {
    playClickSound();
    const auto purchaser = Purchaser::Instance;
    if (!purchaser) {
        engine::Log::warning("DefaultLevelsMenu.UnlockAllLevels: there is no purchaser");
        return;
    }
    // The purchase's own grant opens the levels; the list only rebuilds itself, if still open.
    const engine::WeakHandle<DefaultLevelsMenu> self(selfAs<DefaultLevelsMenu>());
    // The purchase may finish after the list has closed. The weak handle does not keep the list
    // alive, and hasObject turns away a component that is still held, by Share for one, after its
    // object is gone.
    purchaser->BuyNonConsumable(Purchaser::NonConsumable::AllLevels, [self] {
        if (const auto menu = self.lock(); menu && menu->hasObject()) menu->onSuccessPurchaseLevels();
    });
}

void DefaultLevelsMenu::onSuccessPurchaseLevels() {
    closeList();
    LevelsMenu = openInHeader("DefaultLevelsMenu.onSuccessPurchaseLevels");
}

void DefaultLevelsMenu::closeList() {
    if (hasObject()) object().destroy();
}

bool DefaultLevelsMenu::openModeSelection(const std::string& who) {
    auto& eng = engine::Engine::current();
    if (!eng.hasTemplate(kModeSelection) || !eng.spawn(kModeSelection)) {
        engine::Log::warning(who + ": \"" + kModeSelection + "\" is not there; the level list stays");
        return false;
    }
    return true;
}

engine::Handle<engine::Object> DefaultLevelsMenu::openInHeader(const std::string& who) {
    auto list = engine::Engine::current().spawn(kTemplatePath);
    if (!list) {
        engine::Log::warning(who + ": \"" + kTemplatePath + "\" is not there");
        return list;
    }
    const auto header = HeaderMenuListener::find();
    const auto holder = header && header->hasObject() ? header->object().child(0) : engine::Handle<engine::Object>{};
    if (!holder) engine::Log::warning(who + ": the header has no screen holder; the level list stays at the roots");
    // Runs with an empty holder as well, and the new list is returned in either case.
    engine::fillHolder(*list, holder);
    return list;
}

void DefaultLevelsMenu::remapHandles(engine::HandleRemap& r) {
    r(previousScreen);
    r(snapScrollRect);
    r(LevelsMenu);
    r(backBtn);
    r(FingerPointer);
    r(tutorial);
    r(episodeSlider);
    r(InAppText);
    r(InAppBtn);
    r(Level1);
}

void DefaultLevelsMenu::declareOperations(engine::Operations<DefaultLevelsMenu>& ops) {
    ops.add("ChangeSelection", &DefaultLevelsMenu::ChangeSelection);
    ops.add("Goback", &DefaultLevelsMenu::Goback);
    ops.add("UnlockAllLevels", &DefaultLevelsMenu::UnlockAllLevels);
    ops.add("onSuccessPurchaseLevels", &DefaultLevelsMenu::onSuccessPurchaseLevels);
}

} // namespace game
