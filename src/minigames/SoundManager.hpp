#pragma once
// SoundManager: the jumper's effect player. Its switch starts from the game's sound switch with each
// new jumper; the jumper's sound button flips it for this run only.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SoundClip.hpp"

namespace engine {
class SoundPlayer;
}

namespace game {

class SoundManager : public engine::ComponentOf<SoundManager> {
public:
    static inline engine::Handle<SoundManager> instance{};

    engine::Handle<engine::SoundPlayer> _audioSource;
    bool _soundPlay = true;

    void onWake() override;

    void PlaySoundEffect(const engine::SoundClip& clip, float volume);
    void SoundOnOff();

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<SoundManager>& ops);
};

} // namespace game
