#pragma once
// CommentoryController: the commentator's voice over a fight, one clip every 3.7 s through the
// list, then a short breath and the list again from its second clip (the first is the opening
// line). It stops for good when the sound is switched off, until something starts it again, and
// says nothing without clips.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SoundClip.hpp"

namespace engine {
class SoundPlayer;
}

namespace game {

class CommentoryController : public engine::ComponentOf<CommentoryController> {
public:
    static constexpr float kClipSeconds = 3.7f;
    static constexpr float kPauseSeconds = 0.5f;

    static inline engine::Handle<CommentoryController> instance{};

    engine::Handle<engine::SoundPlayer> CommentoryAudioSource;
    std::vector<engine::SoundClip> commentorySounds;
    int count = 0;  // the next clip

    void onFirstFrame() override;
    void PlaySounds();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<CommentoryController>& ops);
};

} // namespace game
