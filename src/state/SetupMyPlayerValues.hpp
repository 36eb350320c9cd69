#pragma once
// SetupMyPlayerValues: starts its object's animator half a second after it starts, once the model
// has settled where the scene put it.
#include "platform/engine/Component.hpp"

namespace game {

class SetupMyPlayerValues : public engine::ComponentOf<SetupMyPlayerValues> {
public:
    static constexpr float kAnimatorDelay = 0.5f;

    void onFirstFrame() override;
    void enableAnimator();

    static void declareOperations(engine::Operations<SetupMyPlayerValues>& ops);
};

} // namespace game
