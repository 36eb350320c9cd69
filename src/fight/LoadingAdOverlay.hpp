#pragma once
// LoadingAdOverlay: the loading overlay of the round dialog's advert break ("Menus/LoadingAd3"). It
// asks for an interstitial on its first frame and takes itself away once no full-screen ad is on
// screen any more: the ad has closed or failed, or none was shown (ads off, none ready, too soon
// after the last one). The round dialog switches the team when it is gone.
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

namespace game {

class LoadingAdOverlay : public engine::ComponentOf<LoadingAdOverlay> {
public:
    static constexpr const char* kTemplatePath = "Menus/LoadingAd3";

    void onWake() override;

private:
    engine::Routine showAndWait();
};

} // namespace game
