#include "cutscenes/CutscenesStatics.hpp"

#include "cutscenes/BossIntro3.hpp"
#include "cutscenes/CutSceneCamera.hpp"
#include "cutscenes/CutSceneListener.hpp"
#include "cutscenes/TeamIntroListener.hpp"
#include "cutscenes/WarmUpPlayersMenuListener.hpp"
#include "state/StartValues.hpp"

namespace game {

namespace {

const StartValues kStart{
    CutSceneListener::Share,
    WarmUpPlayersMenuListener::Share,
    BossIntro3::Share,
    TeamIntroListener::Share,
    CutSceneCamera::cameraState,
};

} // namespace

void resetCutscenesStatics() { kStart.restore(); }

} // namespace game
