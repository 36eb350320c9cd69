/*
 * Tracks the playback of one audio channel as plain state and reports each start to Sounds; no
 * audio is produced here. Starting a clip or a one-shot updates that state and then goes through
 * record, which describes the play. From then on onFrame moves the position and the one-shot
 * countdowns forward, and ends or wraps the clip.
 */
#include "platform/engine/SoundPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Sounds.hpp"

namespace engine {

bool SoundPlayer::heard() const { return !mute && volume > 0.f; }

void SoundPlayer::record(const SoundClip& c, bool oneShot, float volumeScale) const {
    // Without an engine there is no clock or Sounds to write to, so only the player's own state
    // changes.
    if (!Engine::exists()) return;
    auto& e = Engine::current();
    SoundPlay p;
    p.clip = c.name;
    p.source = hasObject() ? object().name() : std::string();
    p.oneShot = oneShot;
    p.loop = !oneShot && loop;
    p.volume = volume * volumeScale;
    // Judged on the scaled volume, so a one-shot with scale 0 is unheard even when the player's
    // volume is 1.
    p.heard = !mute && p.volume > 0.f;
    p.unscaledTime = e.clock().preciseUnscaledTime();
    p.frame = e.clock().frameCount();
    e.system<Sounds>().record(std::move(p));
}

void SoundPlayer::play() {
    if (clip.empty()) return;  // an audio source without a clip plays nothing and says nothing
    playing_ = true;
    paused_ = false;
    position_ = 0.f;
    record(clip, false, 1.f);
}

void SoundPlayer::playOneShot(const SoundClip& other, float volumeScale) {
    if (other.empty()) return;
    oneShots_.push_back(other.length);
    record(other, true, volumeScale);
}

void SoundPlayer::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.f;
    oneShots_.clear();
}

void SoundPlayer::pause() {
    if (playing_) paused_ = true;
}

void SoundPlayer::resume() { paused_ = false; }

void SoundPlayer::onWake() {
    if (playOnWake) play();
}

void SoundPlayer::onFrame() {
    const float dt = engine().clock().unscaledDeltaTime() * std::fabs(pitch);
    // Counted down before the pause check below, so one-shots run out even while the clip is
    // paused.
    for (auto& left : oneShots_) left -= dt;
    std::erase_if(oneShots_, [](float left) { return left <= 0.f; });
    if (!playing_ || paused_) return;
    position_ += dt;
    if (position_ < clip.length) return;
    // The remainder carries the overshoot into the next pass: a 2 s clip reaching 2.3 s continues
    // at 0.3 s. A clip of length 0 goes to stop() even when looping, since fmod by zero gives NaN.
    if (loop && clip.length > 0.f) position_ = std::fmod(position_, clip.length);
    else stop();
}

void SoundPlayer::onDisabled() {
    // A hidden source falls silent, as a disabled audio source does; it does not pick up again.
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
}

std::string SoundPlayer::describe() const {
    if (!isPlaying()) return {};
    return "sound=" + clip.name + (heard() ? "" : " (muted)");
}

void SoundPlayer::declareOperations(Operations<SoundPlayer>& ops) {
    ops.add("play", &SoundPlayer::play);
    ops.add("stop", &SoundPlayer::stop);
    ops.add("pause", &SoundPlayer::pause);
    ops.add("resume", &SoundPlayer::resume);
}

} // namespace engine
