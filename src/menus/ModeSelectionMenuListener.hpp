#pragma once
// ModeSelectionMenuListener: the play screen where the player picks the map, the knockout ladder,
// the endless run or the simulated multiplayer search. Knockout, arcade and multiplayer stay locked
// until paid for through the shared alert's unlock offer, bought all at once, or opened by the belt
// purchase; multiplayer also opens by itself past episode 6.
//
// `share` keeps pointing at the last screen after it closes: the unlock offer and the reward hub
// hide its locks through it, and test it before use.
//
// A mode whose next screen is not there yet keeps this screen (and logs): the player is never left
// on an empty screen.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FighterDefinition.hpp"

namespace game {

class ModeSelectionMenuListener : public engine::ComponentOf<ModeSelectionMenuListener> {
public:
    static constexpr const char* kTemplatePath = "Menus/ModeSelectionMenu";
    static constexpr float kSearchSeconds = 5.f;
    static constexpr int kMultiplayerOpensAboveEpisode = 6;
    // The open screen; stays readable after it closes, so callers test it before use.
    static inline engine::Handle<ModeSelectionMenuListener> share{};
    // Set when a locked mode was tapped; the unlock offer clears it.
    static inline bool unlockMode = false;

    engine::Handle<engine::Object> multiPlayerPenalParent;  // the fake search's panel
    engine::Handle<engine::Object> mapModeBtton;            // carries an animator
    engine::Handle<engine::Object> tutorialPointer;
    engine::Handle<engine::Image> tutorialImage;
    std::vector<engine::Handle<engine::Object>> locks;  // 0 knockout, 1 arcade, 2 multiplayer
    engine::Handle<engine::Image> _cp_Icon;
    engine::Handle<engine::Image> versusimg;     // multiplayer
    engine::Handle<engine::Image> Challengeimg;  // knockout
    engine::Handle<engine::Image> arcadeimg;     // endless run
    engine::Handle<engine::Text> _cp_text;
    engine::Handle<engine::Text> highscore;
    engine::Handle<engine::Object> LevelsMenu;   // the level list the map button made
    fightkit::FighterDefinitionPtr opInfo;       // the endless run's first opponent
    engine::Handle<engine::Object> InAppBtn;
    engine::Handle<engine::Object> mapbtn;       // a second map button; nothing reads it
    engine::Handle<engine::Text> InAppPriceTxt;  // the purchase button's price
    engine::Handle<engine::Button> arcadeMode;
    engine::Handle<engine::Button> multiplayer;
    engine::Handle<engine::Button> knockout;

    // Whether the mode plays on a tap (else the unlock offer opens); the belt purchase opens all.
    static bool knockoutOpen();
    static bool arcadeOpen();
    static bool multiplayerOpen();

    void onWake() override;
    void onFirstFrame() override;

    // --- Buttons ---
    void OnMapMenuClick();
    void OnKnockoutModeClick();
    void OnArcadeModeClick();
    void MultiplayerMode();
    void CancelFight();
    void UnlockAllModes();
    void onSuccessPurchaseModes();
    void BackClick();
    void CrossPromoClick();
    void unlockalldummy() {}

    // --- Steps ---
    // Sets the endless run up and starts its first fight through the bridge.
    void ArcadeMode();
    // Closes the screen once the versus screen of the search is open.
    void ShowStaticAd();
    // The fake search: no network is asked.
    engine::Routine InternetCheck();
    // Asks the configured page; answers on the main thread.
    void checkInternetFile(std::function<void(bool)> action);

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<ModeSelectionMenuListener>& ops);

private:
    // The start steps, in order; each is guarded on its own so one failure skips only itself.
    void openMultiplayerPastEpisodeSix();
    void firstPlayHint();
    void showLocks();
    void fillHeaderName();
    void drawCrossPromotion();

    // The unlock offer for the mode whose flag `flag` is; `picture` is the alert's picture request.
    void offerUnlock(bool& flag, bool* picture);
    void placeLevelsMenu();
    // True when the screen's template is there; else logs under `who` and this screen stays.
    bool screenThere(std::string_view who, const char* path) const;
    void close();
};

} // namespace game
