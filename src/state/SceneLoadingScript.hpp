#pragma once
// SceneLoadingScript: loads the next scene of the build list in the background and fills a progress
// bar while it loads. Bound to an event in a scene; nothing in the code calls it.
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/ui/Slider.hpp"

namespace game {

class SceneLoadingScript : public engine::ComponentOf<SceneLoadingScript> {
public:
    engine::Handle<engine::Slider> sliderBar;

    void LoadScene();
    engine::Routine LoadNewScene();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<SceneLoadingScript>& ops);
};

} // namespace game
