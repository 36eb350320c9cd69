/*
 * Steps a position through a shared sequence and fires what each step passes. The frame call hands
 * its delta to advance, which moves time_ and has cross collect the clip starts and markers in
 * that stretch, sort them by time and send them to the bound objects. Activation tracks work
 * differently: applyActivation derives on or off from time_ alone, so it suits a jump as well as a
 * step. Fired operations may stop the player or destroy its object, hence the checks on isPlaying
 * and isAlive along the way.
 */
#include "platform/engine/SequencePlayer.hpp"

#include <algorithm>

#include "platform/engine/Animator.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/ClipPlayer.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/Sounds.hpp"

namespace engine {

// An unknown path leaves the former asset in place. On success only the asset changes: position,
// bindings and play state stay as they were.
bool SequencePlayer::setAsset(std::string_view resourcePath) {
    auto a = Engine::current().system<Assets>().find<SequenceAsset>(resourcePath);
    if (!a) return false;
    asset = std::move(a);
    return true;
}

void SequencePlayer::bind(std::string_view trackName, const Handle<Object>& object) {
    bindings_.insert_or_assign(std::string(trackName), object);
}

// An unknown name gives an empty handle, which callers here test before use.
Handle<Object> SequencePlayer::binding(std::string_view trackName) const {
    auto it = bindings_.find(trackName);
    return it == bindings_.end() ? Handle<Object>() : it->second;
}

// Also lifts a pause: playing_ is still true then, so fromStart_ keeps its value and a start
// marker does not fire twice. Activation is applied at once, so an object whose clip begins later
// is hidden before the first step.
void SequencePlayer::play() {
    if (!asset) {
        Log::warning("SequencePlayer.play: no sequence on '" + (hasObject() ? object().name() : std::string()) + "'");
        return;
    }
    // A marker at the very start fires when play begins there, not when play resumes a set position.
    if (!playing_) fromStart_ = time_ == 0;
    playing_ = true;
    paused_ = false;
    applyActivation();
}

void SequencePlayer::pause() {
    if (playing_) paused_ = true;
}

// Does nothing on a stopped player; starting one takes play.
void SequencePlayer::resume() {
    if (playing_) paused_ = false;
}

// The state is reset before the event is raised, so a listener sees a stopped player at 0 and may
// call play again. Stopping a player that is not playing rewinds it without raising the event.
void SequencePlayer::stop() {
    const bool was = playing_;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    if (was) stopped.raise();
}

void SequencePlayer::setTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, duration());
    // Whatever lies exactly at the new position has been passed over, not crossed.
    fromStart_ = false;
    applyActivation();
}

// Activation, signal and control tracks do nothing when a clip starts; activation is handled by
// applyActivation instead.
void SequencePlayer::startClip(const SequenceTrack& track, const SequenceClip& clip) {
    const Handle<Object> bound = binding(track.name);
    switch (track.kind) {
        case SequenceTrack::Animation: {
            if (!bound) return;  // an unbound output animates nothing and says nothing
            // An Animator takes precedence; the ClipPlayer is tried only on an object without one.
            if (auto a = bound->get<Animator>()) {
                a->play(clip.name);
            } else if (auto c = bound->get<ClipPlayer>()) {
                if (c->hasClip(clip.name)) c->play(clip.name);
            }
            return;
        }
        case SequenceTrack::Audio: {
            if (track.muted || clip.sound.empty()) return;
            if (bound)
                if (auto p = bound->get<SoundPlayer>()) {
                    p->playOneShot(clip.sound);
                    return;
                }
            // Reached when the track is unbound or its object has no SoundPlayer: the sound is
            // recorded under this player's object name.
            SoundPlay rec;
            rec.clip = clip.sound.name;
            rec.source = hasObject() ? object().name() : std::string();
            rec.oneShot = true;
            rec.unscaledTime = engine().clock().preciseUnscaledTime();
            rec.frame = engine().clock().frameCount();
            engine().system<Sounds>().record(std::move(rec));
            return;
        }
        default: return;
    }
}

