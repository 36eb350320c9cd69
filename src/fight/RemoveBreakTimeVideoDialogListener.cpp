/*
 * Shows a box that grows to full size and then stops the game's clock behind the advert. Closing
 * spawns the next screen and destroys the dialog, and the destruction itself sets the clock going,
 * so no way out has to do it separately.
 */
#include "fight/RemoveBreakTimeVideoDialogListener.hpp"

#include "fight/midroundinterstitalpause.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Tweens.hpp"

namespace game {

void RemoveBreakTimeVideoDialogListener::onWake() {
    if (alertBoxBody) {
        alertBoxBody->setLocalScale({0, 0, 0});
        // Unscaled, so the box grows even if the game clock is slowed or stopped at that moment.
        engine::Tweens::current().scale(alertBoxBody, {1, 1, 1}, kScaleInSeconds).unscaled();
    }
    callLater("pauseGame", kScaleInSeconds);
}

void RemoveBreakTimeVideoDialogListener::pauseGame() {
    engine().spawn(kLoadingAdPath);
    engine().clock().setTimeScale(0.0);
}

void RemoveBreakTimeVideoDialogListener::closeDialogButtonClicked() {
    engine().spawn(midroundinterstitalpause::kTemplatePath);
    // Destroying the parent takes this dialog with it; a dialog without a parent removes just
    // itself.
    if (const auto parent = object().parent()) parent->destroy();
    else object().destroy();
}

void RemoveBreakTimeVideoDialogListener::onDestroyed() {
    // The engine may already be gone at shutdown, hence the check. The scale becomes 1 whatever it
    // was before the dialog.
    if (engine::Engine::exists()) engine::Engine::current().clock().setTimeScale(1.0);
}

void RemoveBreakTimeVideoDialogListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<RemoveBreakTimeVideoDialogListener>::remapHandles(remap);
    remap(alertBoxBody);
}

void RemoveBreakTimeVideoDialogListener::declareOperations(engine::Operations<RemoveBreakTimeVideoDialogListener>& ops) {
    ops.add("pauseGame", &RemoveBreakTimeVideoDialogListener::pauseGame);
    ops.add("closeDialogButtonClicked", &RemoveBreakTimeVideoDialogListener::closeDialogButtonClicked);
    ops.add("confirmPurchaseButtonClicked", &RemoveBreakTimeVideoDialogListener::confirmPurchaseButtonClicked);
    ops.add("InappPurchaseSuccessfull", &RemoveBreakTimeVideoDialogListener::InappPurchaseSuccessfull);
}

} // namespace game
