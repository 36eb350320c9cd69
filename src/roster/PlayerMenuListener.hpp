#pragma once
// PlayerMenuListener: the frame of the player screens ("Menus/PlayerMenu"). Two tabs switch between
// the players panel and the gloves panel (the gloves shop); the marker sits under the active tab.
// Its two back-button pairs lead either to the main menu or back into the game flow; the main
// menu switches it to its main-menu state.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Button;
}

namespace game {

class PlayerMenuListener : public engine::ComponentOf<PlayerMenuListener> {
public:
    static inline engine::Handle<PlayerMenuListener> Share{};
    static inline bool backfromLevels = false;

    static constexpr const char* kLevelsMenuPath = "Menus/LevelsMenuScreen";
    static constexpr const char* kVersusMenuPath = "SubMenus/VersusMenu";
    static constexpr const char* kMainMenuPath = "Menus/MainMenu";
    static constexpr float kPlayersPreviewScale = 16.f;
    static constexpr int kPlayersPreviewState = 3;
    static constexpr int kGlovesPanel = 1;
    static constexpr int kPlayersPanel = 0;

    engine::Handle<engine::Object> CurrentSlot;
    engine::Handle<engine::Button> playersBtn, gloveBtn, comboCardBtn;
    engine::Handle<engine::Button> backBtn1, backBtn2, backBtnInGameF, backBtnInGameB;
    engine::Handle<engine::Object> playerPanel, glovesPanel;
    engine::Handle<engine::Object> LevelsMenu;
    int count = 0;
    bool checkPanel = true;
    bool isInMainMenu = false;

    void onWake() override;
    void onFirstFrame() override;
    void onDestroyed() override;

    void SetMainMenuState();
    void SetGameFlowState();
    void PanelActice(int num);
    void backBtnInGame();
    void backBtnInGame3();
    void back();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<PlayerMenuListener>& ops);

private:
    void leave();
    void showGlovesPanel();
    void showPlayersPanel();
};

} // namespace game
