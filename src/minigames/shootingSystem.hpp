#pragma once
// shootingSystem: the cannon shooter's game controller. While the game runs, a cannon drawn at
// random fires every SpawnRate seconds of game time and a countdown runs from TimerMaxValue; at
// zero the firing stops and, 2 s later, the fighter celebrates and the summary follows. Pause
// freezes it all through the time scale; the interstitial overlay over the pause runs on real time.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vec3.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {
class Object;
class Text;
}

namespace game {

class Cannon;
class playerController;

class shootingSystem : public engine::ComponentOf<shootingSystem> {
public:
    static constexpr float kFirstPush = 1750.f;
    static constexpr float kFirstSpawnRate = 5.f;
    static constexpr int kMapModeSeconds = 50;
    static constexpr int kSeconds = 90;
    static constexpr float kRestartPush = 1500.f;
    static constexpr float kRestartSpawnRate = 2.f;
    static constexpr float kCelebrationDelay = 2.f;
    static constexpr float kEffectLifetime = 1.f;
    // Cannons below this index fire the first kind, which passes into the fighter.
    static constexpr int kFirstKindCannons = 2;

    std::vector<engine::Handle<engine::Object>> projectiles;  // the two kinds' templates
    std::vector<engine::Handle<Cannon>> cannons;
    engine::WeakHandle<playerController> player;
    int TimerMaxValue = 30;
    float speed = 20.f;
    float SpawnRate = 2.f;
    engine::Handle<engine::Text> Timer;
    engine::Handle<engine::Object> particalEffect;
    int randC = 0, randP = 0;
    float currCountdownValue = 0.f;
    engine::Handle<engine::Object> pauseMenuParent, controlPadButtonParent, pauseBtn;
    engine::HeldRoutine countdown, cannonsFire;
    engine::Handle<engine::Object> timer90, timer50;

    void onFirstFrame() override;

    void StartFiring();
    void OnClickPause();
    void OnClickContinue();
    void OnClickHome();
    void ResetValues();
    void InstantiatePartical(engine::Vec3 position);
    // Shows the timer image of the mode.
    void setTimer();
    bool isFiring() const;

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<shootingSystem>& ops);

private:
    engine::Routine fireCannons();
    engine::Routine StartCountdown();
    void startFiringStep();
    void startCountdown();
    void clickSound() const;
};

} // namespace game
