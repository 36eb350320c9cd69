#pragma once
// SoundPlayer: one audio channel on an object (the game's audio sources). It plays its clip, is
// "playing" until the clip's length has passed (for ever when looping), and can also play other
// clips once over the current one. Sound runs on the unscaled clock, as audio does: a fight frozen at
// time scale 0 does not freeze its music.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/SoundClip.hpp"

namespace engine {

class SoundPlayer : public ComponentOf<SoundPlayer> {
public:
    SoundPlayer() = default;
    explicit SoundPlayer(SoundClip c) : clip(std::move(c)) {}

    SoundClip clip;
    bool loop = false;
    float volume = 1.f;
    bool mute = false;
    bool playOnWake = false;
    float pitch = 1.f;

    // Plays the clip from its start (restarts it when playing).
    void play();
    // Plays another clip once over the current one; the player's clip and state are unchanged.
    void playOneShot(const SoundClip& other, float volumeScale = 1.f);
    void stop();
    void pause();
    // Resumes a paused clip where it was.
    void resume();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip.
    float time() const { return position_; }
    // One-shots still sounding.
    std::size_t oneShotsPlaying() const { return oneShots_.size(); }
    bool heard() const;

    void onWake() override;
    void onFrame() override;
    void onDisabled() override;
    std::string describe() const override;
    static void declareOperations(Operations<SoundPlayer>& ops);

private:
    void record(const SoundClip& c, bool oneShot, float volumeScale) const;

    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0.f;
    std::vector<float> oneShots_;  // seconds left of each one-shot
};

} // namespace engine