void SequencePlayer::cross(double from, double to) {
    if (!asset) return;
    // The flag is read once and cleared before anything fires, so a marker that calls play or
    // setTime can set it afresh for the next step.
    const bool inclusive = fromStart_;
    fromStart_ = false;
    // The open lower bound keeps steps from overlapping: with steps 1.0 to 1.5 and 1.5 to 2.0, a
    // marker at 1.5 fires in the first only.
    auto crossed = [&](double t) { return (inclusive ? t >= from : t > from) && t <= to; };
    // Clip starts and markers in time order, so a marker that closes the scene comes after what
    // began before it.
    struct Hit {
        double time;
        const SequenceTrack* track;
        const SequenceClip* clip;
        const SequenceMarker* marker;
    };
    std::vector<Hit> hits;
    for (const auto& tr : asset->tracks)
        for (const auto& c : tr.clips)
            if (crossed(c.start)) hits.push_back({c.start, &tr, &c, nullptr});
    for (const auto& m : asset->markers)
        if (crossed(m.time)) hits.push_back({m.time, nullptr, nullptr, &m});
    // Clips were pushed before markers and the sort is stable, so at equal times clips start
    // first, in track order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.time < b.time; });
    const auto keep = asset;  // a marker may replace the asset or destroy the scene
    for (const auto& h : hits) {
        if (!isAlive()) return;
        if (h.clip) {
            guarded("sequence '" + keep->name + "' clip '" + h.clip->name + "'", [&] { startClip(*h.track, *h.clip); });
            continue;
        }
        const SequenceMarker& m = *h.marker;
        Handle<Object> receiver = m.track.empty() ? objectHandle() : binding(m.track);
        if (!receiver) {
            Log::warning("sequence '" + keep->name + "': marker '" + m.operation + "' has no receiver");
            continue;
        }
        receiver->sendOperation(m.operation, m.arg);
    }
}

// Each clip covers its start but not its end: start 1 and duration 2 show the object from 1 up to
// just before 3. A bound track without clips keeps its object hidden.
void SequencePlayer::applyActivation() {
    if (!asset) return;
    for (const auto& tr : asset->tracks) {
        if (tr.kind != SequenceTrack::Activation) continue;
        auto bound = binding(tr.name);
        if (!bound) continue;
        const bool on = std::any_of(tr.clips.begin(), tr.clips.end(), [&](const SequenceClip& c) {
            return time_ >= c.start && time_ < c.start + c.duration;
        });
        if (bound->activeSelf() != on) bound->setActive(on);
    }
}

void SequencePlayer::advance(double seconds) {
    if (!isPlaying() || !asset || seconds < 0) return;
    double from = time_;
    double to = time_ + seconds;
    const double end = asset->duration;
    // With Hold, a position already at the end stays here, so the end is not crossed again every
    // frame. The player still counts as playing.
    if (to < end || (wrap == Wrap::Hold && from >= end)) {
        time_ = std::min(to, end);
        if (time_ > from || fromStart_) cross(from, time_);
        applyActivation();
        return;
    }
    // Reaching the end: everything up to it is crossed first.
    cross(from, end);
    if (!isAlive() || !isPlaying()) return;
    switch (wrap) {
        case Wrap::Hold:
            time_ = end;
            applyActivation();
            return;
        case Wrap::Loop: {
            double left = to - end;
            // A sequence of no length would loop for ever in one step.
            if (end <= 0) {
                time_ = 0;
                return;
            }
            // Each pass is one run from the start, including what lies at 0. With length 4, a step
            // of 5 from 3.5 leaves 4.5: one pass covers 0 to 4, the next 0 to 0.5. A step landing
            // exactly on the end leaves 0, so one pass still fires what lies at 0.
            while (left >= 0 && isPlaying()) {
                fromStart_ = true;
                time_ = std::min(left, end);
                cross(0, time_);
                if (left < end) break;
                left -= end;
            }
            applyActivation();
            return;
        }
        case Wrap::None:
            time_ = end;
            // Must come before stop, which rewinds time_ to 0: the objects keep the visibility
            // they have at the end, not at the start.
            applyActivation();
            stop();
            return;
    }
}

void SequencePlayer::onWake() {
    if (playOnWake && asset) play();
}

void SequencePlayer::onFrame() {
    const Clock& c = engine().clock();
    advance(unscaledTime ? c.unscaledDeltaTime() : c.preciseDeltaTime());
}

void SequencePlayer::remapHandles(HandleRemap& remap) {
    ComponentOf<SequencePlayer>::remapHandles(remap);
    for (auto& [name, h] : bindings_) remap(h);
}

std::string SequencePlayer::describe() const {
    if (!asset) return {};
    return "sequence=" + asset->name + (isPlaying() ? " playing" : isPaused() ? " paused" : "");
}

void SequencePlayer::declareOperations(Operations<SequencePlayer>& ops) {
    ops.add("play", &SequencePlayer::play);
    ops.add("pause", &SequencePlayer::pause);
    ops.add("resume", &SequencePlayer::resume);
    ops.add("stop", &SequencePlayer::stop);
}

} // namespace engine
