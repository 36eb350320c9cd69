#pragma once
// DefaultCharacterSelectionScreen: the game's character screen. One copy lives on the bridge's
// template copy and is never shown as a screen of its own: the bridge's set-up makes it choose
// player 1 (always the current fighter) and player 2, and every choice or hover puts the fighter's
// model on the menu stands: the player's fighter on the left, tagged "Player1", the opponent on the
// right under this screen. The full-screen mode, which the game never shows, is kept small: it
// shows the portraits and hovers the default entries, without cursor navigation.
#include <string>
#include <vector>

#include "platform/engine/Animator.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FighterSelectScreen.hpp"

namespace game {

class DefaultCharacterSelectionScreen
    : public engine::ComponentOf<DefaultCharacterSelectionScreen, fightkit::FighterSelectScreen> {
public:
    enum class DisplayMode { CharacterPortrait = 0, CharacterModel = 1 };

    engine::SoundClip moveCursorSound;
    engine::SoundClip onLoadSound;
    engine::SoundClip music;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    engine::Handle<engine::Text> namePlayer1;
    engine::Handle<engine::Text> namePlayer2;
    DisplayMode displayMode = DisplayMode::CharacterPortrait;
    engine::Handle<engine::Image> portraitPlayer1;
    engine::Handle<engine::Image> portraitPlayer2;
    engine::Handle<engine::Object> background3dPrefab;
    std::vector<engine::Handle<engine::Image>> characters;  // portrait buttons of player 1's list
    std::vector<engine::Handle<engine::Image>> opponnents;  // portrait buttons of player 2's list
    engine::Handle<engine::Animator> hudPlayer1;
    engine::Handle<engine::Animator> hudPlayer2;
    engine::Handle<engine::Animator> hudBothPlayers;
    std::string noCharacterSprite;
    int defaultCharacterPlayer1 = 0;
    int defaultCharacterPlayer2 = 999;  // clamped to the last entry
    std::vector<engine::Handle<engine::Button>> characterButtonsWhiteList;
    engine::Handle<engine::Object> background;
    engine::Handle<engine::Object> modelPlayer1;
    engine::Handle<engine::Object> modelPlayer2;

    void onWake() override;
    // Once per copy: the last fight's choice goes, the versus lists come in.
    void onFirstFrame() override;
    // Whether this copy's start ran: before it, its lists are empty and a choice made on it is
    // undone by the start.
    bool started() const { return started_; }

    void OnShow() override;
    void OnHide() override;
    void OnCharacterSelectionAllowed(int index, int player) override;
    void SetHoverIndex(int player, int index) override;
    virtual void UpdateHud();
    // A cursor move of one player to an entry; the move sound plays when the hover changed.
    void MoveCursor(int player, int index);

    void remapHandles(engine::HandleRemap& remap) override;
    std::string describe() const override;

private:
    int hoverLimit(int player) const;  // the last entry hovering may reach, or -1
    void showOpponent(int index);
    void showPlayer();
    void moveMarkers();
    void rebuildPortraitButtons();

    bool started_ = false;
};

} // namespace game
