/*
 * Copies a static text into the notice's label as it wakes and destroys the whole notice on OK.
 */
#include "menus/KnockoutSummaryManager.hpp"

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

void KnockoutSummaryManager::onWake() {
    // Read once, on waking: descriptionText has to be set before the notice is spawned, and a
    // later change does not reach the label.
    if (description) description->text = descriptionText;
}

void KnockoutSummaryManager::okButtonClicked() { object().root()->destroy(); }

void KnockoutSummaryManager::remapHandles(engine::HandleRemap& r) {
    ComponentOf<KnockoutSummaryManager>::remapHandles(r);
    r(description);
}

void KnockoutSummaryManager::declareOperations(engine::Operations<KnockoutSummaryManager>& ops) {
    ops.add("okButtonClicked", &KnockoutSummaryManager::okButtonClicked);
    ops.add("closeButtonClicked", &KnockoutSummaryManager::closeButtonClicked);
}

} // namespace game
