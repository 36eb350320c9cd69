#include "platform/engine/MapLevel.hpp"

#include <string>

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"

namespace engine {

void MapLevel::Click() {
    if (const auto owner = map.lock()) owner->SelectLevel(number);
    else Log::warning("MapLevel.Click: level " + std::to_string(number) + " belongs to no map");
}

void MapLevel::remapHandles(HandleRemap& r) { r(map); }

void MapLevel::declareOperations(Operations<MapLevel>& ops) { ops.add("Click", &MapLevel::Click); }

} // namespace engine
