#pragma once
// HeaderMenuListener: the strip above every menu: coins with the store's plus button, the player's
// editable name, the current fighter's avatar, the belt range and the five level markers of the
// current group of five map levels. It also holds the fight stages, one of which is switched on
// before each fight. Its first child holds the screens opened inside the header and the coin slot.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class HeaderMenuListener : public engine::ComponentOf<HeaderMenuListener> {
public:
    // Placed in the menu scene rather than opened over it as a screen.
    static constexpr const char* kTemplatePath = "Prefabs/Header";
    static inline engine::Handle<HeaderMenuListener> Share{};
    // Set once a current fighter outside the roster has been reported in this run.
    static inline bool reportedStrayFighter = false;

    engine::Handle<engine::Text> coinsLabel;
    engine::Handle<engine::Text> playerName;  // its parent carries the name input field
    engine::Handle<engine::Text> levelCounter;
    engine::Handle<engine::Image> PlayerAvatar;
    std::vector<engine::Handle<engine::Object>> stages;
    engine::Handle<engine::Object> plusBtn;
    engine::Handle<engine::Image> CoinsImage;
    engine::Handle<engine::Image> belt;
    std::vector<std::string> belts = std::vector<std::string>(9);
    int rand = 0;
    engine::Handle<engine::Object> startBelt;
    engine::Handle<engine::Object> endBelt;
    std::vector<std::string> BeltRenders;
    std::vector<engine::Handle<engine::Object>> locked, unlocked, current;
    int lvl = 0;

    void onWake() override;
    void onFirstFrame() override;
    void onEnabled() override;

    // Refreshes the coin label (with a bounce) and the names; never fails outward.
    void updateCoins();
    void CheckActivation();
    void ChangeBelt();
    void ChooseEnv();
    void ChangeAvatar();
    // End-edit handler of the name field (the object carrying the input field).
    void LockInput(engine::Handle<engine::Object> field);
    void OnGetCoins();

    // Finds the header the way callers do: the object tagged "Header", else Share.
    static engine::Handle<HeaderMenuListener> find();
    // Refreshes the header's coins if there is a header; callers need not check.
    static void refreshCoins();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<HeaderMenuListener>& ops);

private:
    void openTestingToolsIfTester();
    engine::Handle<engine::Object> nameFieldObject() const;
};

} // namespace game
