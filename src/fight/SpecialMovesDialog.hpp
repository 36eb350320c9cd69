#pragma once
// SpecialMovesDialog: the special-moves help of the pause screen. The game stands still for as long
// as it shows, with the touch pad and the special-move control out of the way; it is hidden, not
// destroyed, so it opens again, and however it goes (either close button, or the pause screen
// going away with it) time runs again and the pad and the special control come back.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class SpecialMovesDialog : public engine::ComponentOf<SpecialMovesDialog> {
public:
    static constexpr const char* kSpecialControlTag = "SpecialControl";

    engine::Handle<engine::Object> SpecialControl;

    void onEnabled() override;
    void onFrame() override;
    void onDisabled() override;
    void onDestroyed() override;

    void OnExite();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<SpecialMovesDialog>& ops);

private:
    void giveBack();
    engine::Handle<engine::Object> touchPad_;
    bool holding_ = false;
};

} // namespace game
