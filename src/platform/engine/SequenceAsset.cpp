/*
 * Scans a sequence's tracks by exact name; the first match wins, else null.
 */
#include "platform/engine/SequenceAsset.hpp"

namespace engine {

const SequenceTrack* SequenceAsset::findTrack(std::string_view streamName) const {
    for (const auto& t : tracks)
        if (t.name == streamName) return &t;
    return nullptr;
}

} // namespace engine
