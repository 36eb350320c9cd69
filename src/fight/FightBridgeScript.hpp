#pragma once
// FightBridgeScript: the one persistent object between the menus and the fighting framework. It
// sits on the menu scene's main camera and keeps one live copy of "Prefabs/Fight Bridge", whose
// character and stage screens choose the two fighters and the stage of every fight. Every way back
// to a menu goes through its menu returns; every fight is set up through selectMyPlayer, optionally
// InstantiateEnemy, then selectEnemy and fightMenuCalled. It also keeps the run's fight facts the
// later screens read (opponent indices and name, the result marker, winner and loser, the header).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vec3.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/fightkit/FighterDefinition.hpp"

namespace fightkit {
class FighterSelectScreen;
class StageSelectScreen;
}

namespace game {

struct MenuReturn;

class FightBridgeScript : public engine::ComponentOf<FightBridgeScript> {
public:
    enum class MenuState : std::int32_t { MAIN_MENU = 0, VERSUS_MENU = 1, STAGE_MENU = 2, FIGHT_MENU = 3, MAP_MENU = 4, NONE = 5 };

    static constexpr const char* kTemplatePath = "Prefabs/Fight Bridge";
    static constexpr int kStandByOpponent = 30;  // fought instead of a drawn opponent with the player's own model
    static constexpr int kLastBrowsedOpponent = 4;

    static inline engine::Handle<FightBridgeScript> bInstance{};
    static engine::Handle<FightBridgeScript> instance() { return bInstance; }
    static inline MenuState state = MenuState::MAIN_MENU;
    static inline int rand = 1;  // which starting combo cut-scene the first main-menu entry opened

    int enemyIndex = 0;
    int enemy2Index = 0;
    engine::Handle<engine::Object> RoundimgPrefab;
    std::string enemyName;
    std::string Category;  // "me" once the player won the match, else empty
    fightkit::FighterDefinitionPtr opponent;
    engine::Vec3 initCam;
    std::string winnerName;
    std::string looserName;
    engine::Handle<engine::Object> FightBridge;  // the live copy of the bridge template
    engine::Handle<engine::Object> enemyPrefab;  // the opponent preview model
    engine::WeakHandle<engine::Object> HeaderMenu;  // the shared header, linked in the scene

    void onWake() override;
    void onFirstFrame() override;

    // --- Menu returns ---
    void mainMenuCalled();
    void playerMenuCalled();
    void GoToMapModeScreen();
    void GoToKnockoutModeScreen();
    void GoToEpisodeMenu();
    void MainMenu();
    void GoToVersusScreen();
    void versusMenuCalled();
    void knockOutMenuCalled();

    // --- Fight set-up ---
    void selectMyPlayer();
    void InstantiateEnemy();
    void selectEnemy();
    void fightMenuCalled();
    void enemyChangeIndexUp();
    void enemyChangeIndexDown();

    // --- Camera and the template copy ---
    void setCameraToInitialPosition();
    void disableFightBridge();
    void enableFightBridge();
    void InstantiateFightBridge();

    // A generated opponent name for the simulated online fight.
    std::string NameGenerator();

    // The screens on the live template copy, or null when there is no copy.
    engine::Handle<fightkit::FighterSelectScreen> characterScreen() const;
    engine::Handle<fightkit::StageSelectScreen> stageScreen() const;

    void remapHandles(engine::HandleRemap& remap) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<FightBridgeScript>& ops);

private:
    using SetUpStep = void (FightBridgeScript::*)();

    void replaceFightBridge();
    void ensureFightBridge();
    void runMenuReturn(const MenuReturn& step);
    void removeRoundBanner();
    void putCameraBack();
    void mapModeEpisode();
    void knockoutOpponent();
    engine::Routine setCamera();
    // A copy made this frame has not started: its lists are still empty and its start clears the
    // fighters chosen on it. Set-up steps on it wait for that start, in the order they came; true
    // when the step was put off.
    bool waitsForCopyStart(SetUpStep step);
    bool copyStarted() const;
    engine::Routine setUpOnCopyStart();
    // Loads and instantiates a screen; a screen that is not there yet is logged under the operation.
    static engine::Handle<engine::Object> openScreen(std::string_view operation, const std::string& path);

    std::vector<SetUpStep> pendingSetUp_;
    engine::HeldRoutine setUpWait_;
};

} // namespace game
