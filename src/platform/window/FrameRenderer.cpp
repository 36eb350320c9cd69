/*
 * Paints one picture from back to front: bars over the whole output, backdrop over the canvas, the
 * running fight, then the UI.
 */
#include "platform/window/FrameRenderer.hpp"

#include "platform/engine/ui/Canvas.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace view {

namespace {
constexpr engine::Color kBars{0.f, 0.f, 0.f, 1.f};
constexpr engine::Color kBackdrop{0.09f, 0.09f, 0.12f, 1.f};
} // namespace

void FrameRenderer::render(const engine::Engine& engine, const UiFocus& focus, int outputWidth, int outputHeight) {
    const Letterbox screen = Letterbox::fit(outputWidth, outputHeight);
    const engine::Rect canvas{0.f, 0.f, engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y};
    painter_.setSpace(screen);
    painter_.clear(kBars);
    painter_.fillRect(canvas, kBackdrop);
    if (const fightkit::FightSimulation* fight = fightkit::FightFramework::currentFight()) {
        // Keeps what the fight draws beyond the canvas off the bars; lifted again before the UI.
        painter_.setClip(canvas);
        fight_.paint(painter_, *fight);
        painter_.setClip(std::nullopt);
    }
    ui_.paint(painter_, engine, screen, focus);
    // Must follow the last text, because it drops cached texts that this frame did not use.
    painter_.endFrame();
}

} // namespace view
