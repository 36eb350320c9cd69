/*
 * Builds a single tween on the first frame from the scene's values; later changes to the fields do
 * not reach it.
 */
#include "state/RotateSample.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Tweens.hpp"

namespace game {

void RotateSample::onFirstFrame() {
    auto tween = engine::Tweens::current().rotate(objectHandle(), {x, y, z}, TimeCompletion);
    tween.delay(Delay).ease(EaseType);
    // An unknown word is logged and, like "none", sets no loop.
    if (loopType == "loop") tween.loops(-1, engine::LoopType::Restart);
    else if (loopType == "pingPong") tween.loops(-1, engine::LoopType::Yoyo);
    else if (loopType != "none") engine::Log::warning("RotateSample: unknown loop type '" + loopType + "'; it turns once");
}

} // namespace game
