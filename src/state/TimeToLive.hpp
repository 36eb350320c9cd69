#pragma once
// TimeToLive: removes its object LifeTime seconds of game time after it starts (effects, sparks).
#include "platform/engine/Component.hpp"

namespace game {

class TimeToLive : public engine::ComponentOf<TimeToLive> {
public:
    float LifeTime = 1.f;

    void onFirstFrame() override { callLater("DestroyGO", LifeTime); }
    void DestroyGO();

    static void declareOperations(engine::Operations<TimeToLive>& ops);
};

} // namespace game
