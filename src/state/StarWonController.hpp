#pragma once
// StarWonController: pops in the stars won, one every `delay` seconds, from hidden.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class StarWonController : public engine::ComponentOf<StarWonController> {
public:
    std::vector<engine::Handle<engine::Object>> starFX;  // the three stars
    int starsToSpawn = 0;
    float delay = 0.f;
    int currentStar = 0;
    float currentDelay = 0.f;
    bool isEnd = false;

    void onFirstFrame() override;
    void onFrame() override;
    // Hides the stars and counts them in again.
    void reset();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<StarWonController>& ops);

private:
    void finish();
};

} // namespace game
