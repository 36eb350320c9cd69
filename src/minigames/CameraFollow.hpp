#pragma once
// CameraFollow: the jumper's camera. It starts level with the top of the tower and steps down one
// ring spacing for every smash, shortly after it.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class CameraFollow : public engine::ComponentOf<CameraFollow> {
public:
    static constexpr float kStepDown = 0.5f;
    static constexpr float kTopAboveLevel = 10.f;

    static inline engine::Handle<CameraFollow> share{};

    float cameraDistance = 5.f;
    engine::Handle<engine::Object> target;  // the ball

    void onWake() override;
    void stepDown();

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
};

} // namespace game
