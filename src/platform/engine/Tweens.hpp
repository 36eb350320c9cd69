#pragma once
// Tweens: makes and steps every tween of the engine, once per frame after the components' frame
// calls, on scaled time unless a tween asks for unscaled. A tween made during a frame takes its
// first step on the next frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Tween.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {

class Image;

class Tweens : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    static Tweens& current();

    // Local position, scale and Euler angles (degrees) of the object, to the given values.
    Tween move(const Handle<Object>& target, Vec3 to, float duration);
    // World position.
    Tween moveWorld(const Handle<Object>& target, Vec3 to, float duration);
    Tween scale(const Handle<Object>& target, Vec3 to, float duration);
    Tween rotate(const Handle<Object>& target, Vec3 eulerTo, float duration);
    // Euler angles the long way: every degree of the difference is turned, so a wheel turned from 0
    // to 3650 spins ten times and a bit.
    Tween turn(const Handle<Object>& target, Vec3 eulerTo, float duration);
    // The object's alpha: its AlphaGroup when it has one, else its Image's or Text's colour alpha.
    Tween fade(const Handle<Object>& target, float alphaTo, float duration);
    // An image's fill amount.
    Tween fill(const Handle<Image>& image, float to, float duration);
    // A float from..to handed to the setter each step; dies with the owner when one is given.
    Tween value(float from, float to, float duration, std::function<void(float)> set, const Handle<Object>& owner = {});
    // A count from..to (rounded half to even) handed to the setter each step when it changes.
    Tween count(int from, int to, float duration, std::function<void(int)> set, const Handle<Object>& owner = {});

    // Kills every tween of the target; with complete they jump to their end first. Returns how many.
    int kill(const Handle<Object>& target, bool complete = false);
    void killAll();
    // Tweens still running (delays included) on the target, or in all.
    int activeCount(const Handle<Object>& target) const;
    int activeCount() const;

    void onFrame() override;

private:
    Tween add(std::shared_ptr<TweenState> s);
    void step(TweenState& s, float dt);
    static void finish(TweenState& s);

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

} // namespace engine
