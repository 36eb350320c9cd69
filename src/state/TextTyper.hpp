#pragma once
// TextTyper: types its message into its own label one letter at a time, then after a short
// random pause types it again. Each round starts on an empty label: appending to what the last
// round left would grow the line for ever.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class TextTyper : public engine::ComponentOf<TextTyper> {
public:
    static constexpr float kRoundPauseMin = 1.f;
    static constexpr float kRoundPauseMax = 2.f;

    float letterPause = 0.2f;
    std::string message;
    engine::Handle<engine::Text> textComp;
    // Kept from the scene; the typing plays no sound.
    engine::SoundClip typeSound1;
    engine::SoundClip typeSound2;
    int eindex = 0;
    int pindex = 0;
    int isEnemy = 2;

    void onEnabled() override;
    void onDisabled() override;

    engine::Routine TypeText();

    void remapHandles(engine::HandleRemap& remap) override;

private:
    engine::HeldRoutine typing_;
};

} // namespace game
