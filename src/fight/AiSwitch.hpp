#pragma once
// AiSwitch: the opponent's side of a team fight on the battle HUD, twin of ComboManager: the
// benched opponent's waiting copy, avatar and life, the opponent side's carried lives, and the
// opponent's tag switch, which restarts the match with the other member.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {
class Image;
class Slider;
}

namespace game {

class AiSwitch : public engine::ComponentOf<AiSwitch> {
public:
    static constexpr const char* kWaitingControllerPath = "Players/Karatte";

    engine::Handle<engine::Object> Player2;
    engine::Handle<engine::Image> EnemyAvatar;
    engine::Handle<engine::Slider> WaitingEnemyPower;
    static inline engine::Handle<AiSwitch> Share{};
    engine::Handle<engine::Object> enmy1;
    engine::Handle<engine::Object> enmy2;
    engine::Handle<engine::Image> BaseImage;
    // The knock-down dialog of this screen; set by the template once it has one.
    engine::Handle<engine::Component> roundEnd;

    void onWake() override;
    void onFirstFrame() override;

    engine::Routine INIT();
    void EnemySwitch();
    void GetHealth();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<AiSwitch>& ops);

private:
    void readCarriedLives();
    void makeBench();
    void switchSteps();
};

} // namespace game
