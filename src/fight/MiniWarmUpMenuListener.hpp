#pragma once
// MiniWarmUpMenuListener: the break between two fights of the endless run. The next opponent's
// model drops onto its stand and warms up while the control pad is hidden; after every third win
// the break stops the game for the ad break and waits for the resume button, otherwise it ends by
// itself. It lives on a child of the between-fights scene and removes only its own object.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {
class Camera;
class Object;
}

namespace game {

class MiniWarmUpMenuListener : public engine::ComponentOf<MiniWarmUpMenuListener> {
public:
    static constexpr const char* kTemplatePath = "ArcadeModeCutScene";
    static constexpr const char* kWinCounterTag = "totalNOofWins";
    static constexpr float kModelDelay = 0.3f;
    static constexpr float kDropSeconds = 0.8f;
    static constexpr float kAdBreakDelay = 3.5f;
    static constexpr float kEndDelay = 4.f;
    static constexpr int kAdBreakEvery = 3;
    static inline engine::Handle<MiniWarmUpMenuListener> Share{};  // not written: the break is not reached through it

    engine::Handle<engine::Object> Player;
    engine::Handle<engine::Object> PlayerPosition;
    engine::Handle<engine::Object> ParticlePosition, ParticleEffect;
    engine::Handle<engine::Object> ResumeButton;

    void onFirstFrame() override;
    engine::Routine Delay();
    void StratGameonAdd();
    void StartGame();
    void ResumePlay();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<MiniWarmUpMenuListener>& ops);

private:
    void placeModel();
    void endBreak();

    engine::Handle<engine::Object> winCounter_;  // the HUD's win counter the break hid
};

} // namespace game
