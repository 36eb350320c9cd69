#pragma once
// Renderer: draws its object's mesh with a material. A copy of the object shares the material, as
// every instance of a model does until code gives it another. Among renderers in the same place the
// higher sorting order draws on top. Further materials draw over the first, in order (a blur over a
// locked item); the layer says which cameras see it.
//
// The material list counts the first material as 0 and the further ones after it, so a model with a
// crack overlay has it at 1. The bounds centre is the object's world position unless the mesh sits
// off its origin (`boundsOffset`, in the object's own axes).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {

class Renderer : public ComponentOf<Renderer> {
public:
    std::shared_ptr<Material> material;
    std::vector<std::shared_ptr<Material>> overMaterials;
    int sortingOrder = 0;
    int layer = 0;
    Vec3 boundsOffset{};

    std::size_t materialCount() const { return 1 + overMaterials.size(); }
    // The material at `index` of the list; null past its end.
    std::shared_ptr<Material> materialAt(std::size_t index) const {
        if (index == 0) return material;
        return index <= overMaterials.size() ? overMaterials[index - 1] : nullptr;
    }
    Vec3 boundsCentre() const {
        const Object& o = object();
        const Vec3 s = o.lossyScale();
        return o.position() + o.rotation().rotate({boundsOffset.x * s.x, boundsOffset.y * s.y, boundsOffset.z * s.z});
    }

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
