#pragma once
// TextureSwitcher: flips the crowd's shared material through its textures, one every
// DelayInSwitch seconds, for a cheap moving crowd. Only one switching runs at a time: starting one
// stops the one before, so StopCrowd always stops the crowd.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Routine.hpp"

namespace game {

class TextureSwitcher : public engine::ComponentOf<TextureSwitcher> {
public:
    std::shared_ptr<engine::Material> CrowdMat;
    std::vector<std::string> crowd;  // texture names
    float DelayInSwitch = 0.5f;
    int index = 0;
    engine::HeldRoutine TexChange;  // the running switching

    void onEnabled() override;
    void onFirstFrame() override;
    void StartCrowd();
    void StopCrowd();

    engine::Routine SwitchTextures();

    static void declareOperations(engine::Operations<TextureSwitcher>& ops);
};

} // namespace game
