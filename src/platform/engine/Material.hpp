#pragma once
// Material: how a surface looks, shared by every renderer that uses it. Changing a material changes
// every object drawn with it, which is what the crowd flip-book and the ring colours rely on.
#include <memory>
#include <string>

#include "platform/engine/Color.hpp"

namespace engine {

struct Material {
    std::string name;
    std::string mainTexture;  // texture name; empty for none
    Color color = Color::white();

    static std::shared_ptr<Material> make(std::string name, std::string mainTexture = {}) {
        auto m = std::make_shared<Material>();
        m->name = std::move(name);
        m->mainTexture = std::move(mainTexture);
        return m;
    }
};

} // namespace engine
