#pragma once
// The menus' templates: the shared header ("Prefabs/Header"), the coin its collect effect flies
// ("Prefabs/Coin") and the main menu ("Menus/MainMenu").
namespace engine {
class Engine;
}

namespace game {

void registerMenusTemplates(engine::Engine& engine);

} // namespace game
