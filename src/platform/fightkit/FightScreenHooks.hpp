#pragma once
// Where the game changes the framework's screens: the fight camera's start, the canvas-scaler
// switch, the options screen's exit, the levels screen's way back and the selection screen's
// choose and hover rules.
namespace fightkit {

class FightCamera;
class FightOptionsScreen;
class FighterSelectScreen;
class LevelsScreen;

class FightScreenHooks {
public:
    virtual ~FightScreenHooks() = default;

    // After the camera found the fighters and reset itself, before it measures their distance.
    virtual void fightCameraStart(FightCamera& camera);
    // Default: switch the canvas scaler of the object tagged "Canvas".
    virtual void canvasScaler(bool enabled);
    // Default: the main-menu screen, then the options screen closes.
    virtual void optionsScreenExit(FightOptionsScreen& screen);
    // Default: the main-menu screen, then the levels screen closes.
    virtual void levelsScreenBack(LevelsScreen& screen);
    // A choice by index: default, for whichever player is still open (player 2 not in story mode).
    virtual void chooseCharacter(FighterSelectScreen& screen, int index);
    // A choice at the hover positions: default, for whichever player is still open.
    virtual void chooseHovered(FighterSelectScreen& screen);
    // A hover: default, that player's cursor to the index when it is within that player's list.
    virtual void hoverCharacter(FighterSelectScreen& screen, int player, int index);
};

} // namespace fightkit
