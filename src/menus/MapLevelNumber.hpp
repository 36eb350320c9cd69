#pragma once
// MapLevelNumber: the number label of a level node, read from the node's name ("Level7" shows 7).
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Renderer;
class Text;
} // namespace engine

namespace game {

class MapLevelNumber : public engine::ComponentOf<MapLevelNumber> {
public:
    static constexpr int kSortingOrder = 5;
    static constexpr int kFirstLevelOrder = 11;  // level 1's label stays over the tutorial's pictures

    // The frontier as the labels found it last.
    static inline int currentLevelNum = 0;

    engine::Handle<engine::Text> label;
    engine::Handle<engine::Renderer> labelRenderer;

    void onFirstFrame() override;

    void remapHandles(engine::HandleRemap& r) override;
};

} // namespace game
