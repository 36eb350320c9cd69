#pragma once
// Small lookups the battle screen and its HUD share: objects found by tag, the children of the
// control pad's button group switched by index, touch input switched on an object, and the
// onboarding stage. A step whose object is missing, or an index outside the group, is logged under
// the operation and skipped, so a layout without some button never stops a fight.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class Component;
}
namespace fightkit {
struct FighterState;
}

namespace game::hud {

inline constexpr const char* kControlPadTag = "GameController";
inline constexpr const char* kButtonGroupTag = "6Button";
inline constexpr const char* kPauseButtonTag = "PauseBtn";

engine::Handle<engine::Object> tagged(std::string_view tag);

// Shows or hides child `index` of the object tagged "6Button".
void setButtonGroupChild(int index, bool on, std::string_view operation);

// Shows or hides an object; an absent one is skipped quietly (many HUD parts are optional).
void setShown(const engine::Handle<engine::Object>& object, bool on);

// The object of a widget component, or an empty handle.
engine::Handle<engine::Object> objectOf(const engine::Handle<engine::Component>& component);
// The parent object of a widget component (its panel), or an empty handle.
engine::Handle<engine::Object> panelOf(const engine::Handle<engine::Component>& component);

// Switches the touch input of a control-pad button on or off.
void setTouchInput(const engine::Handle<engine::Object>& button, bool on);
// Switches the input component of the control pad (or its button group) on or off.
void setPadInput(const engine::Handle<engine::Object>& pad, bool on);
// The opacity of the canvas group on the first child of the pad.
void setFirstChildOpacity(const engine::Handle<engine::Object>& pad, float alpha);

// Opens the template when the game has it. Screens of later work stand absent: then the log says
// what goes on in the screen's place, and the caller does that.
bool openIfPresent(std::string_view path, std::string_view operation, std::string_view instead);

// Whether the fight is a knockout match of one of these missions.
bool knockoutMission(std::initializer_list<int> missions);

// The stored onboarding stage ("FirstPlay").
int firstPlay();

// That player's state in the running fight, or null without one. Fight events arrive inside a
// step, before the controllers' and definitions' copies are refreshed, so reads at an event go here.
const fightkit::FighterState* liveFighter(int player);

} // namespace game::hud
