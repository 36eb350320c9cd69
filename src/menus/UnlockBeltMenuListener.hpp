#pragma once
// UnlockBeltMenuListener: the pop-up that shows the belt the player has just earned, with two rays
// turning behind it. The high-score board opens it after a map win.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class UnlockBeltMenuListener : public engine::ComponentOf<UnlockBeltMenuListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/UnlockBeltMenu";
    static constexpr int kLastBelt = 14;  // the header's belt pictures run from 0 to 14
    static constexpr float kRaySpeed = 10.f;    // degrees a second
    static constexpr float kRay2Speed = -5.f;

    engine::Handle<engine::Image> belt;
    engine::Handle<engine::Text> description;
    std::vector<std::string> beltNames;  // one per belt picture of the header
    engine::Handle<engine::Object> baseImage;
    engine::Handle<engine::Object> baseImage2;
    int beltMaximum = 0;

    void onFirstFrame() override;
    void onFrame() override;

    void OKClick();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<UnlockBeltMenuListener>& ops);
};

} // namespace game
