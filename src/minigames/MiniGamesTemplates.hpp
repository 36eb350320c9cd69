#pragma once
// The mini-games' templates: the cannon shooter, its projectiles and hit effect, the summary that
// ends a mini-game and the bonus-game offer.
namespace engine {
class Engine;
}

namespace game {

void registerMiniGamesTemplates(engine::Engine& engine);
void registerPracticeTemplates(engine::Engine& engine);

// The meter game's objects, and its scene "MiniGame2" for the build list.
void registerMeterGameTemplates(engine::Engine& engine);
void buildMeterGameScene(engine::Engine& engine);
// The platform jumper, its rings and finish platform.
void registerJumperTemplates(engine::Engine& engine);

} // namespace game
