#pragma once
// RotateSample: turns its object to the angles (x, y, z) once it starts, with the ease and loop
// the scene names in the tweening library's words ("easeInOutSine"; "none", "loop", "pingPong").
#include <string>

#include "platform/engine/Component.hpp"

namespace game {

class RotateSample : public engine::ComponentOf<RotateSample> {
public:
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float Delay = 0.f;
    float TimeCompletion = 1.f;
    std::string EaseType = "linear";
    std::string loopType = "none";

    void onFirstFrame() override;
};

} // namespace game
