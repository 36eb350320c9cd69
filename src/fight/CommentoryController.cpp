/*
 * PlaySounds drives itself: it plays the clip at count, moves count on and books its own next call
 * by name, so declareOperations has to register that name. onFirstFrame makes the first call.
 */
#include "fight/CommentoryController.hpp"

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "state/ControllerScript.hpp"

namespace game {

void CommentoryController::onFirstFrame() {
    instance = selfAs<CommentoryController>();
    PlaySounds();
}

void CommentoryController::PlaySounds() {
    if (!ControllerScript::isSoundOn() || commentorySounds.empty()) return;
    // Checked before indexing, so count stays in range. Three clips play as 0, 1, 2, then 1, 2
    // again; a list of one clip plays it once, as count 1 is already past its end.
    if (count >= static_cast<int>(commentorySounds.size())) {
        count = 1;
        callLater("PlaySounds", kPauseSeconds);
        return;
    }
    const engine::SoundClip& clip = commentorySounds[static_cast<std::size_t>(count)];
    if (CommentoryAudioSource) {
        CommentoryAudioSource->clip = clip;
        CommentoryAudioSource->playOneShot(clip);
    }
    ++count;
    callLater("PlaySounds", kClipSeconds);
}

void CommentoryController::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<CommentoryController>::remapHandles(remap);
    remap(CommentoryAudioSource);
}

void CommentoryController::declareOperations(engine::Operations<CommentoryController>& ops) {
    ops.add("PlaySounds", &CommentoryController::PlaySounds);
}

} // namespace game
