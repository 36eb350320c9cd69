#pragma once
// The battle HUD's screen template: the layout a window draws on the 1920x1080 reference canvas
// (life bars, gauges, names, portraits, round marks, clock, alerts, banners, mission panel, the
// control pad with its button group and pause button) wired into a DefaultBattleGUI.
namespace engine {
class Engine;
class Object;
}

namespace game {

inline constexpr const char* kBattleGUIScreenPath = "SubMenus/BattleGUI";

// Builds the HUD tree under `root`.
void buildBattleHud(engine::Object& root);

// Registers the HUD under its path and names it as the framework's battle screen, unless the
// configuration already names one.
void registerBattleHudTemplates(engine::Engine& engine);

} // namespace game
