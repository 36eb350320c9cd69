#pragma once
// The cut-scenes' templates: the warm-up menu and scene ("SubMenus/WarmUpPlayersMenu",
// "WarmupCutscen"), the four-fighter warm-up ("SubMenus/FourFighterWarmup"), the boss intros
// ("SubMenus/BossCutscene", "SubMenus/BossCutscene2", "BossIntro3") and the models they load: the
// round girls, the episode belts and the effects.
namespace engine {
class Engine;
}

namespace game {

void registerCutscenesTemplates(engine::Engine& engine);
// The outro start, the ad-gated starter and the punch-bar finisher ("SubMenus/OutroStartCutscene",
// "SubMenus/OutroButton", "SubMenus/OutroPunchBar") with the punch-bar fighters' graphs.
void registerOutroTemplates(engine::Engine& engine);
// The timed-punch finisher ("SubMenus/OutroTimedPunch") and its fighters' graph.
void registerOutroTimedPunchTemplates(engine::Engine& engine);
// The scenes that open the game: "SubMenus/Starting_Cutscene_Combo" 1 to 3 and
// "SubMenus/GameStartCutscene".
void registerOpeningTemplates(engine::Engine& engine);
// Without the starting intros a returning player's start opens the main menu at once.
void forgetStartingIntros(engine::Engine& engine);
// The team intro ("SubMenus/TeamIntro") and its fighters' animation controller.
void registerTeamIntroTemplates(engine::Engine& engine);
// The scenes between the endless run's fights, at its end and after a won boss level.
void registerArcadeScenesTemplates(engine::Engine& engine);

} // namespace game
