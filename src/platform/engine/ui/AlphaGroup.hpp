#pragma once
// AlphaGroup: an opacity and an interactable switch over an object's whole subtree (the game's
// canvas groups). Nested groups multiply their alphas; any group that is not interactable makes
// every widget below it not interactable.
#include "platform/engine/Component.hpp"

namespace engine {

class Object;

class AlphaGroup : public ComponentOf<AlphaGroup> {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the walk upwards: groups above this one do not count.
    bool ignoreParentGroups = false;

    // Product of the alphas of the live groups from the object up.
    static float effectiveAlpha(const Object& object);
    // False when a live group at or above the object is not interactable or blocks no raycasts.
    static bool allowsInteraction(const Object& object);

    std::string describe() const override;
};

} // namespace engine
