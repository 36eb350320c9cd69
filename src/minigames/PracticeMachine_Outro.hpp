#pragma once
// PracticeMachine_Outro: the won or lost ending of the practice bout. The bout binds the fighter to
// the tracks beginning "Player" and the robot to those beginning "Robot" (the cut-scenes' binding)
// on the template; the copy plays the bound sequence and goes after 5 s.
//
// Its sound follows the stored switch read straight from the store, where a missing key means off,
// as every cut-scene's does; the bout's own sounds follow the game's sound switch.
#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class SoundPlayer;
}

namespace game {

class PracticeMachine_Outro : public engine::ComponentOf<PracticeMachine_Outro, CutsceneListenerBase> {
public:
    static constexpr float kLifetime = 5.f;

    engine::Handle<engine::SoundPlayer> audioSource;

    // Only its own audio source: the copy may sit beside other sounding things.
    void onWake() override;
    void onFirstFrame() override;

    void remapHandles(engine::HandleRemap& remap) override;
};

} // namespace game
