#pragma once
// Starting_GamePlay_CutsceneListener: the opening scene of a fresh install. As it starts it sets up
// the first map fight (the tutorial fight) through the fight bridge, in the order the bridge needs:
// a random early map level, the first fighter at full upgraded health against a light opponent of
// that level, a stage chosen by the header; then it hands over to the loading screen and goes.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Camera;
class Object;
} // namespace engine

namespace game {

class Starting_GamePlay_CutsceneListener : public engine::ComponentOf<Starting_GamePlay_CutsceneListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/Starting_GamePlay_Cutscene";
    static constexpr int kFirstMapLevel = 2, kPastLastMapLevel = 8;  // drawn from 2 to 7
    static constexpr int kOpponentLife = 210;
    static constexpr int kPlayerHealthSlot = 17;  // the slot whose health the player's own fighter reads
    static constexpr float kFightFieldOfView = 20.f;
    static constexpr float kFightNearClip = 0.01f;

    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::Object> player1;
    engine::Handle<engine::Object> player2;

    void onFirstFrame() override;

    void remapHandles(engine::HandleRemap& remap) override;

private:
    void setUpFirstFight();
    static void chooseStage();
};

} // namespace game
