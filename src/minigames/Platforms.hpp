#pragma once
// Platforms: marks the tower's parent, the object every unbroken ring hangs under. `speed` is
// authored data that nothing reads.
#include "platform/engine/Component.hpp"

namespace game {

class Platforms : public engine::ComponentOf<Platforms> {
public:
    float speed = 100.f;
};

} // namespace game
