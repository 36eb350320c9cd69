#pragma once
// The tutorial's part of the battle HUD: its captions by the controls they teach, the tick of a
// step done, the lesson itself and the first-use logger of the controls.
namespace engine {
class Object;
}

namespace game {

// Builds the tutorial's layer under the HUD of `root` (made by buildBattleHud).
void buildTutorialHud(engine::Object& root);

} // namespace game
