#pragma once
// FogColorChanger: every 3 seconds, from 3 seconds after it starts, turns the scene's fog on in one
// of four colours drawn at random.
#include <array>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"

namespace game {

class FogColorChanger : public engine::ComponentOf<FogColorChanger> {
public:
    static constexpr float kIntervalSeconds = 3.f;
    static inline const std::array<engine::Color, 4> kColours{
        engine::Color(0.f, 0.f, 1.f, 1.f),                  // blue
        engine::Color(0.f, 1.f, 0.f, 1.f),                  // green
        engine::Color(1.f, 0.f, 0.f, 1.f),                  // red
        engine::Color(1.f, 235.f / 255.f, 4.f / 255.f, 1.f),  // yellow
    };

    void onFirstFrame() override;
    void ChangeColor();

    static void declareOperations(engine::Operations<FogColorChanger>& ops);
};

} // namespace game
