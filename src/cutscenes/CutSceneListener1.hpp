#pragma once
// CutSceneListener1: the four-fighter warm-up before a team fight. It takes over the four models the
// screen before shows (tagged "Player1" to "Player4"), lets the sequence move them and starts the
// fight after 16.2 s; a returning player may skip. A missing model is reported and left out, and
// the fight still starts.
#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Camera;
}

namespace game {

class CutSceneListener1 : public engine::ComponentOf<CutSceneListener1, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/FourFighterWarmup";
    static constexpr float kHandOver = 16.2f;

    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::Object> player1, player2, player3, player4;
    engine::Handle<engine::Object> skip;

    void onFirstFrame() override;
    void activateSkip();
    void StartGame();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<CutSceneListener1>& ops);
};

} // namespace game
