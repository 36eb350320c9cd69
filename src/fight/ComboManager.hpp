#pragma once
// ComboManager: the player's side of a team fight on the battle HUD. It offers the combo button
// when player 1's gauge is full and takes it back when the gauge is spent, counts the tag
// avatar's cool-down cover down, and applies the values a tag switch carried over when the
// restarted HUD comes up. Each match start makes a new one; Share names the newest.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {
class Image;
class Slider;
class Text;
}

namespace game {

class RoundEndListener;

class ComboManager : public engine::ComponentOf<ComboManager> {
public:
    // The number of combo buttons of the HUD: one per combo card id.
    static constexpr int kComboSlots = 9;
    // The button group's child that holds the combo buttons.
    static constexpr int kComboSlotChild = 8;

    // The touch pad (or the run state's pad), set by INIT.
    static inline engine::Handle<engine::Object> ControlPadInputButtons{};
    engine::Handle<engine::Slider> ComboSlider;
    engine::Handle<engine::Slider> WaitingPlayerPower;
    engine::Handle<engine::Slider> CoverAvatar;
    bool SliderCheck = false;
    bool comboPriority = true;
    bool ButtonCheck = false;
    int randomenumber = 0;
    static inline engine::Handle<ComboManager> Share{};
    float CurrentGauge = 0.f;
    engine::Handle<engine::Object> Player2;
    engine::Handle<engine::Image> PlayerAvatar;
    engine::Handle<engine::Image> SwitchPlayerAvatarGlow;
    engine::Handle<engine::Image> WaitingPlayerHide;
    engine::Handle<engine::Image> BaseImage;
    // The object tagged "ComboButton", whose children are the combo buttons.
    static inline engine::Handle<engine::Object> ControlPadButtons{};
    engine::Handle<engine::Object> fpsText;
    std::vector<engine::Handle<engine::Object>> ComboButtons = std::vector<engine::Handle<engine::Object>>(kComboSlots);
    engine::Handle<engine::Object> commentoryObj;
    engine::Handle<engine::Text> levelno;
    bool isHealthZero = false;
    int comboindex = 0;
    // The knock-down scene's template, which the player's last knock-down copies.
    engine::Handle<RoundEndListener> roundEnd;
    engine::Handle<engine::Object> ply1;
    engine::Handle<engine::Object> ply2;
    engine::Handle<engine::Object> tagAvatar;
    engine::Handle<engine::Object> gameButtonCombo;

    void onWake() override;
    void onFirstFrame() override;

    engine::Routine INIT();
    void Combo();
    void DisableCombo();
    void switchPlayer();
    void Health();
    void TagButtonClick();
    void RadialAvatarImage();
    void EnablePlayerAvatar();
    void AssignPlayer();
    // Hides one combo button; -1 (no card) or an index without a button hides nothing.
    void hideButton(int index, const char* operation) { showComboButton(index, false, operation); }

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<ComboManager>& ops);

    // The cover lies over the tag avatar: while it shows, the avatar's button takes no press.
    void showCover(bool on);

private:
    void showComboButton(int index, bool on, const char* operation);
    // What a switch needs, or why it cannot go; nothing is changed by asking.
    const char* switchBlocker() const;
    void setComboSprites(int card);
    // A random combo of the partner's: 0 .. n-2 for its n combos, 0 when it has one or none.
    int partnerComboDraw();
};

} // namespace game
