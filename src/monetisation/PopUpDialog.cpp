/*
 * Spawns one of two notice templates and hands back the PopUpDialog found on it. Both public calls
 * go through create, which logs under the caller's name and returns an empty handle on failure. On
 * waking, a notice publishes itself in Share; on its first frame it schedules its own removal.
 */
#include "monetisation/PopUpDialog.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"

namespace game {

engine::Handle<PopUpDialog> PopUpDialog::create(const char* path, const std::string& who) {
    const auto notice = engine::Engine::current().spawn(path);
    if (!notice) {
        engine::Log::error(who + ": the notice \"" + path + "\" could not be created");
        return {};
    }
    auto dialog = notice->get<PopUpDialog>();
    if (!dialog) engine::Log::error(who + ": the notice \"" + path + "\" has no PopUpDialog");
    return dialog;
}

engine::Handle<PopUpDialog> PopUpDialog::ShowNoVideo(const char* who) { return create(kNoVideoPath, who); }

// An empty handle from create skips the text and goes back to the caller, who must test it.
engine::Handle<PopUpDialog> PopUpDialog::ShowPurchaseNotice(const std::string& text) {
    auto dialog = create(kPurchasePath, "PopUpDialog.ShowPurchaseNotice");
    if (dialog && dialog->PopupText) dialog->PopupText->text = text;
    return dialog;
}

void PopUpDialog::onWake() { Share = selfAs<PopUpDialog>(); }

// Scaled on purpose: a notice over a frozen fight waits until the game runs again.
void PopUpDialog::onFirstFrame() { object().destroyAfter(kLifeTime); }

void PopUpDialog::remapHandles(engine::HandleRemap& remap) {
    ComponentOf::remapHandles(remap);
    remap(PopupText);
}

} // namespace game
