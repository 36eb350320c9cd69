#pragma once
// SliderScript: a needle that sweeps back and forth over a bar of multiplier zones (2x 3x 4x 3x
// 2x) and shows the coins of the zone it is in (multiplier x 100); the stop button freezes it and
// the zone it stopped in is the chosen multiplier.
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vec2.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class SliderScript : public engine::ComponentOf<SliderScript> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/MultiplierNeedle";

    engine::Handle<engine::Object> sliderTip;  // moved in its parent's local space
    engine::Handle<engine::Text> rewardedCoins;
    engine::Handle<engine::Button> ClaimButton;
    int multiplier = 0;  // 0 until the needle first enters a zone
    engine::Vec2 OriginPoint{};
    engine::Vec2 DestinationPoint{};
    float Speed = 20.f;  // distance per second of scaled time; 0 is stopped
    float timeElapsed = 0.f;  // distance travelled in the current sweep

    void ButtonClicked();
    engine::Routine SliderSequence();

    void onFirstFrame() override;
    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<SliderScript>& ops);

private:
    int zone_ = -1;  // index of the zone seen last, for its log line
};

} // namespace game
