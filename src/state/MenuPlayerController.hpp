#pragma once
// MenuPlayerController: keeps the menu's fighter model out of sight while the versus screen or a
// fight is on, and in sight on every other menu.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class MenuPlayerController : public engine::ComponentOf<MenuPlayerController> {
public:
    engine::Handle<engine::Object> player;

    void onFrame() override;

    void remapHandles(engine::HandleRemap& remap) override;
};

} // namespace game
