/*
 * Moves a walker figure between numbered level nodes and works out from stored stars which levels
 * are open. A tap enters at SelectLevel and passes through GoToLevel to a walk or a teleport, and
 * both raise LevelReached at the end unless the teleport is quiet. The two ways share
 * characterLevel, from which the next walk starts, and walk_, which holds the current walk and has
 * to be stopped before the walker is put elsewhere.
 */
#include "platform/engine/LevelsMap.hpp"

#include <string>

#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MapLevel.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Object.hpp"

namespace engine {

namespace {

// The stars of a map that was given no store: nothing completed, so only level 1 is open.
class NoProgress : public LevelProgress {
public:
    int LoadLevelStars(int) const override { return 0; }
    void SaveLevelStars(int level, int) override {
        Log::warning("LevelsMap: no progress store; the stars of level " + std::to_string(level) + " are not kept");
    }
};

NoProgress& noProgress() {
    static NoProgress none;
    return none;
}

} // namespace

bool LevelsMap::CompleteLevel(LevelProgress& progress, int level, int stars) {
    if (stars < kMinStars || stars > kMaxStars) {
        Log::warning("LevelsMap.CompleteLevel: " + std::to_string(stars) + " stars for level " + std::to_string(level) +
                     " is not a count of 1 to 3; nothing recorded");
        return false;
    }
    if (IsLevelLocked(progress, level)) {
        Log::warning("LevelsMap.CompleteLevel: level " + std::to_string(level) + " is locked; nothing recorded");
        return false;
    }
    // The best count stays: 2 stored and 1 earned writes nothing, yet the call still returns true.
    if (progress.LoadLevelStars(level) < stars) progress.SaveLevelStars(level, stars);
    return true;
}

// Level 4 is locked while level 3 has 0 stars. Level 1 and any lower number return false without
// reading the store.
bool LevelsMap::IsLevelLocked(const LevelProgress& progress, int level) {
    return level > 1 && progress.LoadLevelStars(level - 1) <= 0;
}

const LevelProgress& LevelsMap::stars_() const { return progress ? *progress : noProgress(); }
LevelProgress& LevelsMap::stars_() { return progress ? *progress : noProgress(); }

void LevelsMap::onWake() { instance = selfAs<LevelsMap>(); }

// Empty handles are skipped, and if two nodes share a number the earlier one in the path wins. An
// unknown number gives an empty handle.
Handle<MapLevel> LevelsMap::FindLevel(int number) const {
    for (const auto& node : levels)
        if (node && node->number == number) return node;
    return {};
}

void LevelsMap::SelectLevel(int number) {
    if (!IsClickEnabled) {
        Log::info("LevelsMap: taps are off; level " + std::to_string(number) + " is not selected");
        return;
    }
    // Raised for every accepted tap, so also for the first of a confirming pair and for a locked
    // level.
    LevelSelected.raise(number);
    // With confirmation on, the first tap only marks the node; the same node tapped again goes.
    if (IsConfirmationEnabled && selectedLevel != number) {
        // With confirmation on, taps on 4, 5, 5 mark 4, then mark 5 instead, then go to 5.
        selectedLevel = number;
        return;
    }
    selectedLevel = 0;
    GoToLevel(number);
}

void LevelsMap::GoToLevel(int number) {
    // A locked level takes the teleport branch even when walksOnTap is set, so that an override of
    // TeleportToLevelInternal gets to see the tap.
    if (walksOnTap && !IsLevelLocked(number)) WalkToLevelInternal(number);
    else TeleportToLevelInternal(number, false);
}

void LevelsMap::PlaceCharacter(const MapLevel& node) {
    stopRoutine(walk_);
    walk_.reset();
    if (character) character->setPosition(node.object().position());
    characterLevel = node.number;
}

void LevelsMap::TeleportToLevelInternal(int level, bool isQuietly) {
    const auto node = FindLevel(level);
    if (!node) {
        Log::warning("LevelsMap.TeleportToLevelInternal: the map has no level " + std::to_string(level));
        return;
    }
    if (IsLevelLocked(level)) {
        Log::info("LevelsMap.TeleportToLevelInternal: level " + std::to_string(level) + " is locked");
        return;
    }
    PlaceCharacter(*node);
    if (!isQuietly) LevelReached.raise(level);
}

void LevelsMap::WalkToLevelInternal(int level) {
    if (!FindLevel(level)) {
        Log::warning("LevelsMap.WalkToLevelInternal: the map has no level " + std::to_string(level));
        return;
    }
    if (IsLevelLocked(level)) {
        Log::info("LevelsMap.WalkToLevelInternal: level " + std::to_string(level) + " is locked");
        return;
    }
    // A new walk starts from the node the walker left last.
    stopRoutine(walk_);
    // characterLevel changes on reaching a node, so a walk broken off between 2 and 3 leaves it at
    // 2, and the walker first returns to node 2.
    walk_ = startRoutine(walk(characterLevel, level), "LevelsMap.walk");
}

bool LevelsMap::isWalking() const { return walk_ && engine().isRoutineRunning(walk_); }

Routine LevelsMap::walk(int from, int to) {
    // Both ends are visited: from 5 to 2 the step is -1 and the loop takes 5, 4, 3, 2, ending at
    // 1.
    const int step = to >= from ? 1 : -1;
    for (int number = from; number != to + step; number += step) {
        const auto node = FindLevel(number);
        if (!node) continue;
        // The exact comparison can end because moveTowards returns the target itself once it is
        // within reach.
        while (character && character->position() != node->object().position()) {
            co_await nextFrame();
            // Node and walker may both have gone during the wait, so the handles are tested again
            // before use.
            if (!node || !character) break;
            const float reach = walkSpeed * engine().clock().deltaTime();
            character->setPosition(math::moveTowards(character->position(), node->object().position(), reach));
        }
        if (node) characterLevel = node->number;
    }
    // Cleared before the event, so a listener sees the walk as over and can start another whose
    // handle is not wiped here.
    walk_.reset();
    LevelReached.raise(to);
}

void LevelsMap::ScrollBy(float distance) {
    if (!ScrollingEnabled || !mapCamera) return;
    Vec3 at = mapCamera->localPosition();
    at.y += distance;
    mapCamera->setLocalPosition(at);
}

void LevelsMap::remapHandles(HandleRemap& r) {
    r(levels);
    r(character);
    r(mapCamera);
}

void LevelsMap::declareOperations(Operations<LevelsMap>& ops) {
    // Registers the private one-argument form, which is not quiet and so raises LevelReached.
    ops.add("TeleportToLevel", &LevelsMap::TeleportToLevel);
    ops.add("WalkToLevelInternal", &LevelsMap::WalkToLevelInternal);
    ops.add("ScrollBy", &LevelsMap::ScrollBy);
}

} // namespace engine
