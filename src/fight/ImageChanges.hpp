#pragma once
// ImageChanges: the referee's two-frame animation, one frame every half second while the referee
// stands over a fight; the partner's avatar glows while it does.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Image;
}

namespace game {

class ImageChanges : public engine::ComponentOf<ImageChanges> {
public:
    static constexpr float kFrameSeconds = 0.5f;

    engine::Handle<engine::Image> Rafree;
    std::vector<std::string> Empire;  // sprites; the first two are the frames
    int i = 0;                        // the next frame

    void onFirstFrame() override;
    void EmpireChange();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<ImageChanges>& ops);
};

} // namespace game
