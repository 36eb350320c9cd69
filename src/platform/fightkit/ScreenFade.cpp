/*
 * Fades one shared overlay by running a routine that moves alpha over unscaled time. StartFade
 * finds or creates the overlay, which survives scene changes, and replaces the routine it was
 * running.
 */
#include "platform/fightkit/ScreenFade.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"

namespace fightkit {

engine::Handle<ScreenFade> ScreenFade::instance() {
    engine::Engine& e = engine::Engine::current();
    if (auto found = e.findComponent<ScreenFade>()) return found;
    auto object = e.createObject("ScreenFade");
    e.keepAcrossScenes(object);
    return object->add<ScreenFade>();
}

void ScreenFade::StartFade(bool fadeIn, float duration, float delay, engine::Color color,
                           std::function<void()> onComplete) {
    if (!engine::Engine::exists()) {
        engine::Log::error("ScreenFade.StartFade: no engine is running");
        // Completes at once, so a caller waiting on the fade still continues.
        if (onComplete) onComplete();
        return;
    }
    auto fade = instance();
    // Stops the earlier fade first, or two routines would both write alpha.
    fade->stopRoutine(fade->routine_);
    fade->color = color;
    fade->routine_ = fade->startRoutine(fade->run(fadeIn, duration, delay, std::move(onComplete)), "ScreenFade");
}

engine::Routine ScreenFade::run(bool fadeIn, float duration, float delay, std::function<void()> onComplete) {
    fading = true;
    if (delay > 0.f) co_await engine::realSeconds(delay);
    const float from = fadeIn ? 1.f : 0.f;
    const float to = fadeIn ? 0.f : 1.f;
    // Alpha keeps its old value through the delay and jumps to the start value only here.
    alpha = from;
    const double start = engine::Engine::current().clock().preciseUnscaledTime();
    while (duration > 0.f) {
        const double t = (engine::Engine::current().clock().preciseUnscaledTime() - start) / duration;
        if (t >= 1.0) break;
        // Fading in over 2 seconds, 0.5 seconds gives t = 0.25 and alpha 0.75.
        alpha = from + (to - from) * static_cast<float>(t);
        co_await engine::nextFrame();
    }
    // The loop leaves without writing the end value, so it is set exactly here.
    alpha = to;
    fading = false;
    if (onComplete) engine::guarded("ScreenFade completion", onComplete);
}

std::string ScreenFade::describe() const {
    char line[48];
    std::snprintf(line, sizeof line, "alpha %.2f%s", alpha, fading ? " fading" : "");
    return line;
}

} // namespace fightkit
