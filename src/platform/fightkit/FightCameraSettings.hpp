#pragma once
#include "platform/engine/Vec3.hpp"

namespace fightkit {

struct FightCameraSettings {
    engine::Vec3 initialDistance{0.f, 4.f, -12.f};  // from the midpoint between the fighters
    engine::Vec3 initialRotation{8.f, 0.f, 0.f};   // degrees
    float initialFieldOfView = 40.f;
    float movementSpeed = 15.f;
    float rotationSpeed = 20.f;
    float minZoom = 38.f;
    float maxZoom = 54.f;
};

} // namespace fightkit
