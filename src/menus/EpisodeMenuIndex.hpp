#pragma once
// EpisodeMenuIndex: the lock images over the level list's episode pages; those up to the furthest
// episode go when it starts.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class EpisodeMenuIndex : public engine::ComponentOf<EpisodeMenuIndex> {
public:
    std::vector<engine::Handle<engine::Object>> lockBase;

    void onFirstFrame() override;
    void remapHandles(engine::HandleRemap& r) override;
};

} // namespace game
