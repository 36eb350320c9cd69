#pragma once
// DemoSceneManager: the show-case scene of the menu art. Its buttons swap the demo canvas for one
// of three menu canvases, unlock a region of the world map (lock off, region and effect on), and
// put everything back.
#include <array>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class DemoSceneManager : public engine::ComponentOf<DemoSceneManager> {
public:
    struct Region {
        engine::Handle<engine::Object> locked;
        engine::Handle<engine::Object> unlocked;
        engine::Handle<engine::Object> effect;
    };
    enum RegionIndex { Europe = 0, Asia = 1, Australia = 2, SouthAmerica = 3 };

    engine::Handle<engine::Object> demoCanvas;
    engine::Handle<engine::Object> mainMenuCanvas;
    engine::Handle<engine::Object> worldMapCanvas;
    engine::Handle<engine::Object> subWorldCanvas;
    std::array<Region, 4> regions{};

    void onFirstFrame() override;

    void ShowMainMenu();
    void ShowWorldMap();
    void ShowSubWorld();
    void UnlockEurope();
    void UnlockAsia();
    void UnlockAustralia();
    void UnlockSouthAmerica();
    void ReturnToDemo();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<DemoSceneManager>& ops);

private:
    void hideMenusAndRegions();
    void show(const engine::Handle<engine::Object>& canvas);
    void unlock(RegionIndex region);
};

} // namespace game
