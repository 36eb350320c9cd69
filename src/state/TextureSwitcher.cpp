/*
 * Moves a shared material through a list of texture names with one endless routine, started by
 * enabling, by the first frame or by a named operation, and held in TexChange so it can be
 * stopped.
 */
#include "state/TextureSwitcher.hpp"

#include "platform/engine/Log.hpp"

namespace game {

void TextureSwitcher::onEnabled() { StartCrowd(); }
void TextureSwitcher::onFirstFrame() { StartCrowd(); }

void TextureSwitcher::StartCrowd() {
    StopCrowd();
    TexChange = startRoutine(SwitchTextures(), "SwitchTextures");
}

void TextureSwitcher::StopCrowd() {
    stopRoutine(TexChange);
    TexChange.reset();
}

engine::Routine TextureSwitcher::SwitchTextures() {
    if (!CrowdMat || crowd.empty()) {
        engine::Log::warning("TextureSwitcher: no crowd material or textures; the crowd stands still");
        co_return;
    }
    for (;;) {
        co_await engine::seconds(DelayInSwitch);
        // The index is public, so a value past the end or below zero must not reach the list; it
        // goes back to the first texture instead.
        if (index >= 0 && static_cast<std::size_t>(index) < crowd.size()) {
            CrowdMat->mainTexture = crowd[static_cast<std::size_t>(index)];
            ++index;
        } else {
            index = 0;
            CrowdMat->mainTexture = crowd.front();
        }
    }
}

void TextureSwitcher::declareOperations(engine::Operations<TextureSwitcher>& ops) {
    ops.add("StartCrowd", &TextureSwitcher::StartCrowd);
    ops.add("StopCrowd", &TextureSwitcher::StopCrowd);
}

} // namespace game
