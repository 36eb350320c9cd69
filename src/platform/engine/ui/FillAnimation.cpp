/*
 * Starts a bar's fill tween on the object's first frame, or logs a warning when there is no image.
 */
#include "platform/engine/ui/FillAnimation.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/engine/ui/Image.hpp"

namespace engine {

void FillAnimation::onFirstFrame() {
    auto image = object().get<Image>();
    if (!image) {
        Log::warning("FillAnimation on '" + object().name() + "': no image to fill");
        return;
    }
    // Set before the tween so the bar already shows `from` while the delay runs.
    image->setFillAmount(from);
    Tweens::current().fill(image, to, duration).delay(delay).ease(ease).unscaled(unscaled);
}

} // namespace engine
