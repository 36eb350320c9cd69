/*
 * Keeps one endless typing routine running while the component is enabled: enabling looks up the
 * label and starts it, and disabling stops it through the held handle.
 */
#include "state/TextTyper.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"

namespace game {

void TextTyper::onEnabled() {
    textComp = object().get<engine::Text>();
    if (!textComp) {
        engine::Log::warning("TextTyper on '" + object().name() + "': no label to type into");
        return;
    }
    typing_ = startRoutine(TypeText(), "TypeText");
}

// Routines outlive a switched-off object here; a second enable must not type twice as fast.
void TextTyper::onDisabled() {
    stopRoutine(typing_);
    typing_.reset();
}

engine::Routine TextTyper::TypeText() {
    for (;;) {
        if (textComp) textComp->text.clear();
        for (const char letter : message) {
            if (textComp) textComp->text += letter;
            co_await engine::nextFrame();
            co_await engine::seconds(letterPause);
        }
        // An empty message skips the letter loop altogether, so this wait of one to two seconds is
        // what keeps the endless loop from spinning.
        co_await engine::seconds(engine().random().rangeFloat(kRoundPauseMin, kRoundPauseMax));
    }
}

void TextTyper::remapHandles(engine::HandleRemap& remap) { remap(textComp); }

} // namespace game
