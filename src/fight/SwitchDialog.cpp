/*
 * Books its own removal by name on the first frame, so DestroyMe has to stay registered in
 * declareOperations.
 */
#include "fight/SwitchDialog.hpp"

#include "platform/engine/Object.hpp"

namespace game {

void SwitchDialog::onFirstFrame() { callLater("DestroyMe", kShownSeconds); }

void SwitchDialog::DestroyMe() { object().destroy(); }

void SwitchDialog::declareOperations(engine::Operations<SwitchDialog>& ops) { ops.add("DestroyMe", &SwitchDialog::DestroyMe); }

} // namespace game
