#pragma once
// VersusMenuListener: the versus screen that prepares every fight. For now only what the routing
// after a map fight reads of it: the overall map level of the fight just played. The screen stays
// readable through `share` after it closes, which is exactly what that routing relies on.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class VersusMenuListener : public engine::ComponentOf<VersusMenuListener> {
public:
    static inline engine::Handle<VersusMenuListener> share{};

    int mapModeLevel = 0;  // overall map level number (1, 2, ... across episodes)

    void onWake() override;
};

} // namespace game
