#pragma once
// The roster's templates: the profile screen and its fighter-unlock dialog.
namespace engine {
class Engine;
}

namespace game {

void registerRosterTemplates(engine::Engine& engine);

} // namespace game
