#pragma once
// DestroySelf: removes its object as soon as it starts (scene objects that only matter in the editor).
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class DestroySelf : public engine::ComponentOf<DestroySelf> {
public:
    void onFirstFrame() override { object().destroy(); }
};

} // namespace game
