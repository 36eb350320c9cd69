#pragma once
// InappReviewManager: asks the store for its own rating sheet. It sits on the ad controller's
// object; the controller's rate prompt starts it.
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

namespace game {

class InappReviewManager : public engine::ComponentOf<InappReviewManager> {
public:
    static void declareOperations(engine::Operations<InappReviewManager>& ops);

    // Starts the review routine; the outcome is never known to the game.
    void showRateMenu();

private:
    engine::Routine reviewRoutine();
};

} // namespace game
