#pragma once
// PlatformController: one ring of the tower. Smashing it takes it off the tower (so it scores once
// however often it is touched), sends its parts flying and removes it 2 s later.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class MyPlayer;
class PlatformPartController;

class PlatformController : public engine::ComponentOf<PlatformController> {
public:
    static constexpr float kRemoveAfter = 2.f;

    std::vector<engine::Handle<PlatformPartController>> _platforms;

    // Smashed by `ball`, which counts it when it still hung on the tower.
    void BreakAllPlatforms(MyPlayer& ball);
    bool onTower() const;

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
};

} // namespace game
