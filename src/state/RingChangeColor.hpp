#pragma once
// RingChangeColor: dresses the ring's shared material in one of its coloured textures when the
// scene starts. Entry 0 of the textures is the ring's plain look and is never drawn.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Material.hpp"

namespace game {

class RingChangeColor : public engine::ComponentOf<RingChangeColor> {
public:
    static constexpr int kFirstColour = 1;
    static constexpr int kLastColour = 4;

    std::shared_ptr<engine::Material> RingColor;
    std::vector<std::string> ColorMaterial;  // texture names

    void onFirstFrame() override;
};

} // namespace game
