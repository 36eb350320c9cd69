#pragma once
// Renderer: draws its object's mesh with a material. A copy of the object shares the material, as
// every instance of a model does until code gives it another. Among renderers in the same place the
// higher sorting order draws on top.
#include <memory>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Material.hpp"

namespace engine {

class Renderer : public ComponentOf<Renderer> {
public:
    std::shared_ptr<Material> material;
    int sortingOrder = 0;

    std::string describe() const override {
        const std::string order = sortingOrder != 0 ? " order " + std::to_string(sortingOrder) : "";
        if (!material) return "material none" + order;
        return "material " + material->name + (material->mainTexture.empty() ? "" : " (" + material->mainTexture + ")") + order;
    }
};

} // namespace engine
