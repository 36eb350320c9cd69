#pragma once
// SnapPageCallback: one page of the level list's snapping view; `levels` holds its five cards,
// which are switched on only while the page is in view.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/HandleRemap.hpp"

namespace game {

class SnapPageCallback : public engine::ComponentOf<SnapPageCallback> {
public:
    engine::Handle<engine::Object> levels;

    void remapHandles(engine::HandleRemap& r) override { r(levels); }
};

} // namespace game
