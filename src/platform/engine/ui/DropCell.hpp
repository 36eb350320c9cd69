#pragma once
// DropCell: a place that holds at most one DragItem (a direct child) and takes drops. Swap cells
// trade items with the source cell, drag-only cells never take one, drop-only cells take one while
// empty. A game changes what a drop does by overriding onDrop; `dropRequested` lets listeners
// withdraw a drop before it happens.
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {

class DragItem;
class DragSession;
class DropCell;

struct DropRequest {
    enum class Trigger { DropRequest, DropEnded };
    Trigger trigger = Trigger::DropRequest;
    WeakHandle<DropCell> source{};
    WeakHandle<DropCell> destination{};
    WeakHandle<DragItem> item{};
    bool permission = true;
};

class DropCell : public ComponentOf<DropCell> {
public:
    enum class Kind { Swap, DragOnly, DropOnly };

    Kind kind = Kind::Swap;
    // The cell's own image shows these while empty and while holding an item.
    Color emptyColor = Color::white();
    Color filledColor = Color::white();
    // Raised before a drop that listeners may refuse by clearing `permission`.
    Event<DropRequest&> dropRequested{"DropCell.dropRequested"};

    // The enabled item among the direct children, or none.
    Handle<DragItem> heldItem() const;
    // Puts the item under this cell at its origin.
    void placeItem(DragItem& item);
    // Trades held items with `other` (either may be empty).
    void swapItems(DropCell& other);
    // Redraws the background for what the cell holds now.
    void refresh();

    // The released drag is over this cell. The kit's own rule; a game may replace it.
    virtual void onDrop(DragSession& session);

protected:
    // True when the drop is a real one onto another cell; otherwise only the refresh runs.
    static bool realDropOnto(const DragSession& session, const DropCell& cell);
};

} // namespace engine
