#pragma once
// MenusListener: an empty component some objects still carry; its start and frame do nothing.
#include "platform/engine/Component.hpp"

namespace game {

class MenusListener : public engine::ComponentOf<MenusListener> {};

} // namespace game
