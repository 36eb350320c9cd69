/*
 * Repeats a timed call that picks a fog colour from a fixed table and enables the fog.
 */
#include "state/FogColorChanger.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/SceneFog.hpp"

namespace game {

// The name matches the one declareOperations registers, so rename both together.
void FogColorChanger::onFirstFrame() { callRepeating("ChangeColor", kIntervalSeconds, kIntervalSeconds); }

void FogColorChanger::ChangeColor() {
    auto& fog = engine::SceneFog::current();
    // The bounds follow the table's size: 0 to 3 for four colours.
    fog.color = kColours[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(kColours.size()) - 1))];
    fog.enabled = true;
}

void FogColorChanger::declareOperations(engine::Operations<FogColorChanger>& ops) {
    ops.add("ChangeColor", &FogColorChanger::ChangeColor);
}

} // namespace game
