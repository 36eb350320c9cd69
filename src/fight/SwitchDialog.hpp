#pragma once
// SwitchDialog: the banner a tag switch shows over the restarting fight; it takes itself away
// after two seconds of game time.
#include "platform/engine/Component.hpp"

namespace game {

class SwitchDialog : public engine::ComponentOf<SwitchDialog> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/SwitchDialog";
    static constexpr float kShownSeconds = 2.f;

    void onFirstFrame() override;
    void DestroyMe();

    static void declareOperations(engine::Operations<SwitchDialog>& ops);
};

} // namespace game
