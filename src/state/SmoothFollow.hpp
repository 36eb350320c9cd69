#pragma once
// SmoothFollow: a camera that trails its target, easing into the target's heading and height and
// staying `distance` behind it. Without a target it stays where it is.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class SmoothFollow : public engine::ComponentOf<SmoothFollow> {
public:
    engine::Handle<engine::Object> target;
    float distance = 10.f;
    float height = 5.f;
    float heightDamping = 2.f;
    float rotationDamping = 3.f;
    bool shouldTrack = false;  // kept from the scene; the follow does not read it

    void onLateFrame() override;

    void remapHandles(engine::HandleRemap& remap) override;
};

} // namespace game
