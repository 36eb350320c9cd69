#pragma once
// NativeAndroidRateDialogListener: the game's own five-star dialog. The player picks stars first;
// only three or more go on to the store's review sheet. The game behind it stands still while it
// is open.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}

namespace game {

class NativeAndroidRateDialogListener : public engine::ComponentOf<NativeAndroidRateDialogListener> {
public:
    static constexpr const char* kTemplatePath = "PotraitNativeAndroidRateDialogMenu";
    // From this many stars the dialog sends the player on to the store.
    static constexpr int kStoreRating = 3;

    std::string passiveStar;  // sprite of a star not chosen
    std::string activeStar;   // sprite of a chosen star
    engine::Handle<engine::Text> title;
    std::vector<engine::Handle<engine::Image>> stars;  // in order, one to five
    engine::Handle<engine::Object> finalPanel;
    engine::Handle<engine::Button> rateButton;
    engine::Handle<engine::Button> exitButton;
    int index = 1;

    static void declareOperations(engine::Operations<NativeAndroidRateDialogListener>& ops);
    void remapHandles(engine::HandleRemap& remap) override;

    void onWake() override;
    // The tapped star's object: its name is its number.
    void starsClicked(engine::Handle<engine::Object> star);
    void rateInStoreClicked();
    void laterBtnClicked();
};

} // namespace game
