#pragma once
// The mini-games' templates: the cannon shooter, its projectiles and hit effect, the summary that
// ends a mini-game and the bonus-game offer.
namespace engine {
class Engine;
}

namespace game {

void registerMiniGamesTemplates(engine::Engine& engine);
// The platform jumper, its rings and finish platform.
void registerJumperTemplates(engine::Engine& engine);

} // namespace game
