#pragma once
// MapLevel: one level node of a level map, numbered from 1 along the map's path. Its button's tap
// reaches the map; its locked look shows while the map's stars keep it locked (a reward or a won
// fight opens it on the next frame).
#include "platform/engine/Component.hpp"
#include "platform/engine/LevelsMap.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {

class MapLevel : public ComponentOf<MapLevel> {
public:
    int number = 1;
    WeakHandle<LevelsMap> map;      // up to the map the node belongs to
    Handle<Object> lockedLook;      // shown while the level is locked

    void onFrame() override;

    void Click();

    void remapHandles(HandleRemap& r) override;
    static void declareOperations(Operations<MapLevel>& ops);
};

} // namespace engine
