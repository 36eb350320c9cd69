#pragma once
// The mini-games' templates: the cannon shooter, its projectiles and hit effect, the summary that
// ends a mini-game and the bonus-game offer.
namespace engine {
class Engine;
}

namespace game {

void registerMiniGamesTemplates(engine::Engine& engine);
void registerPracticeTemplates(engine::Engine& engine);

} // namespace game
