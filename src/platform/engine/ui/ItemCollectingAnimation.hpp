#pragma once
// ItemCollectingAnimation: the collect kit's flying item. Placed under a parent at a start point,
// it leaves the start (rising, or thrown out in a random direction), flies to its target's world
// position and destroys itself on arrival. Its owner hears the collect sound's moment through a
// callback: when the flight starts, when it arrives, or never.
#include <functional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {

class ItemCollectingAnimation : public ComponentOf<ItemCollectingAnimation> {
public:
    enum class PLAY_SOUND_MODE { None = 0, Start_Beginning = 1, End_The_Collect = 2 };
    enum class EXPANSION_MODE { Going_Up = 0, Explosive = 1 };

    float expansionSeconds = 0.3f;
    float expansionDistance = 120.f;  // local units the item leaves its start by
    float flightSeconds = 0.6f;

    void Initialize(const Vec3& startPosition, const Handle<Object>& target, const Handle<Object>& parent,
                    PLAY_SOUND_MODE soundMode, EXPANSION_MODE expansionMode, std::function<void()> playSound);
    void StartAnimation();
    bool isAnimationRunning() const { return running_; }

    void onFrame() override;
    void remapHandles(HandleRemap& r) override;

private:
    void arrive();

    Handle<Object> target_;
    PLAY_SOUND_MODE soundMode_ = PLAY_SOUND_MODE::None;
    EXPANSION_MODE expansionMode_ = EXPANSION_MODE::Going_Up;
    std::function<void()> playSound_;
    bool running_ = false;
    float elapsed_ = 0.f;
    Vec3 start_{};
    Vec3 spread_{};      // local position at the end of the expansion
    Vec3 flightFrom_{};  // world position when the flight began
    bool flying_ = false;
};

} // namespace engine
