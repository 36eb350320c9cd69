#pragma once
// MiniGameMenu: the cannon shooter's start panel. While it shows, the control pad is hidden; its
// play button shows the mode's timer image and hides the panel, which brings the pad back and
// starts the firing.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {
class Text;
}

namespace game {

class playerController;
class shootingSystem;

class MiniGameMenu : public engine::ComponentOf<MiniGameMenu> {
public:
    engine::Handle<engine::Text> Timer;
    engine::WeakHandle<shootingSystem> shootingSystemRef;
    engine::WeakHandle<playerController> playerControllerRef;

    void onEnabled() override;
    void onDisabled() override;
    void ResumeButton();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<MiniGameMenu>& ops);

private:
    void showPad(bool on);
    bool started_ = false;
};

} // namespace game
