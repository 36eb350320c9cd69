/*
 * Combines the alpha groups on an object and its ancestors into one opacity and one yes or no for
 * interaction, both through the same upward walk.
 */
#include "platform/engine/ui/AlphaGroup.hpp"

#include "platform/engine/Object.hpp"
#include "platform/engine/ui/UiText.hpp"

namespace engine {

namespace {
// Walks the live groups from the object up, stopping after one that ignores its parents.
template <class F>
void forGroups(const Object& object, F&& visit) {
    for (const Object* o = &object; o; o = o->parent().get()) {
        for (auto& g : o->getAll<AlphaGroup>()) {
            // A disabled group neither counts nor stops the walk.
            if (!g->enabled()) continue;
            visit(*g);
            // Checked after the visit, so the stopping group itself still counts.
            if (g->ignoreParentGroups) return;
        }
    }
}
} // namespace

// Alphas 0.5 and 0.8 give 0.4; without groups it stays 1.
float AlphaGroup::effectiveAlpha(const Object& object) {
    float a = 1.f;
    forGroups(object, [&](const AlphaGroup& g) { a *= g.alpha; });
    return a;
}

bool AlphaGroup::allowsInteraction(const Object& object) {
    bool ok = true;
    forGroups(object, [&](const AlphaGroup& g) { ok = ok && g.interactable && g.blocksRaycasts; });
    return ok;
}

std::string AlphaGroup::describe() const {
    std::string out = "alpha=" + ui_text::number(alpha);
    if (!interactable) out += " group-interactable=false";
    return out;
}

} // namespace engine
