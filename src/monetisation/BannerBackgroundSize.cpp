/*
 * Publishes itself through Share on waking and sizes the backdrop once, from the screen's density.
 */
#include "monetisation/BannerBackgroundSize.hpp"

#include "platform/engine/Device.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/RectBox.hpp"

namespace game {

void BannerBackgroundSize::remapHandles(engine::HandleRemap& remap) {
    ComponentOf::remapHandles(remap);
    remap(backgroundImage);
}

void BannerBackgroundSize::onWake() {
    // Set before the check below, so Share is valid even without an image.
    Share = selfAs<BannerBackgroundSize>();
    if (!backgroundImage) {
        engine::Log::warning("BannerBackgroundSize: no backgroundImage to size");
        return;
    }
    auto rect = backgroundImage->get<engine::RectBox>();
    if (!rect) rect = backgroundImage->add<engine::RectBox>();
    // One dp is one pixel at 160 dpi. At 320 dpi the factor is 2 and the box becomes 700 x 120.
    const float pixelsPerDp = engine::Device::current().dpi() / 160.f;
    rect->sizeDelta = {pixelsPerDp * kBannerWidthDp, pixelsPerDp * kBannerHeightDp};
}

} // namespace game
