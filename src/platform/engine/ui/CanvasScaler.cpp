#include "platform/engine/ui/CanvasScaler.hpp"

#include <cmath>

namespace engine {

float CanvasScaler::scaleFor(Vec2 screen) const {
    if (!isActiveAndEnabled() || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    // Blend in log space, so matching half way between a wide and a tall screen stays symmetric.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

std::string CanvasScaler::describe() const { return enabled() ? "scaler=on" : "scaler=off"; }

} // namespace engine
