/*
 * Picks one texture index at random, once, and writes that texture's name into the material.
 */
#include "state/RingChangeColor.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

namespace game {

void RingChangeColor::onFirstFrame() {
    // Three textures give min(4, 2) = 2; one or none gives less than 1, so nothing is drawn.
    const int last = std::min(kLastColour, static_cast<int>(ColorMaterial.size()) - 1);
    if (!RingColor || last < kFirstColour) {
        engine::Log::warning("RingChangeColor: no ring material or no coloured texture; the ring keeps its look");
        return;
    }
    RingColor->mainTexture = ColorMaterial[static_cast<std::size_t>(engine().random().range(kFirstColour, last))];
}

} // namespace game
