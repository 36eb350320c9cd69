#pragma once
// The fight camera, on the main camera's object: it frames the two fighters, following their
// midpoint and pulling back as they part, until the match ends.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vec3.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace fightkit {

class FightCamera : public engine::ComponentOf<FightCamera> {
public:
    engine::WeakHandle<engine::Object> player1;
    engine::WeakHandle<engine::Object> player2;
    engine::Vec3 player1StartPosition;
    engine::Vec3 player2StartPosition;
    float standardDistance = 10.f;  // fighters this far apart are framed at the base field of view
    float movementSpeed = 15.f;
    float rotationSpeed = 20.f;
    bool killCamMove = false;  // set at the match end: the camera stays where it is

    void onFirstFrame() override;
    void onLateFrame() override;
    // Back to the configured framing around the fighters' midpoint.
    void ResetCam();

    void remapHandles(engine::HandleRemap& remap) override;
    std::string describe() const override;

private:
    engine::Vec3 midpoint() const;
};

} // namespace fightkit
