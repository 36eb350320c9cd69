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
// The scenes between the endless run's fights, at its end and after a won boss level.
void registerArcadeScenesTemplates(engine::Engine& engine);

} // namespace game
