#pragma once
// BannerBackgroundSize: the backdrop behind the mediation banner, sized to the banner's 350 x 60
// density-independent units on the phone's screen.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class BannerBackgroundSize : public engine::ComponentOf<BannerBackgroundSize> {
public:
    static constexpr float kBannerWidthDp = 350.f;
    static constexpr float kBannerHeightDp = 60.f;

    static inline engine::Handle<BannerBackgroundSize> Share{};

    engine::Handle<engine::Object> backgroundImage;

    void remapHandles(engine::HandleRemap& remap) override;
    void onWake() override;
};

} // namespace game
