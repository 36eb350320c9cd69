#pragma once
// PlatformPartController: one part of a ring. A bad part swings to and fro along its ring and spins
// while it lives; any part, when its ring is smashed, stops being solid and is thrown off sideways
// and up. A bad part goes at the end of that frame, a good one with its ring.
//
// Whether the ball is hurt goes by the part's tag ("GoodPlatform", "BadPlatform"), not by
// `isBadPlateform`, which only says whether the part moves.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {
class Body;
class CollisionShape;
class Renderer;
}

namespace game {

class PlatformController;

class PlatformPartController : public engine::ComponentOf<PlatformPartController> {
public:
    static constexpr const char* kGoodTag = "GoodPlatform";
    static constexpr const char* kBadTag = "BadPlatform";
    static constexpr float kSwingDepth = -0.732f;  // the swing's line, in the ring's own axes
    static constexpr float kShortestLeg = 2.f, kLongestLeg = 4.5f;
    static constexpr float kSpinDegreesPerSecond = 100.f;
    static constexpr float kImpulse = 10.f;
    static constexpr int kLeastTorque = 110, kMostTorque = 179;

    static inline engine::Handle<PlatformController> platformController{};  // the ring of the part woken last

    engine::Handle<engine::Body> _rb;
    engine::Handle<engine::Renderer> _mr;
    engine::Handle<engine::CollisionShape> _collider;
    float _moveSpeed = 1.5f;  // the upward share of the break push
    bool isBadPlateform = false;
    float minValue = -2.f, maxValue = 2.f;
    float time = 2.f;  // one swing leg, drawn when the part is made

    void onWake() override;
    void onFrame() override;

    void MotionController();
    // The break of this part of a ring standing at `ringPosition`.
    void BreakingPlatforms(engine::Vec3 ringPosition);

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<PlatformPartController>& ops);
};

} // namespace game
