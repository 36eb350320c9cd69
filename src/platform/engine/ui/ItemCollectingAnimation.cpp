/*
 * Moves a collected item in two timed phases and destroys it at the end. Initialize stores the
 * start, target and modes, and StartAnimation, called after it, works out the expansion's end
 * point and sets the item running. Each frame then advances first the expansion, in local space,
 * and after it the flight, in world space, until arrive plays the late sound and destroys the
 * object.
 */
#include "platform/engine/ui/ItemCollectingAnimation.hpp"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Random.hpp"

namespace engine {

void ItemCollectingAnimation::Initialize(const Vec3& startPosition, const Handle<Object>& target, const Handle<Object>& parent,
                                         PLAY_SOUND_MODE soundMode, EXPANSION_MODE expansionMode, std::function<void()> playSound) {
    // The parent comes first because the start position is local to it; without one the item keeps
    // its present parent.
    if (parent) object().setParent(parent);
    object().setLocalPosition(startPosition);
    target_ = target;
    soundMode_ = soundMode;
    expansionMode_ = expansionMode;
    playSound_ = std::move(playSound);
    start_ = startPosition;
}

void ItemCollectingAnimation::StartAnimation() {
    object().setActive(true);
    running_ = true;
    flying_ = false;
    elapsed_ = 0.f;
    spread_ = start_;
    if (expansionMode_ == EXPANSION_MODE::Going_Up) {
        spread_.y += expansionDistance;
    } else {
        // A random angle over a full turn gives a point on a circle of radius expansionDistance
        // around the start; z is unchanged.
        const float angle = engine().random().rangeFloat(0.f, 6.2831853f);
        spread_.x += std::cos(angle) * expansionDistance;
        spread_.y += std::sin(angle) * expansionDistance;
    }
    if (soundMode_ == PLAY_SOUND_MODE::Start_Beginning && playSound_) guarded("ItemCollectingAnimation.playSound", playSound_);
}

void ItemCollectingAnimation::onFrame() {
    if (!running_) return;
    elapsed_ += engine().clock().deltaTime();
    if (!flying_) {
        const float t = math::clamp01(elapsed_ / expansionSeconds);
        object().setLocalPosition(start_ + (spread_ - start_) * t);
        if (t < 1.f) return;
        flying_ = true;
        elapsed_ = 0.f;
        // The flight switches to world space because the target may sit under another parent. It
        // begins on the next frame, with its time counted from zero.
        flightFrom_ = object().position();
        return;
    }
    const float t = math::clamp01(elapsed_ / flightSeconds);
    // The target's position is read every frame, so a moving target is followed. Without a target
    // the item waits in place for the flight time and then arrives.
    const Vec3 to = target_ ? target_->position() : flightFrom_;
    // Squaring t makes the flight start slowly and speed up: at 0.3 of 0.6 seconds t is 0.5 and a
    // quarter of the way is covered.
    object().setPosition(flightFrom_ + (to - flightFrom_) * (t * t));
    if (t >= 1.f) arrive();
}

void ItemCollectingAnimation::arrive() {
    running_ = false;
    if (soundMode_ == PLAY_SOUND_MODE::End_The_Collect && playSound_) guarded("ItemCollectingAnimation.playSound", playSound_);
    object().destroy();
}

void ItemCollectingAnimation::remapHandles(HandleRemap& r) {
    ComponentOf<ItemCollectingAnimation>::remapHandles(r);
    r(target_);
}

} // namespace engine
