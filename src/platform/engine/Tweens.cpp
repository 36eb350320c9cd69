/*
 * Builds tweens as shared state records and advances them once per frame. The builders for object
 * properties pair a capture closure, which reads the start value at the first step, with an apply
 * closure, which writes the value for an eased fraction; the two share that start through a
 * shared_ptr. add() queues the record, onFrame() hands the ones that are due to step(), and
 * finish() marks completion. Ending a tween raises its finished flag, and the record leaves the
 * list in the sweep that closes onFrame().
 */
#include "platform/engine/Tweens.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

namespace engine {

Tweens& Tweens::current() { return Engine::current().system<Tweens>(); }

namespace {
// Runs a tween's callee; the log line's name is only built when it throws (steps are hot).
template <class F>
bool safely(const TweenState& s, const char* what, F&& f) {
    // An exception stops here, so one failing callee cannot break the loop over the other tweens.
    // The false return lets step() end the tween when its capture or apply throws.
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::error("tween " + s.name + what + ": " + e.what());
    } catch (...) {
        Log::error("tween " + s.name + what + ": unknown error");
    }
    return false;
}
} // namespace

namespace {
// Not clamped: from 0 to 10 with an eased t of 1.1 this gives 11, so an ease that overshoots
// carries the value past its end.
Vec3 mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

// Common start of the builders. A negative duration becomes 0, which step() treats as landing on
// the end at once. The target's name is copied into the log name now, so messages can still show
// it after the object is gone.
std::shared_ptr<TweenState> made(const Handle<Object>& target, float duration, std::string what) {
    auto s = std::make_shared<TweenState>();
    s->target = target;
    s->duration = std::max(0.f, duration);
    s->name = what + (target.get() ? " '" + target->name() + "'" : std::string());
    return s;
}
} // namespace

Tween Tweens::add(std::shared_ptr<TweenState> s) {
    // Between frames the next step is the tween's first; inside a frame (the clock already counts it)
    // the tween waits for the next one.
    s->bornFrame = engine().clock().frameCount();
    // A target that was given but no longer tests true has been destroyed, which is different from
    // having no target, as value() and count() allow. Such a tween is returned finished and never
    // enters the list, so step() never sees it.
    if (s->target.assigned() && !s->target) {
        Log::warning("tween " + s->name + ": the target is already destroyed");
        s->finished = true;
        return Tween(std::move(s));
    }
    // The copy for the list must come before the move below, which leaves s empty.
    tweens_.push_back(s);
    return Tween(std::move(s));
}

Tween Tweens::move(const Handle<Object>& target, Vec3 to, float duration) {
    auto s = made(target, duration, "move");
    auto from = std::make_shared<Vec3>();
    // The start is read when the delay is over, not when the tween is made, so the object moves on
    // from wherever it stands by then.
    s->capture = [target, from] { *from = target->localPosition(); };
    s->apply = [target, from, to](float t) { target->setLocalPosition(mix(*from, to, t)); };
    return add(std::move(s));
}

Tween Tweens::moveWorld(const Handle<Object>& target, Vec3 to, float duration) {
    auto s = made(target, duration, "move");
    auto from = std::make_shared<Vec3>();
    s->capture = [target, from] { *from = target->position(); };
    s->apply = [target, from, to](float t) { target->setPosition(mix(*from, to, t)); };
    return add(std::move(s));
}

Tween Tweens::scale(const Handle<Object>& target, Vec3 to, float duration) {
    auto s = made(target, duration, "scale");
    auto from = std::make_shared<Vec3>();
    s->capture = [target, from] { *from = target->localScale(); };
    s->apply = [target, from, to](float t) { target->setLocalScale(mix(*from, to, t)); };
    return add(std::move(s));
}

