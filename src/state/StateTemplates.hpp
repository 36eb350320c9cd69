#pragma once
// The state layer's templates: the four loading screens between menus.
namespace engine {
class Engine;
}

namespace game {

void registerStateTemplates(engine::Engine& engine);

} // namespace game
