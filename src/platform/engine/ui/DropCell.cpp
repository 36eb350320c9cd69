/*
 * Carries out the rule for a drag released over a cell. The session hands itself to onDrop, which
 * checks that the drop is real, moves items by changing their parent, and then recolours the
 * source and this cell. What a cell holds is not stored: heldItem reads it from the children each
 * time, so colours must be refreshed after the move.
 */
#include "platform/engine/ui/DropCell.hpp"

#include "platform/engine/Object.hpp"
#include "platform/engine/ui/DragItem.hpp"
#include "platform/engine/ui/DragSession.hpp"
#include "platform/engine/ui/Image.hpp"

namespace engine {

Handle<DragItem> DropCell::heldItem() const {
    for (const auto& c : object().children())
        if (auto item = c->get<DragItem>()) return item;
    return {};
}

void DropCell::placeItem(DragItem& item) {
    item.object().setParent(objectHandle());
    item.object().setLocalPosition({0, 0, 0});
}

void DropCell::swapItems(DropCell& other) {
    if (&other == this) return;
    // Both items are looked up before either moves; once mine sits under the other cell, a lookup
    // there could return it instead of theirs.
    const auto mine = heldItem();
    const auto theirs = other.heldItem();
    if (mine) other.placeItem(*mine);
    if (theirs) placeItem(*theirs);
}

void DropCell::refresh() {
    if (const auto background = object().get<Image>()) background->color = heldItem() ? filledColor : emptyColor;
}

bool DropCell::realDropOnto(const DragSession& session, const DropCell& cell) {
    const auto icon = session.icon();
    const auto item = session.item();
    // A drag without a source cell passes the last test, since null differs from the cell's
    // address.
    return icon && icon->activeSelf() && item && session.sourceCell().get() != &cell;
}

void DropCell::onDrop(DragSession& session) {
    if (!session.icon()) return;
    if (realDropOnto(session, *this)) {
        const auto item = session.item();
        const auto source = session.sourceCell();
        switch (kind) {
        case Kind::Swap:
            if (source) swapItems(*source);
            // Covers a drag without a source, where no swap ran. After a swap the item is normally
            // here already, and placing it again changes nothing.
            placeItem(*item);
            break;
        case Kind::DropOnly:
            // An occupied cell leaves the item where it was.
            if (!heldItem()) placeItem(*item);
            break;
        case Kind::DragOnly:
            break;
        }
        if (source) source->refresh();
    }
    refresh();
}

} // namespace engine
