/*
 * Hangs a marker on the map node of the next level to play. On its first frame, or when the
 * registered operation runs, it reads the frontier and the episode, hides itself if the belt is
 * finished, and otherwise moves under the node, turns off the node's lock and adjusts its height
 * and drawing order.
 */
#include "menus/PointNextLevel.hpp"

#include <string>

#include "menus/BridgeMapListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SpriteRenderer.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

namespace {
constexpr int kSmallBelts = 2;
const engine::Vec3 kOverNode{0.08f, 0.42f, 0.f};
const engine::Vec3 kOverBossNode{0.08f, 0.16f, 0.f};  // the boss node is drawn larger
} // namespace

void PointNextLevel::onWake() { Share = selfAs<PointNextLevel>(); }

void PointNextLevel::onFirstFrame() { PointNectLevel(); }

// Hiding is one-way here: a later call does not switch the object back on.
void PointNextLevel::PointNectLevel() {
    const int frontier = BridgeMapListener::CheckUnlockedLevel();
    const bool smallBelt = MapProgressManager::Episode <= kSmallBelts;
    if ((smallBelt && frontier >= 5) || (!smallBelt && frontier > 10)) {
        object().setActive(false);
        return;
    }
    // Node n holds level n + 1: the node at the frontier's number is the level after it.
    NextLockLevel = Levels ? Levels->child(static_cast<std::size_t>(frontier)) : engine::Handle<engine::Object>{};
    if (!NextLockLevel) {
        engine::Log::warning("PointNextLevel: the map has no node after level " + std::to_string(frontier));
        return;
    }
    // The parent is set first because the offsets are relative to the node.
    object().setParent(NextLockLevel);
    object().setLocalPosition(kOverNode);
    const auto badge = NextLockLevel->child(1);
    if (const auto lock = badge ? badge->child(0) : engine::Handle<engine::Object>{}) lock->setActive(false);
    if (engine().store().getInt("FirstPlay", 0) != 0)
        if (const auto sprite = object().get<engine::SpriteRenderer>()) sprite->sortingOrder = kSortingOrder;
    // On a small belt frontier 4 picks child 4, the boss node of level 5; on a larger one frontier
    // 9 picks level 10. The lower offset replaces the one set above.
    if ((smallBelt && frontier == 4) || (!smallBelt && frontier == 9)) object().setLocalPosition(kOverBossNode);
}

void PointNextLevel::remapHandles(engine::HandleRemap& r) {
    r(Levels);
    r(NextLockLevel);
}

void PointNextLevel::declareOperations(engine::Operations<PointNextLevel>& ops) {
    ops.add("PointNectLevel", &PointNextLevel::PointNectLevel);
}

} // namespace game
