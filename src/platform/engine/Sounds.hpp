#pragma once
// Sounds: the clip registry by name and the record of every play. Headless runs make no noise;
// each play (and whether it was heard) is recorded so tests and the driver can read what sounded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineSystem.hpp"
#include "platform/engine/SoundClip.hpp"

namespace engine {

struct SoundPlay {
    std::string clip{};
    std::string source{};        // the player's object name
    bool oneShot = false;      // played once over whatever the player plays
    bool loop = false;
    float volume = 1.f;
    bool heard = true;         // false when muted or at volume 0
    double unscaledTime = 0;   // when it started
    std::uint64_t frame = 0;
};

class Sounds : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    static Sounds& current();

    // --- Clips by name ---
    void registerClip(SoundClip clip);
    bool hasClip(std::string_view name) const;
    // The clip, or an empty clip and a log line.
    SoundClip clip(std::string_view name) const;

    // --- What sounded ---
    void record(SoundPlay play);
    const std::vector<SoundPlay>& plays() const { return plays_; }
    // How many plays of the clip were recorded (heard ones only, unless asked otherwise).
    int countPlays(std::string_view clip, bool heardOnly = true) const;
    void clearPlays() { plays_.clear(); }

    // Master switch of every player (the window's mute); headless it only marks plays unheard.
    bool masterMute = false;

private:
    std::vector<SoundClip> clips_{};
    std::vector<SoundPlay> plays_{};
};

} // namespace engine
