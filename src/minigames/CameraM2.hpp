#pragma once
// CameraM2: the meter game's camera, which shakes when a chop lands.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Animator;
}

namespace game {

class CameraM2 : public engine::ComponentOf<CameraM2> {
public:
    static constexpr const char* kShakeState = "CameraShake";

    engine::Handle<engine::Animator> animator;

    void onWake() override;
    void Shake();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<CameraM2>& ops);
};

} // namespace game
