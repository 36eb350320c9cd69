#pragma once
// PopUpDialog: a short notice that takes itself away 1.6 s (scaled) after its first frame. Two
// templates carry it: the no-video notice, whose text is its own, and the purchase notice, whose
// text the caller sets through Share right after creating it.
#include "platform/engine/Component.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class PopUpDialog : public engine::ComponentOf<PopUpDialog> {
public:
    static constexpr const char* kNoVideoPath = "SubMenus/PopUpDialog";
    static constexpr const char* kPurchasePath = "SubMenus/PopUpAlert";
    static constexpr float kLifeTime = 1.6f;

    // The notice created last.
    static inline engine::Handle<PopUpDialog> Share{};

    engine::Handle<engine::Text> PopupText;

    // Creates the no-video notice at the scene's roots; logs and gives nothing without the template.
    static engine::Handle<PopUpDialog> ShowNoVideo(const char* who);
    // Creates the purchase notice with its text.
    static engine::Handle<PopUpDialog> ShowPurchaseNotice(const std::string& text);

    void onWake() override;
    void onFirstFrame() override;
    void remapHandles(engine::HandleRemap& remap) override;

private:
    static engine::Handle<PopUpDialog> create(const char* path, const std::string& who);
};

} // namespace game
