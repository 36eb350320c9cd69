/*
 * Configures and ends a tween through the state its handles share, so a change made through one
 * handle is seen by the others. On an empty handle the setters do nothing and still return the
 * handle, which keeps a chain valid.
 */
#include "platform/engine/Tween.hpp"

#include <algorithm>

#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"

namespace engine {

Tween& Tween::delay(float seconds) {
    if (s_) s_->delay = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::ease(Ease e) {
    if (s_) s_->ease = e;
    return *this;
}

Tween& Tween::ease(std::string_view name) {
    if (!s_) return *this;
    if (auto e = easeFromName(name)) s_->ease = *e;
    else Log::warning("tween " + s_->name + ": unknown ease '" + std::string(name) + "'");
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (s_) {
        s_->loops = count == 0 ? 1 : count;
        s_->loopType = type;
    }
    return *this;
}

Tween& Tween::unscaled(bool on) {
    if (s_) s_->unscaled = on;
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> f) {
    if (s_) s_->onUpdate = std::move(f);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> f) {
    if (s_) s_->onComplete = std::move(f);
    return *this;
}

Tween& Tween::onCompleteCall(const Handle<Object>& target, std::string operation) {
    // The handle is tested when the completion runs, because the target may have gone since the
    // call was set up.
    return onComplete([target, operation = std::move(operation)] {
        if (target) target->sendOperation(operation);
        else Log::warning("tween completion '" + operation + "': its target is gone");
    });
}

void Tween::kill(bool complete) {
    if (!active()) return;
    if (complete) {
        // A tween killed during its delay has not taken its start values yet, and apply may depend
        // on them.
        if (!s_->started && s_->capture) s_->capture();
        s_->started = true;
        // An even number of yoyo passes ends back at the start: 2 loops finish at 0, 3 at 1. An
        // endless yoyo (-1) finishes at 1.
        const bool endsReversed = s_->loopType == LoopType::Yoyo && s_->loops > 0 && s_->loops % 2 == 0;
        if (s_->apply) guarded("tween " + s_->name, [&] { s_->apply(endsReversed ? 0.f : 1.f); });
        // Marked before the completion runs, so a kill() from inside it returns at once.
        s_->finished = true;
        s_->completed = true;
        if (s_->onComplete) guarded("tween " + s_->name + " completion", s_->onComplete);
        return;
    }
    s_->finished = true;
}

float Tween::progress() const {
    // A zero duration would divide by zero, so progress is then 1 once completed and 0 before.
    if (!s_ || s_->duration <= 0.f) return s_ && s_->completed ? 1.f : 0.f;
    return std::clamp(s_->elapsed / s_->duration, 0.f, 1.f);
}

} // namespace engine
