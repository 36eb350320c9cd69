#include "monetisation/IOSRateMenuSupportManager.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

void show(const engine::Handle<engine::Text>& text, bool on) {
    if (text) text->object().setActive(on);
}

} // namespace

void IOSRateMenuSupportManager::declareOperations(engine::Operations<IOSRateMenuSupportManager>& ops) {
    ops.add("okButtonCLicked", &IOSRateMenuSupportManager::okButtonCLicked);
}

void IOSRateMenuSupportManager::remapHandles(engine::HandleRemap& remap) {
    ComponentOf::remapHandles(remap);
    remap(txt_Loading);
    remap(txt_Ok);
}

void IOSRateMenuSupportManager::onWake() {
    engine().clock().setTimeScale(0);
    show(txt_Loading, true);
    show(txt_Ok, false);
}

void IOSRateMenuSupportManager::onFrame() {
    if (closed_) return;  // on its way out: the time scale it gave back stays
    // Whatever else runs the clock meanwhile, the game stays still while the panel is up.
    engine().clock().setTimeScale(0);
    if (timer >= 0) {
        timer -= kTimerSpeed * engine().clock().unscaledDeltaTime();
        return;
    }
    show(txt_Loading, false);
    show(txt_Ok, true);
}

void IOSRateMenuSupportManager::okButtonCLicked() {
    closed_ = true;
    engine().clock().setTimeScale(1);
    object().destroy();
}

} // namespace game
