#include "platform/engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/UiText.hpp"

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

std::string Image::describe() const {
    std::string out = sprite.empty() ? std::string() : "sprite=" + sprite;
    if (fillMethod != Fill::Simple) out += (out.empty() ? "" : " ") + std::string("fill=") + ui_text::number(fillAmount_);
    return out;
}

} // namespace engine
