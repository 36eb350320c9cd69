#pragma once
// The framework's character selection: each player's cursor, the lists they choose from and the
// choices written into the configuration. The choose and hover rules run through the screen hooks.
#include <vector>

#include "platform/engine/SoundClip.hpp"
#include "platform/fightkit/FightScreen.hpp"
#include "platform/fightkit/FighterDefinition.hpp"

namespace fightkit {

class FighterSelectScreen : public engine::ComponentOf<FighterSelectScreen, FightScreen> {
public:
    engine::SoundClip selectSound;
    engine::SoundClip cancelSound;
    int p1HoverIndex = 0;
    int p2HoverIndex = 0;
    bool closing = false;  // leaving: hovering and choosing do nothing
    std::vector<FighterDefinitionPtr> selectableCharacters;
    std::vector<FighterDefinitionPtr> selectableOpponents;

    // Lists by match mode, both choices cleared, player 1 at the first entry and player 2 at the last.
    void OnShow() override;

    virtual int GetHoverIndex(int player) const { return player == 2 ? p2HoverIndex : p1HoverIndex; }
    virtual void GoToPreviousScreen();
    // The choice itself: unless closing, the index within that player's list becomes the chosen
    // fighter; once both are chosen (or player 1 in story mode) the screen moves on.
    virtual void OnCharacterSelectionAllowed(int index, int player);
    virtual void SetHoverIndex(int player, int index);
    virtual void TrySelectCharacter(int index, int player);
    virtual int GetMaxCharacterIndex() const { return static_cast<int>(selectableCharacters.size()) - 1; }
    virtual int GetMaxOpponentIndex() const { return static_cast<int>(selectableOpponents.size()) - 1; }
    virtual void GoToNextScreen();

    // The entries of buttons and the game: choose by index, or at the hover positions.
    void TrySelectCharacter(int index);
    void TrySelectCharacter();

    static void declareOperations(engine::Operations<FighterSelectScreen>& ops);
};

} // namespace fightkit
