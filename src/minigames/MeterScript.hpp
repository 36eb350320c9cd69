#pragma once
// MeterScript: the meter of the breakable-object game. Its needle sweeps from one side to the other
// and back; the stop button reads where it stands and picks the fighter's chop by how close to
// upright it is. The button stays locked while the chop plays out, then the needle swings again for
// as long as the fighter's budget lasts. Once the budget is spent the needle stays where it stopped.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {
class Object;
class Text;
}

namespace game {

class PlayerM2Controller;

class MeterScript : public engine::ComponentOf<MeterScript> {
public:
    static constexpr float kSwingFrom = -36.f;  // degrees about z
    static constexpr float kSwingTo = 36.f;
    // Bands on the needle's quaternion z, the sine of half its angle; both bounds are strict.
    static constexpr float kPerfectBand = 0.03f;
    static constexpr float kGoodBand = 0.176f;
    static constexpr float kLockPastState = 2.f;

    enum class Outcome { Perfect, Good, Miss };
    static Outcome outcomeOf(float quaternionZ);

    // The running swing: how far into it the needle is.
    struct Swing {
        bool running = false;
        float elapsed = 0.f;
    };

    engine::Handle<engine::Object> Handle;  // the needle
    float minValue = kSwingFrom;
    float maxValue = kSwingTo;
    Swing HandMovement;
    engine::Handle<engine::Object> stopBtn;
    engine::Handle<engine::Text> RotationText;
    bool Stopped = false;
    float time = 3.f;  // seconds per swing
    engine::WeakHandle<PlayerM2Controller> Player;

    void onFirstFrame() override;
    void onFrame() override;

    // The stop button: reads the needle and chops, or restarts a stopped needle.
    void GetValue();
    // Loads the game afresh, with time running.
    void RestartGame();

    // The needle's angle now, degrees about z.
    float needleAngle() const;
    bool locked() const { return locked_; }

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<MeterScript>& ops);

private:
    void startSwing();
    void placeNeedle();
    void setStopInteractable(bool on);
    engine::Routine buttonLock();

    bool locked_ = false;
};

} // namespace game
