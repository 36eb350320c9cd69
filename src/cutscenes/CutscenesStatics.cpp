/*
 * Gathers the cut-scenes' static variables in one table and puts them back to their start values
 * on request.
 */
#include "cutscenes/CutscenesStatics.hpp"

#include "cutscenes/BossIntro3.hpp"
#include "cutscenes/CutSceneCamera.hpp"
#include "cutscenes/CutSceneListener.hpp"
#include "cutscenes/OutroCutscene.hpp"
#include "cutscenes/OutroStartListener.hpp"
#include "cutscenes/Outro_Button.hpp"
#include "cutscenes/TeamIntroListener.hpp"
#include "cutscenes/WarmUpPlayersMenuListener.hpp"
#include "state/StartValues.hpp"

namespace game {

namespace {

// A static left out of this table would keep its last value through a reset, so a new one must be
// added.
const StartValues kStart{
    CutSceneListener::Share,
    WarmUpPlayersMenuListener::Share,
    BossIntro3::Share,
    OutroCutscene::Share,
    TeamIntroListener::Share,
    CutSceneCamera::cameraState,
    OutroStartListener::Share,
    Outro_Button::Share,
};

} // namespace

void resetCutscenesStatics() { kStart.restore(); }

} // namespace game
