/*
 * Clones coins one after another at an origin and tweens them to a destination. Waking registers
 * the effect in one of two static handles, the first frame takes the header's coin icon as the
 * destination, and a press moves the container under the header before it starts the routine. The
 * routine reads both ends anew for each coin, so a change of either shows from the next coin on.
 */
#include "menus/CoinCollectFx.hpp"

#include "menus/HeaderMenuListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Tweens.hpp"
#include "state/BackgroundMusicController.hpp"

namespace game {

void CoinCollectFx::onWake() {
    auto p = object().parent();
    if (p && p->name() == "Get2xCoins") share1 = selfAs<CoinCollectFx>();
    else share = selfAs<CoinCollectFx>();
}

void CoinCollectFx::onFirstFrame() {
    // Replaces a destination set before the first frame; one set later stays.
    if (auto header = HeaderMenuListener::find())
        if (header->CoinsImage) destination = header->CoinsImage->objectHandle();
}

void CoinCollectFx::ButtonPressed() {
    auto header = HeaderMenuListener::Share;
    if (!header || header->object().childCount() == 0) {
        engine::Log::error("HeaderMenuListener.Share has no children.");
        return;
    }
    auto holder = header->object().child(0);
    // Child 6 is the seventh, so with fewer than 7 there is no slot to move into.
    if (holder->childCount() < 7) {
        engine::Log::error("First child does not have enough children (expected at least 7).");
        return;
    }
    auto slot = holder->child(6);
    engine::Log::debug(slot->name());
    if (parent) parent->setParent(slot);
    startRoutine(flyCoins(), "flyCoins");
}

engine::Routine CoinCollectFx::flyCoins() {
    // The bound is inclusive: amount 10 makes 11 passes, by default 0.2 s apart.
    for (int i = 0; i <= amount; ++i) {
        // Checked on each pass, since origin is weak and may go during the wait.
        if (!coin || !origin) {
            engine::Log::warning("CoinCollectFx: no coin template or origin");
            co_return;
        }
        auto made = engine().clone(coin, origin);
        if (made) {
            made->setPosition(origin->position() + offsetOrigin);
            const engine::Vec3 to = (destination ? destination->position() : origin->position()) + offsetDestination;
            engine::Tweens::current().moveWorld(made, to, time).ease(Easetype).unscaled();
            if (auto music = BackgroundMusicController::instance()) music->playSound(music->coins);
            // Outlasts the flight by 0.3 s: 0.8 s with the default time of 0.5.
            made->destroyAfter(time + 0.3f);
        }
        co_await engine::seconds(rate);
    }
}

void CoinCollectFx::remapHandles(engine::HandleRemap& r) {
    r(origin);
    r(destination);
    r(coin);
    r(parent);
}

void CoinCollectFx::declareOperations(engine::Operations<CoinCollectFx>& ops) {
    ops.add("ButtonPressed", &CoinCollectFx::ButtonPressed);
}

} // namespace game
