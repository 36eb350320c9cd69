#pragma once
// ModeSelectionMenuListener: the play screen where the player picks the map, the knockout ladder,
// the endless run or the multiplayer search. For now only what the shared alert reaches of it: the
// lock badges it hides after an unlock, the arcade best-score label and the three mode pictures.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

#include <vector>

namespace game {

class ModeSelectionMenuListener : public engine::ComponentOf<ModeSelectionMenuListener> {
public:
    static constexpr const char* kTemplatePath = "Menus/ModeSelectionMenu";
    // The open screen; stays readable after it closes, so callers test it before use.
    static inline engine::Handle<ModeSelectionMenuListener> share{};
    // Set when a locked mode was tapped; the unlock offer clears it.
    static inline bool unlockMode = false;

    std::vector<engine::Handle<engine::Object>> locks;  // 0 knockout, 1 arcade, 2 multiplayer
    engine::Handle<engine::Text> highscore;
    engine::Handle<engine::Image> versusimg;     // multiplayer
    engine::Handle<engine::Image> Challengeimg;  // knockout
    engine::Handle<engine::Image> arcadeimg;     // endless run

    void onWake() override;
    void remapHandles(engine::HandleRemap& r) override;
};

} // namespace game
