/*
 * Moves the needle in a routine that runs once per frame: place the needle, find its zone, update
 * multiplier and coin text, wait for the end of the frame. At each end the two end points swap, so
 * the same code sweeps back. Stopping sets Speed to zero, which ends the loop and leaves
 * multiplier at its last value. The handles, end points and Speed must be set before the first
 * frame, as the routine is started only there.
 */
#include "monetisation/SliderScript.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Object.hpp"

namespace game {

namespace {

// Both bounds are excluded: on a bound the needle keeps the factor it came with.
struct Zone {
    float from, to;
    int multiplier;
    const char* name;
};

// Neighbouring zones share a bound. At exactly -180 neither matches, so a needle moving right
// still counts as 2x and one moving left as 3x.
constexpr std::array<Zone, 5> kZones{{
    {-289.f, -180.f, 2, "2x"},
    {-180.f, -63.f, 3, "3x"},
    {-63.f, 58.f, 4, "4x"},
    {58.f, 177.f, 3, "3x"},
    {177.f, 289.f, 2, "2x"},
}};

// Index into kZones, or -1.
int zoneIndexAt(float x) {
    for (std::size_t i = 0; i < kZones.size(); ++i)
        if (x > kZones[i].from && x < kZones[i].to) return static_cast<int>(i);
    return -1;
}

} // namespace

void SliderScript::onFirstFrame() { startRoutine("SliderSequence"); }

engine::Routine SliderScript::SliderSequence() {
    while (Speed != 0.f) {
        if (!sliderTip || !rewardedCoins) {
            engine::Log::error("SliderScript.SliderSequence: the needle or its coin text is missing");
            co_return;
        }
        const engine::Vec3 origin{OriginPoint.x, OriginPoint.y, 0.f};
        const engine::Vec3 destination{DestinationPoint.x, DestinationPoint.y, 0.f};
        // The third argument is a distance from the origin, despite the field's name: with origin
        // -289 and 109 travelled, the needle stands at -180.
        sliderTip->setLocalPosition(engine::math::moveTowards(origin, destination, timeElapsed));
        timeElapsed += Speed * engine().clock().deltaTime();

        const float x = sliderTip->localPosition().x;
        const int zone = zoneIndexAt(x);
        if (zone >= 0) {
            const Zone& z = kZones[static_cast<std::size_t>(zone)];
            if (zone != zone_) engine::Log::debug(z.name);
            multiplier = z.multiplier;
            zone_ = zone;
        }
        // moveTowards stops at the destination, so even a very long frame ends up here instead of
        // overshooting. The distance restarts at zero because it is measured from the new origin.
        if (std::abs(x - DestinationPoint.x) < 1.f) {
            std::swap(OriginPoint, DestinationPoint);
            timeElapsed = 0.f;
        }
        rewardedCoins->text = std::to_string(multiplier * 100);
        co_await engine::endOfFrame();
    }
}

void SliderScript::ButtonClicked() {
    // Comes first so that the loop ends even when the needle is missing. multiplier is not touched
    // here; it keeps what the last pass chose.
    Speed = 0.f;
    if (!sliderTip) return engine::Log::error("SliderScript.ButtonClicked: no needle");
    const int zone = zoneIndexAt(sliderTip->localPosition().x);
    if (zone >= 0) engine::Log::info(kZones[static_cast<std::size_t>(zone)].name);
}

void SliderScript::remapHandles(engine::HandleRemap& remap) {
    ComponentOf::remapHandles(remap);
    // A new handle field has to be added to this list as well.
    remap(sliderTip);
    remap(rewardedCoins);
    remap(ClaimButton);
}

void SliderScript::declareOperations(engine::Operations<SliderScript>& ops) {
    ops.add("ButtonClicked", &SliderScript::ButtonClicked);
    ops.add("SliderSequence", &SliderScript::SliderSequence);
}

} // namespace game
