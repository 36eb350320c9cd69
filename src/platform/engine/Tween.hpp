#pragma once
// Tween: a handle to one running tween made by Tweens. Settings chain and apply before the first
// step: tweens.fade(blood, 0.5f, 0.7f).delay(0.2f).onCompleteCall(obj, "hideOwnPlayerBoold").
//
// A tween with a target dies with it (no completion) and can be killed through it; a killed or
// finished tween's handle stays valid and reads inactive.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ease.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {

class Object;

enum class LoopType { Restart, Yoyo };

// The state of one tween, kept by Tweens and shared with its handles.
struct TweenState {
    Handle<Object> target{};                      // empty: a free value tween
    float duration = 0.f;
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    int loops = 1;                              // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> capture;              // takes the start values when the delay ends
    std::function<void(float)> apply;           // eased progress 0..1 (may overshoot)
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::string name{};                           // for log lines: "fade 'Blood'"
    float waited = 0.f;
    float elapsed = 0.f;                        // within the current loop
    int loopsDone = 0;
    bool started = false;
    bool finished = false;                      // completed or killed
    bool completed = false;
    std::uint64_t bornFrame = 0;
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}

    Tween& delay(float seconds);
    Tween& ease(Ease e);
    // Falls back to the current ease and logs when the name is unknown.
    Tween& ease(std::string_view name);
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& unscaled(bool on = true);
    Tween& onUpdate(std::function<void()> f);
    Tween& onComplete(std::function<void()> f);
    // Calls the operation by name on every component of the object when the tween completes.
    Tween& onCompleteCall(const Handle<Object>& target, std::string operation);

    // Stops it where it is; with complete, jumps to the end and runs the completion first.
    void kill(bool complete = false);
    bool active() const { return s_ && !s_->finished; }
    bool completed() const { return s_ && s_->completed; }
    // Progress of the current loop, 0..1, before easing.
    float progress() const;
    const std::shared_ptr<TweenState>& state() const { return s_; }

private:
    std::shared_ptr<TweenState> s_{};
};

} // namespace engine
