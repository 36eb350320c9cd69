#pragma once
// PinUpDialogListener: a plainer stand-up offer than the knock-down scene (nothing in the game
// opens it yet). It counts 4 to 1 over 5.4 s and then counts the player out; its continue button
// asks for the same paid stand-up with the fight frozen behind it. Whatever the ad does, the fight
// runs again afterwards.
#include "fight/StandUpRequest.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class Image;
class Text;
}

namespace game {

class PinUpDialogListener : public engine::ComponentOf<PinUpDialogListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/PinUpDialog";
    static constexpr float kFirstCount = 0.2f;
    static constexpr float kCountStep = 1.3f;
    static constexpr float kCrossDelay = 1.3f;
    static constexpr int kCountFrom = 5;

    engine::Handle<engine::Image> fillImage;
    int count = kCountFrom;
    engine::Handle<engine::Text> CounterText;
    engine::Handle<engine::Object> crossBtn;
    engine::Handle<engine::Object> continueBtn;
    static inline engine::Handle<PinUpDialogListener> Share{};

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    void Counting();
    void ShowCross();
    void StandUp();
    void Close();
    void GlobalClose();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<PinUpDialogListener>& ops);

private:
    StandUpRequest request_;
};

} // namespace game
