#pragma once
// PlayerMenuListener: the frame of the player screens. Its two back-button pairs lead either to the
// main menu or back into the game flow; the main menu switches it to its main-menu state.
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

    engine::Handle<engine::Button> playersBtn, gloveBtn;
    engine::Handle<engine::Button> backBtn1, backBtn2, backBtnInGameF, backBtnInGameB;
    bool isInMainMenu = false;

    void onWake() override;
    void onFirstFrame() override;
    void onDestroyed() override;

    void SetMainMenuState();
    void SetGameFlowState();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<PlayerMenuListener>& ops);
};

} // namespace game
