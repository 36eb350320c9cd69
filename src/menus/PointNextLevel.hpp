#pragma once
// PointNextLevel: the pointer over the level after the frontier of the map, the one to play for
// next. It hides once the belt has no level left to point at.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class PointNextLevel : public engine::ComponentOf<PointNextLevel> {
public:
    static constexpr int kSortingOrder = 10;  // over the node labels once the tutorial is over

    // The pointer created last.
    static inline engine::Handle<PointNextLevel> Share{};

    engine::Handle<engine::Object> Levels;         // the parent of the level nodes, in order
    engine::Handle<engine::Object> NextLockLevel;  // the node pointed at

    void onWake() override;
    void onFirstFrame() override;

    void PointNectLevel();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<PointNextLevel>& ops);
};

} // namespace game
