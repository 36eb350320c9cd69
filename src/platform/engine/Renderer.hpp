#pragma once
// Renderer: draws its object's mesh with a material. A copy of the object shares the material, as
// every instance of a model does until code gives it another.
#include <memory>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Material.hpp"

namespace engine {

class Renderer : public ComponentOf<Renderer> {
public:
    std::shared_ptr<Material> material;

    std::string describe() const override {
        if (!material) return "material none";
        return "material " + material->name + (material->mainTexture.empty() ? "" : " (" + material->mainTexture + ")");
    }
};

} // namespace engine