Tween Tweens::rotate(const Handle<Object>& target, Vec3 to, float duration) {
    auto s = made(target, duration, "rotate");
    auto from = std::make_shared<Vec3>();
    s->capture = [target, from] { *from = target->localEulerAngles(); };
    // Each axis turns the short way round, as a rotation tween to given angles does.
    s->apply = [target, from, to](float t) {
        // From 350 to 10 the difference is 20 rather than -340, so the last step sets 370, the
        // same orientation as 10.
        target->setLocalEulerAngles({from->x + math::deltaAngle(from->x, to.x) * t,
                                     from->y + math::deltaAngle(from->y, to.y) * t,
                                     from->z + math::deltaAngle(from->z, to.z) * t});
    };
    return add(std::move(s));
}

Tween Tweens::turn(const Handle<Object>& target, Vec3 to, float duration) {
    auto s = made(target, duration, "turn");
    auto from = std::make_shared<Vec3>();
    s->capture = [target, from] { *from = target->localEulerAngles(); };
    s->apply = [target, from, to](float t) { target->setLocalEulerAngles(mix(*from, to, t)); };
    return add(std::move(s));
}

Tween Tweens::fade(const Handle<Object>& target, float alphaTo, float duration) {
    auto s = made(target, duration, "fade");
    auto from = std::make_shared<float>(1.f);
    // Looked up afresh on each call, so no pointer into a component is kept between steps, and a
    // component added or removed meanwhile is noticed.
    auto channel = [target]() -> float* {
        if (auto g = target->get<AlphaGroup>()) return &g->alpha;
        if (auto i = target->get<Image>()) return &i->color.a;
        if (auto x = target->get<Text>()) return &x->color.a;
        return nullptr;
    };
    // The name is copied in, because capturing s would make the record keep itself alive. With
    // nothing to fade, the start stays at 1 and the tween still runs its time and completes.
    s->capture = [from, channel, name = s->name] {
        if (float* a = channel()) *from = *a;
        else Log::warning("tween " + name + ": nothing to fade (no alpha group, image or text)");
    };
    s->apply = [from, channel, alphaTo](float t) {
        // The clamp keeps an overshooting ease within alpha's range: from 0 to 1 at t = 1.1 gives
        // 1.
        if (float* a = channel()) *a = std::clamp(*from + (alphaTo - *from) * t, 0.f, 1.f);
    };
    return add(std::move(s));
}

Tween Tweens::fill(const Handle<Image>& image, float to, float duration) {
    // Binding the tween to the image's object lets kill() and activeCount() find it by that
    // object, and ends it when the object is destroyed.
    auto s = made(image ? image->objectHandle() : Handle<Object>(), duration, "fill");
    auto from = std::make_shared<float>();
    s->capture = [image, from] { *from = image->fillAmount(); };
    s->apply = [image, from, to](float t) { image->setFillAmount(*from + (to - *from) * t); };
    return add(std::move(s));
}

Tween Tweens::value(float from, float to, float duration, std::function<void(float)> set, const Handle<Object>& owner) {
    auto s = made(owner, duration, "value");
    // The start is given, so there is no capture. An empty setter is skipped, which leaves a plain
    // timer that still runs its callbacks.
    s->apply = [from, to, set = std::move(set)](float t) {
        if (set) set(from + (to - from) * t);
    };
    return add(std::move(s));
}

Tween Tweens::count(int from, int to, float duration, std::function<void(int)> set, const Handle<Object>& owner) {
    auto s = made(owner, duration, "count");
    // Empty until the first step, so the first number is reported even when from equals to.
    auto last = std::make_shared<std::optional<int>>();
    s->apply = [from, to, set = std::move(set), last](float t) {
        // From 0 to 5 at t = 0.5 the value 2.5 becomes 2, while from 0 to 3 the value 1.5 also
        // becomes 2.
        const int n = math::roundHalfToEven(static_cast<float>(from) + static_cast<float>(to - from) * t);
        if (*last == n) return;
        *last = n;
        if (set) set(n);
    };
    return add(std::move(s));
}

