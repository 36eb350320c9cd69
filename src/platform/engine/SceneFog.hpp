#pragma once
// SceneFog: the fog of the world the cameras look at; off until a scene switches it on.
#include "platform/engine/Color.hpp"
#include "platform/engine/EngineSystem.hpp"

namespace engine {

class SceneFog : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    static SceneFog& current();

    bool enabled = false;
    Color color = Color(0.5f, 0.5f, 0.5f, 1.f);
};

} // namespace engine
