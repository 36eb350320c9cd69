#pragma once
// BridgeMapListener: the level map of one belt ("Menus/MapMenu"), the glue between the level-map
// package and the game. It sets the map up for the belt shown (boss pictures, hidden nodes, the
// frontier marker, the promotion node), and a reached level leads to the versus screen.
//
// The frontier is the first level of the belt without stars: levels up to it are open, the rest
// locked. The map, its next-level pointer, its node labels and its magic boxes all find it by the
// same scan over the stored stars.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/SpriteRenderer.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class LevelPathMap;

class BridgeMapListener : public engine::ComponentOf<BridgeMapListener> {
public:
    static constexpr const char* kTemplatePath = "Menus/MapMenu";
    static constexpr const char* kEpisodeMenuPath = "Menus/EpisodeMenu";
    static constexpr const char* kVersusMenuPath = "SubMenus/VersusMenu";
    static constexpr const char* kBeltTexture = "Textures/Belt/Belt0";
    static constexpr const char* kBossAvatar = "BossFighterAvatar/";
    static constexpr int kLastRecordedFirstLevel = 40;  // reached levels above it leave the first-levels count alone

    // The map created last.
    static inline engine::Handle<BridgeMapListener> share{};

    engine::Handle<engine::Object> TutorialText;
    std::shared_ptr<engine::Material> playerBelt;  // the walker's belt
    int number = 1;                                // its texture number
    engine::Handle<engine::Text> Episodenumber;
    int currentLevelNumber = 0;                    // the frontier
    engine::Handle<engine::Object> currentImage;   // the frontier marker
    engine::Handle<engine::Object> bg2;            // the background of belts 3 and up
    std::vector<engine::Handle<engine::Object>> levelBtns;  // the level nodes in order
    engine::Handle<engine::SpriteRenderer> masterImage;     // boss of level 5
    engine::Handle<engine::SpriteRenderer> masterImage2;    // boss of level 10
    engine::Handle<engine::Object> tutorialImage;
    engine::Handle<engine::Object> tutorialPointer;
    engine::Handle<engine::Object> backButton;
    engine::Handle<engine::SpriteRenderer> _cp_Icon;  // the promotion node's game icon
    engine::WeakHandle<LevelPathMap> map;             // a peer on the same screen
    engine::WeakHandle<engine::Object> mapCamera;

    void onWake() override;
    void onEnabled() override;
    void onDisabled() override;
    void onFirstFrame() override;

    void OnLevelSelected(int level);
    void OnLevelReached(int level);
    void Back();
    void changeBelt(engine::Handle<engine::Object> belt);
    void RewardNotAvailable();

    // The frontier of the belt shown, also kept in the open map's currentLevelNumber.
    static int CheckUnlockedLevel();
    // The same scan without touching any map.
    static int frontier();
    static bool IsLevelLocked(int level);

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<BridgeMapListener>& ops);

private:
    void showBeltOnHeader() const;
    void setUpSmallBelt();
    void setUpLargeBelt();
    void placeFrontierMarker();
    void drawPromotion();
};

} // namespace game
