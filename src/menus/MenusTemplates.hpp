#pragma once
// The menus' templates: the shared header ("Prefabs/Header") and the coin its collect effect flies
// ("Prefabs/Coin").
namespace engine {
class Engine;
}

namespace game {

void registerMenusTemplates(engine::Engine& engine);

} // namespace game
