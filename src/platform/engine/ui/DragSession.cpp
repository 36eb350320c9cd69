/*
 * Holds the state of the drag in progress as weak handles, so an item, cell or icon destroyed
 * meanwhile reads as none. A drag goes from begin through dropOn, where the cell's drop rule reads
 * this record, to end, which empties it. The list of previous cells is separate and outlives each
 * drag.
 */
#include "platform/engine/ui/DragSession.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/DragItem.hpp"

namespace engine {

DragSession::DragSession(Engine& engine) : EngineSystem(engine), previous_(kPreviousCells) {}

bool DragSession::begin(DragItem& item, int touches) {
    if (touches != 1 || !item.isActiveAndEnabled()) return false;
    // Clears a drag still running, so its icon does not stay behind. The refusals above come
    // first, so a refused begin leaves the running drag untouched.
    end();
    item_ = item.selfAs<DragItem>();
    const auto parent = item.object().parent();
    // An item whose parent is missing or is no DropCell is still dragged, with no source cell.
    source_ = parent ? parent->get<DropCell>() : Handle<DropCell>();
    icon_ = engine().createObject("DragIcon");
    return true;
}

void DragSession::dropOn(DropCell& cell) {
    // A switched-off cell takes no drop.
    if (cell.isActiveAndEnabled()) cell.onDrop(*this);
    // Must follow onDrop, whose rule still needs the icon, item and source. It runs for a
    // switched-off cell too, so the drag ends either way.
    end();
}

void DragSession::end() {
    if (const auto icon = icon_.lock()) icon->destroy();
    icon_ = {};
    item_ = {};
    source_ = {};
}

Handle<DropCell> DragSession::previousCell(int index) const {
    if (index < 0 || index >= static_cast<int>(previous_.size())) return {};
    return previous_[static_cast<std::size_t>(index)].lock();
}

void DragSession::recordPrevious(int index, const Handle<DropCell>& cell) {
    if (index < 0 || index >= static_cast<int>(previous_.size())) return;
    previous_[static_cast<std::size_t>(index)] = cell;
}

// Call it before end, which empties the source and item this request is built from.
void DragSession::notifyDropEnded(DropCell& cell) {
    DropRequest done{DropRequest::Trigger::DropEnded, source_, cell.selfAs<DropCell>(), item_, true};
    ended.raise(done);
}

} // namespace engine
