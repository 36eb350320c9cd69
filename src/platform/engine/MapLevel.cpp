/*
 * Passes a node's tap on to its map, and each frame matches the node's locked look to the map's
 * lock rule.
 */
#include "platform/engine/MapLevel.hpp"

#include <string>

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"

namespace engine {

void MapLevel::Click() {
    if (const auto owner = map.lock()) owner->SelectLevel(number);
    else Log::warning("MapLevel.Click: level " + std::to_string(number) + " belongs to no map");
}

void MapLevel::onFrame() {
    const auto owner = map.lock();
    if (!owner || !lockedLook) return;
    const bool locked = owner->IsLevelLocked(number);
    // Touches the object just when the state differs, so an unchanged lock causes no setActive
    // call.
    if (lockedLook->activeSelf() != locked) lockedLook->setActive(locked);
}

void MapLevel::remapHandles(HandleRemap& r) {
    r(map);
    r(lockedLook);
}

void MapLevel::declareOperations(Operations<MapLevel>& ops) { ops.add("Click", &MapLevel::Click); }

} // namespace engine
