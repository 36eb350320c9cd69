#pragma once
// InAppLoadingMenu: the overlay shown while the store works on a purchase. The purchaser closes it
// when the store answers; it also closes itself after a time-out, so a store that never answers
// cannot lock the player out of the game.
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

namespace game {

class InAppLoadingMenu : public engine::ComponentOf<InAppLoadingMenu> {
public:
    static constexpr const char* kTemplatePath = "InAppLoadingMenu";

    float TimeOut = 30.f;  // real seconds

    void destroyMe();

    void onWake() override;
    static void declareOperations(engine::Operations<InAppLoadingMenu>& ops);

private:
    engine::Routine closeAfterTimeOut();
};

} // namespace game
