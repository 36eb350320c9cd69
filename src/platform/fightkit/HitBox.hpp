#pragma once
// Where a hit or block landed, as the fight events hand it to the HUD and effects.
#include <cstdint>

namespace fightkit {

struct HitBox {
    enum class BodyPart : std::uint8_t { Head, Chest, Legs, Feet };

    BodyPart bodyPart = BodyPart::Chest;
    float x = 0.f;       // world position of the contact
    float y = 0.f;
    float radius = 0.2f;
};

} // namespace fightkit
