#pragma once
// MapLevel: one level node of a level map, numbered from 1 along the map's path. Its button's tap
// reaches the map.
#include "platform/engine/Component.hpp"
#include "platform/engine/LevelsMap.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {

class MapLevel : public ComponentOf<MapLevel> {
public:
    int number = 1;
    WeakHandle<LevelsMap> map;  // up to the map the node belongs to

    void Click();

    void remapHandles(HandleRemap& r) override;
    static void declareOperations(Operations<MapLevel>& ops);
};

} // namespace engine
