#include "monetisation/InAppLoadingMenu.hpp"

#include <string>

#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"

namespace game {

void InAppLoadingMenu::onWake() { startRoutine(closeAfterTimeOut(), "InAppLoadingMenu.TimeOut"); }

void InAppLoadingMenu::destroyMe() { object().root()->destroy(); }

// Real time: purchases may start over a paused game, and the store's clock is not the game's.
engine::Routine InAppLoadingMenu::closeAfterTimeOut() {
    co_await engine::realSeconds(TimeOut);
    engine::Log::warning("InAppLoadingMenu: the store did not answer within " + std::to_string(static_cast<int>(TimeOut)) +
                         " s; the overlay closes and a late answer is still handled");
    destroyMe();
}

void InAppLoadingMenu::declareOperations(engine::Operations<InAppLoadingMenu>& ops) {
    ops.add("destroyMe", &InAppLoadingMenu::destroyMe);
}

} // namespace game
