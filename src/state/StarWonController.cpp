/*
 * Counts a timer down each frame and shows one star whenever it runs out, until finish() sets
 * isEnd; reset() starts the whole run again.
 */
#include "state/StarWonController.hpp"

#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"

namespace game {

void StarWonController::onFirstFrame() { reset(); }

void StarWonController::reset() {
    for (const auto& star : starFX)
        if (star) star->setActive(false);
    currentStar = 0;
    isEnd = false;
    currentDelay = delay;
}

void StarWonController::onFrame() {
    if (isEnd) return;
    currentDelay -= engine().clock().deltaTime();
    if (currentDelay > 0.f) return;
    // The end is tested only after another delay: with 2 stars and a delay of 0.5 s they show at
    // about 0.5 and 1 s, and it ends at about 1.5 s.
    if (currentStar == starsToSpawn) {
        finish();
        return;
    }
    // More stars asked for than placed: the ones there are all show, and it ends.
    if (currentStar < 0 || static_cast<std::size_t>(currentStar) >= starFX.size()) {
        engine::Log::warning("StarWonController: " + std::to_string(starsToSpawn) + " stars asked for, " +
                             std::to_string(starFX.size()) + " placed");
        finish();
        return;
    }
    // An empty slot shows nothing but still takes its turn and its delay.
    if (const auto& star = starFX[static_cast<std::size_t>(currentStar)]) star->setActive(true);
    ++currentStar;
    // The timer restarts from the full delay and drops any overshoot; a delay of 0 gives one star
    // a frame.
    currentDelay = delay;
}

void StarWonController::finish() {
    isEnd = true;
    currentStar = 0;
}

void StarWonController::remapHandles(engine::HandleRemap& remap) {
    for (auto& star : starFX) remap(star);
}

void StarWonController::declareOperations(engine::Operations<StarWonController>& ops) {
    ops.add("reset", &StarWonController::reset);
}

} // namespace game
