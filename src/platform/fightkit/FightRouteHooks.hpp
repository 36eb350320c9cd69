#pragma once
// Where the game changes the ways out of a match: the main-menu, after-battle and next-battle
// routes, and the options of the after-battle screen. The defaults are the framework's own.
namespace fightkit {

class AfterBattleScreen;

class FightRouteHooks {
public:
    virtual ~FightRouteHooks() = default;

    // After the show operation's fade. Default: end the match, hide the current screen and show
    // the configured main-menu screen (an error line when none is configured).
    virtual void mainMenuRoute(float fadeTime);
    // Default: hide the current screen and show the configured after-battle screen, or take the
    // main-menu route when none is configured.
    virtual void afterBattleRoute(float fadeTime);
    // Default: end the match, hide the current screen and show the fighter selection again.
    virtual void nextBattleRoute(float fadeTime);
    // An option chosen on the after-battle screen. Default: 0 the same fight again, 1 fighter
    // selection, 2 stage selection, 3 main menu, 4 next battle; any other does nothing.
    virtual void afterBattleOption(AfterBattleScreen& screen, int option);
};

} // namespace fightkit
