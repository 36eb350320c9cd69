#pragma once
// DragItem: makes its object draggable. A drag starts only while the item is enabled; the object
// sits under the cell (a DropCell) that holds it.
#include "platform/engine/Component.hpp"

namespace engine {

class DragItem : public ComponentOf<DragItem> {};

} // namespace engine
