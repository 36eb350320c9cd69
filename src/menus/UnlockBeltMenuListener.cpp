/*
 * Shows the belt just earned and keeps two rays turning behind it until OK destroys the pop-up.
 * The first frame works out a belt number from the furthest episode and the map level, then uses
 * it as the index both for the picture, borrowed from the header's list, and for the name in this
 * component's own list.
 */
#include "menus/UnlockBeltMenuListener.hpp"

#include <algorithm>
#include <string>

#include "menus/HeaderMenuListener.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr int kLevelsPerEpisode = 5;

void turn(const engine::Handle<engine::Object>& ray, float degrees) {
    if (!ray) return;
    engine::Vec3 angles = ray->localEulerAngles();
    angles.z += degrees;
    ray->setLocalEulerAngles(angles);
}

} // namespace

void UnlockBeltMenuListener::onFirstFrame() {
    // The limit keeps a far episode inside the belt list: episode 20 gives belt 14.
    beltMaximum = std::min(GameConstants::getMaximumEpisodePlayed(), kLastBelt);
    engine::Log::info(std::to_string(beltMaximum) + "Belt Maximum");
    // After a boss win the episode has already moved on: the belt earned is the one before.
    if (GameConstants::MapLevelNo % kLevelsPerEpisode == 0) {
        --beltMaximum;
        engine::Log::info(std::to_string(beltMaximum) + "Belt Maximum");
    }
    // The index is raised to 0 before the cast, because a negative number cast to size_t would
    // become huge. beltMaximum itself stays negative, which is what the warning tests.
    const auto entry = static_cast<std::size_t>(std::max(beltMaximum, 0));
    if (beltMaximum < 0) engine::Log::warning("UnlockBeltMenuListener: no belt below 0; the first belt shows");

    const auto header = HeaderMenuListener::find();
    if (belt && header && entry < header->BeltRenders.size()) belt->sprite = header->BeltRenders[entry];
    else engine::Log::warning("UnlockBeltMenuListener: no header belt picture " + std::to_string(entry));
    if (description && entry < beltNames.size()) description->text = beltNames[entry] + " Belt Unlocked";
    else engine::Log::warning("UnlockBeltMenuListener: no belt name " + std::to_string(entry));
}

void UnlockBeltMenuListener::onFrame() {
    // Scaling by the frame time keeps the turning speed the same at any frame rate: at 0.02
    // seconds a frame the first ray turns 0.2 degrees and the second -0.1.
    const float dt = engine().clock().deltaTime();
    turn(baseImage, kRaySpeed * dt);
    turn(baseImage2, kRay2Speed * dt);
}

void UnlockBeltMenuListener::OKClick() { object().root()->destroy(); }

void UnlockBeltMenuListener::remapHandles(engine::HandleRemap& r) {
    r(belt);
    r(description);
    r(baseImage);
    r(baseImage2);
}

void UnlockBeltMenuListener::declareOperations(engine::Operations<UnlockBeltMenuListener>& ops) {
    ops.add("OKClick", &UnlockBeltMenuListener::OKClick);
}

} // namespace game