int Tweens::kill(const Handle<Object>& target, bool complete) {
    int n = 0;
    // Walks a copy, so a callback that adds tweens while one is being completed cannot invalidate
    // the loop. A null target matches nothing, so tweens without a target are left alone.
    for (auto& s : std::vector(tweens_))
        if (!s->finished && s->target.get() && s->target.get() == target.get()) {
            Tween(s).kill(complete);
            ++n;
        }
    return n;
}

void Tweens::killAll() {
    // No jump to the end and no completion callback. The list itself is left intact, so a callback
    // may call this while onFrame() is indexing it.
    for (auto& s : tweens_) s->finished = true;
}

int Tweens::activeCount(const Handle<Object>& target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& s) {
        // The last test leaves out tweens whose object was destroyed but which onFrame() has not
        // swept yet. A null target counts the tweens made without one.
        return !s->finished && s->target.get() == target.get() && (!s->target.assigned() || s->target);
    }));
}

int Tweens::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) {
        return !s->finished && (!s->target.assigned() || s->target);
    }));
}

void Tweens::finish(TweenState& s) {
    // Both flags are set before the callback, so code in it that kills or counts tweens finds this
    // one already over.
    s.finished = true;
    s.completed = true;
    if (s.onComplete) guarded("tween " + s.name + " completion", s.onComplete);
}

void Tweens::step(TweenState& s, float dt) {
    // With a delay of 0.5 and steps of 0.2, the third step brings waited to 0.6 and passes on the
    // remaining 0.1, so the delay is not stretched to whole frames.
    if (s.waited < s.delay) {
        s.waited += dt;
        if (s.waited < s.delay) return;
        dt = s.waited - s.delay;  // what is left of this step after the delay
    }
    if (!s.started) {
        s.started = true;
        // Runs once; later loops reuse the same start. If it throws there is no start to work
        // from, so the tween ends without completing.
        if (s.capture && !safely(s, "", s.capture)) {
            s.finished = true;
            return;
        }
    }
    s.elapsed += dt;
    bool done = false;
    float t = 1.f;
    if (s.duration > 0.f) {
        // A long frame can cross several loop ends. With duration 1 and 3 loops, an elapsed 2.5
        // leaves loopsDone at 2 and t at 0.5, while 3.2 reaches the limit and pins elapsed to 1. A
        // negative loop count never reaches the limit.
        while (s.elapsed >= s.duration) {
            ++s.loopsDone;
            if (s.loops >= 0 && s.loopsDone >= s.loops) {
                done = true;
                s.elapsed = s.duration;
                break;
            }
            s.elapsed -= s.duration;
        }
        t = done ? 1.f : s.elapsed / s.duration;
    } else {
        done = true;  // a zero-length tween lands on its end at its first step
    }
    // A yoyo runs backwards on its odd loops; it ends where its last loop ends.
    const int loopIndex = done ? s.loopsDone - 1 : s.loopsDone;
    if (s.loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.f - t;
    // Easing comes after the reversal, so the way back retraces the same curve.
    const float eased = applyEase(s.ease, t);
    if (s.apply && !safely(s, "", [&] { s.apply(eased); })) {
        s.finished = true;
        return;
    }
    // A throwing update callback is logged but does not stop the tween. It may also kill the
    // tween, hence the check of finished before completing.
    if (s.onUpdate) safely(s, " update", s.onUpdate);
    if (done && !s.finished) finish(s);
}

void Tweens::onFrame() {
    const Clock& c = engine().clock();
    const std::uint64_t frame = c.frameCount();
    // The count is fixed before the loop and the list is read by index, since a push_back from a
    // callee may reallocate it. Tweens added meanwhile lie past n.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto s = tweens_[i];  // a callee may add tweens
        if (s->finished || s->bornFrame >= frame) continue;
        if (s->target.assigned() && !s->target) {
            s->finished = true;  // killed with its target, no completion
            continue;
        }
        step(*s, s->unscaled ? c.unscaledDeltaTime() : c.deltaTime());
    }
    // Removal waits until the loop is over, so no index shifts during it.
    std::erase_if(tweens_, [](const auto& s) { return s->finished; });
}

} // namespace engine
