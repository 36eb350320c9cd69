#pragma once
// interstitalad: the "Loading Ad" screen that asks for an interstitial a few seconds after it
// opens, then closes itself. The wait is real time, so it runs while the game stands still.
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

namespace game {

class interstitalad : public engine::ComponentOf<interstitalad> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/Loadingad";

    float LifeTime = 3.f;

    void onWake() override;

private:
    engine::Routine showAfterLifeTime();
};

} // namespace game
