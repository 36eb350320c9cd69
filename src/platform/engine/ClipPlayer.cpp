/*
 * Plays one clip at a time, moving time_ on each frame and sending the events it passes to the
 * object as operations. playing_ is a key of clips_, or empty when idle; play checks the key and
 * no method erases clips, so onFrame uses the lookup unchecked.
 */
#include "platform/engine/ClipPlayer.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"

namespace engine {

void ClipPlayer::addClip(std::string name, AnimationClip clip) {
    if (first_.empty()) first_ = name;
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

void ClipPlayer::setLoop(std::string_view name, bool loop) {
    if (auto it = clips_.find(name); it != clips_.end()) it->second.loop = loop;
    else Log::warning("ClipPlayer.setLoop: no clip '" + std::string(name) + "'");
}

bool ClipPlayer::play(std::string_view name) {
    if (!hasClip(name)) {
        Log::warning("ClipPlayer.play: no clip '" + std::string(name) + "'");
        return false;
    }
    playing_ = std::string(name);
    time_ = 0.f;
    return true;
}

bool ClipPlayer::play() { return first_.empty() ? false : play(first_); }

void ClipPlayer::stop() {
    playing_.clear();
    time_ = 0.f;
}

void ClipPlayer::onFrame() {
    if (playing_.empty()) return;
    const AnimationClip& clip = clips_.find(playing_)->second;
    const float before = time_;
    time_ += engine().clock().deltaTime() * speed;
    // The window includes its start but not its end, so an event on the border of two frames is
    // not sent twice.
    for (const auto& e : clip.events)
        if (before <= e.time && e.time < time_) object().sendOperation(e.operation, e.arg);
    if (time_ < clip.length) return;
    // A near-zero length ends the clip even when looping, as subtracting it might never finish.
    if (clip.loop && clip.length > 1e-6f) {
        while (time_ >= clip.length) time_ -= clip.length;
    } else {
        playing_.clear();
    }
}

std::string ClipPlayer::describe() const { return playing_.empty() ? std::string() : "clip=" + playing_; }

} // namespace engine
