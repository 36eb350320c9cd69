#pragma once
// IndexTemplate: one episode card of the level list's index strip: the chapter label, the belt, a
// background, the lock of an episode not reached and the button that turns to its page.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class IndexTemplate : public engine::ComponentOf<IndexTemplate> {
public:
    engine::Handle<engine::Text> episodeNum;
    engine::Handle<engine::Image> Belt;
    engine::Handle<engine::Image> indexBG;
    engine::Handle<engine::Object> lockBase;
    engine::Handle<engine::Button> changePanel;

    void remapHandles(engine::HandleRemap& r) override {
        r(episodeNum);
        r(Belt);
        r(indexBG);
        r(lockBase);
        r(changePanel);
    }
};

} // namespace game
