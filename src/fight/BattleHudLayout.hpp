#pragma once
// The battle HUD's layout on the 1920x1080 reference canvas (life bars, gauges, names, portraits,
// round marks, clock, alerts, banners, mission panel, the control pad with its button group and
// pause button) wired into a DefaultBattleGUI; registered by the fight layer's templates.
namespace engine {
class Object;
}

namespace game {

// Builds the HUD tree under `root`.
void buildBattleHud(engine::Object& root);

} // namespace game
