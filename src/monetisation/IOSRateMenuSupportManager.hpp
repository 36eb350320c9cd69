#pragma once
// IOSRateMenuSupportManager: a small waiting panel whose loading text turns into an OK text after a
// moment of real time; the game stands still behind it.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Text;
}

namespace game {

class IOSRateMenuSupportManager : public engine::ComponentOf<IOSRateMenuSupportManager> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/IOSRateMenu";
    // The timer runs down this much faster than real time.
    static constexpr float kTimerSpeed = 1.2f;

    engine::Handle<engine::Text> txt_Loading;
    engine::Handle<engine::Text> txt_Ok;
    float timer = 1.f;

    static void declareOperations(engine::Operations<IOSRateMenuSupportManager>& ops);
    void remapHandles(engine::HandleRemap& remap) override;

    void onWake() override;
    void onFrame() override;
    void okButtonCLicked();

private:
    bool closed_ = false;
};

} // namespace game
