/*
 * Switches a scene's objects on and off in answer to button operations. The first frame hides the
 * menu canvases and the unlocked art and effect of the regions; from there a Show operation brings
 * up one menu, an Unlock operation flips one region, and ReturnToDemo goes back to the start. The
 * switching goes through setActive, which skips empty handles, so a scene may leave some unset.
 */
#include "state/DemoSceneManager.hpp"

#include "platform/engine/HandleRemap.hpp"

namespace game {

namespace {

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void DemoSceneManager::onFirstFrame() { hideMenusAndRegions(); }

void DemoSceneManager::hideMenusAndRegions() {
    for (const auto* canvas : {&mainMenuCanvas, &worldMapCanvas, &subWorldCanvas}) setActive(*canvas, false);
    for (const Region& region : regions) {
        setActive(region.unlocked, false);
        setActive(region.effect, false);
    }
}

void DemoSceneManager::show(const engine::Handle<engine::Object>& canvas) {
    // Expects to start from the demo canvas: no other menu is hidden here, so ReturnToDemo has to
    // run between two menus or both stay active.
    setActive(demoCanvas, false);
    setActive(canvas, true);
}

void DemoSceneManager::ShowMainMenu() { show(mainMenuCanvas); }
void DemoSceneManager::ShowWorldMap() { show(worldMapCanvas); }
void DemoSceneManager::ShowSubWorld() { show(subWorldCanvas); }

void DemoSceneManager::unlock(RegionIndex index) {
    // The enum value is the index, so regions must be filled in the enum's order: UnlockAustralia
    // passes 2 and switches the third entry.
    const Region& region = regions[static_cast<std::size_t>(index)];
    setActive(region.locked, false);
    setActive(region.unlocked, true);
    setActive(region.effect, true);
}

void DemoSceneManager::UnlockEurope() { unlock(Europe); }
void DemoSceneManager::UnlockAsia() { unlock(Asia); }
void DemoSceneManager::UnlockAustralia() { unlock(Australia); }
void DemoSceneManager::UnlockSouthAmerica() { unlock(SouthAmerica); }

void DemoSceneManager::ReturnToDemo() {
    hideMenusAndRegions();
    // hideMenusAndRegions leaves the locks as they are, so those that unlock() switched off are
    // put back here.
    for (const Region& region : regions) setActive(region.locked, true);
    setActive(demoCanvas, true);
}

void DemoSceneManager::remapHandles(engine::HandleRemap& remap) {
    remap(demoCanvas);
    remap(mainMenuCanvas);
    remap(worldMapCanvas);
    remap(subWorldCanvas);
    for (Region& region : regions) {
        remap(region.locked);
        remap(region.unlocked);
        remap(region.effect);
    }
}

void DemoSceneManager::declareOperations(engine::Operations<DemoSceneManager>& ops) {
    ops.add("ShowMainMenu", &DemoSceneManager::ShowMainMenu);
    ops.add("ShowWorldMap", &DemoSceneManager::ShowWorldMap);
    ops.add("ShowSubWorld", &DemoSceneManager::ShowSubWorld);
    ops.add("UnlockEurope", &DemoSceneManager::UnlockEurope);
    ops.add("UnlockAsia", &DemoSceneManager::UnlockAsia);
    ops.add("UnlockAustralia", &DemoSceneManager::UnlockAustralia);
    ops.add("UnlockSouthAmerica", &DemoSceneManager::UnlockSouthAmerica);
    ops.add("ReturnToDemo", &DemoSceneManager::ReturnToDemo);
}

} // namespace game
