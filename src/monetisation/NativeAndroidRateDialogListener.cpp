/*
 * Runs the star dialog from its opening to its closing. Waking stops the game clock and locks the
 * rate button; a tapped star sets the rating and unlocks the button; both buttons then end in
 * laterBtnClicked, which starts the clock again and destroys the dialog. With enough stars, the
 * rate button goes to the review component first. The handles and sprite names are filled in by
 * the builder in MonetisationTemplates.cpp.
 */
#include "monetisation/NativeAndroidRateDialogListener.hpp"

#include <charconv>
#include <string>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/InappReviewManager.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

// The whole name as a number, or nothing.
std::optional<int> wholeNumber(const std::string& name) {
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // from_chars stops at the first character that is not part of the number, so the end test
    // turns down "3b"; an empty name already fails with an error code.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

} // namespace

void NativeAndroidRateDialogListener::declareOperations(engine::Operations<NativeAndroidRateDialogListener>& ops) {
    ops.add("starsClicked", &NativeAndroidRateDialogListener::starsClicked);
    ops.add("rateInStoreClicked", &NativeAndroidRateDialogListener::rateInStoreClicked);
    ops.add("laterBtnClicked", &NativeAndroidRateDialogListener::laterBtnClicked);
}

void NativeAndroidRateDialogListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf::remapHandles(remap);
    remap(title);
    // The list is remapped entry by entry. A handle member added to the class has to be added here
    // too.
    for (auto& star : stars) remap(star);
    remap(finalPanel);
    remap(rateButton);
    remap(exitButton);
}

void NativeAndroidRateDialogListener::onWake() {
    engine().clock().setTimeScale(0);
    // Locked until a star is tapped: index starts at 1, so an untouched dialog would otherwise
    // count as a one-star answer.
    if (rateButton) rateButton->interactable = false;
    if (title) title->setText("Enjoying " + engine::Device::current().productName());
}

void NativeAndroidRateDialogListener::starsClicked(engine::Handle<engine::Object> star) {
    if (!star) return engine::Log::warning("NativeAndroidRateDialogListener.starsClicked: no star");
    const auto number = wholeNumber(star->name());
    if (!number) {
        return engine::Log::warning("NativeAndroidRateDialogListener.starsClicked: the star '" + star->name() +
                                    "' is not named by a number; ignored");
    }
    index = *number;
    // With star "3" tapped, entries 0 to 2 get the active sprite and entries 3 and 4 the passive
    // one, so a lower second choice also turns stars off again.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->sprite = static_cast<int>(i) < index ? activeStar : passiveStar;
    if (rateButton) rateButton->interactable = true;
    if (index >= kStoreRating && finalPanel) finalPanel->setActive(true);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
    // One or two stars skip the store and only close the dialog.
    if (index >= kStoreRating) {
        // Coming back from the store is no moment for an app-open ad.
        AdConstants::resumeFromAds = true;
        const auto controller = AdController::instance;
        if (controller && controller->iapInstance) controller->iapInstance->showRateMenu();
        else engine::Log::warning("NativeAndroidRateDialogListener.rateInStoreClicked: no review component");
        AdConstants::userHasRatedApp();
    }
    laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
    // Undoes the stop made in onWake. Every way out of the dialog has to pass here, or the game
    // behind it stays frozen.
    engine().clock().setTimeScale(1);
    object().destroy();
}

} // namespace game
