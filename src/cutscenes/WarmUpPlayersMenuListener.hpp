#pragma once
// WarmUpPlayersMenuListener: the menu that puts the warm-up scene up ("SubMenus/WarmUpPlayersMenu").
// Its start button hands the scene over to the fight at once; it is hidden while the onboarding
// stage "FirstPlay" is 1. The menu goes with the scene it made, so no start button is left over a
// fight that has begun.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class WarmUpPlayersMenuListener : public engine::ComponentOf<WarmUpPlayersMenuListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/WarmUpPlayersMenu";
    static inline engine::Handle<WarmUpPlayersMenuListener> Share{};

    engine::Handle<engine::Object> warmUpScene;
    engine::Handle<engine::Object> buttonStart;

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    // The start button: the scene's hand-over.
    void StartGame();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<WarmUpPlayersMenuListener>& ops);

private:
    bool madeScene_ = false;
};

} // namespace game
