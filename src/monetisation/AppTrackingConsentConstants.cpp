/*
 * Keeps one flag in the engine's key-value store as 1 or 0, flushed on each write.
 */
#include "monetisation/AppTrackingConsentConstants.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"

namespace game {

void AppTrackingConsentConstants::setAppTracking(bool shown) {
    engine::KeyValueStore& store = engine::Engine::current().store();
    store.setInt(AppTrackingConsentShown, shown ? 1 : 0);
    // The store already holds the new value here; a failed flush is logged and not reported to the
    // caller.
    if (!store.flush()) engine::Log::warning("AppTrackingConsentConstants: the prompt's flag is not saved yet");
}

bool AppTrackingConsentConstants::hasShownAppTrackingConsent() {
    // An absent key reads as 0, so not shown.
    return engine::Engine::current().store().getInt(AppTrackingConsentShown, 0) == 1;
}

} // namespace game
