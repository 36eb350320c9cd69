/*
 * Switches the needle's animation driver, reports whether it runs, places the pointer and silences
 * the tick, holding no state of its own; empty handles are ignored.
 */
#include "menus/NeedleSwing.hpp"

#include "platform/engine/Animator.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"

namespace game {

void NeedleSwing::setRunning(const engine::Handle<engine::Object>& bar, bool on) {
    if (!bar) return;
    if (auto driver = bar->get<engine::Animator>()) driver->setEnabled(on);
}

bool NeedleSwing::running(const engine::Handle<engine::Object>& bar) {
    if (!bar || !bar->activeInHierarchy()) return false;
    const auto driver = bar->get<engine::Animator>();
    return driver && driver->enabled();
}

void NeedleSwing::place(const engine::Handle<engine::Object>& pointer, float swingTime, float speed, float halfWidth) {
    if (!pointer) return;
    auto p = pointer->localPosition();
    // With halfWidth 100 and speed 200, x is -100 at 0 s, 100 at 1 s and -100 again at 2 s.
    p.x = engine::math::pingPong(swingTime * speed, 2.f * halfWidth) - halfWidth;
    pointer->setLocalPosition(p);
}

void NeedleSwing::stopTick(const engine::Handle<engine::SoundPlayer>& tick) {
    if (!tick) return;
    // Looping stays off afterwards, so a restart must set it again.
    tick->loop = false;
    tick->stop();
}

} // namespace game
