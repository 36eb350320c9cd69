#pragma once
// HoldArea: a widget that acts while it is held down. Pressing it calls the press list; letting go,
// wherever the pointer has moved by then, calls the release list. A button acts only once the finger
// lifts, which is no use for a ball the player holds down to smash and lets go to bounce.
//
// A press does nothing, and says why, under the same conditions as a button's click. A release
// always follows a press that acted, so a screen switched off mid-hold still hears the let-go.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/ui/Button.hpp"

namespace engine {

class HoldArea : public ComponentOf<HoldArea> {
public:
    bool interactable = true;
    std::vector<ClickTarget> onPress{};
    std::vector<ClickTarget> onRelease{};

    ClickResult press();
    // Calls the release list when a press acted and has not been let go yet.
    void release();
    bool held() const { return held_; }

    void remapHandles(HandleRemap& remap) override;
    std::string describe() const override;

private:
    bool held_ = false;
};

} // namespace engine
