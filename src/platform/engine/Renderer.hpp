#pragma once
// Renderer: draws its object's mesh with a material. A copy of the object shares the material, as
// every instance of a model does until code gives it another. Among renderers in the same place the
// higher sorting order draws on top. Further materials draw over the first, in order (a blur over a
// locked item); the layer says which cameras see it.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Material.hpp"

namespace engine {

class Renderer : public ComponentOf<Renderer> {
public:
    std::shared_ptr<Material> material;
    std::vector<std::shared_ptr<Material>> overMaterials;
    int sortingOrder = 0;
    int layer = 0;

    std::string describe() const override {
        std::string tail = sortingOrder != 0 ? " order " + std::to_string(sortingOrder) : "";
        for (const auto& over : overMaterials)
            if (over) tail += " over " + over->name;
        if (layer != 0) tail += " layer " + std::to_string(layer);
        if (!material) return "material none" + tail;
        return "material " + material->name + (material->mainTexture.empty() ? "" : " (" + material->mainTexture + ")") + tail;
    }
};

} // namespace engine
