/*
 * Holds registered clips and recorded plays in two lists that are searched from the front.
 * SoundPlayer builds each play record, and the master mute is applied as the record is stored.
 */
#include "platform/engine/Sounds.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

namespace engine {

Sounds& Sounds::current() { return Engine::current().system<Sounds>(); }

void Sounds::registerClip(SoundClip clip) {
    // Replacing a clip of the same name in place keeps names unique, so a lookup has at most one
    // match.
    for (auto& c : clips_)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

bool Sounds::hasClip(std::string_view name) const {
    return std::any_of(clips_.begin(), clips_.end(), [&](const SoundClip& c) { return c.name == name; });
}

SoundClip Sounds::clip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name == name) return c;
    Log::error("sound clip not found: '" + std::string(name) + "'");
    return {};
}

void Sounds::record(SoundPlay play) {
    // The play is still stored, so countPlays finds it when heardOnly is false.
    if (masterMute) play.heard = false;
    plays_.push_back(std::move(play));
}

int Sounds::countPlays(std::string_view clip, bool heardOnly) const {
    return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [&](const SoundPlay& p) {
        return p.clip == clip && (!heardOnly || p.heard);
    }));
}

} // namespace engine
