/*
 * Decides what a drop on a profile cell does. A cell that is not DropOnly keeps the base
 * behaviour; a DropOnly cell swaps when it already holds an item and otherwise passes the card to
 * UserProfileData, which does nothing unless the cell bears an avatar name. The session carries
 * the dragged item and the remembered previous cells between drops.
 */
#include "roster/DragAndDropCell.hpp"

#include "platform/engine/Object.hpp"
#include "platform/engine/ui/DragItem.hpp"
#include "platform/engine/ui/DragSession.hpp"
#include "platform/engine/ui/Image.hpp"
#include "roster/UserProfileData.hpp"

namespace game {

void DragAndDropCell::onDrop(engine::DragSession& session) {
    if (!session.icon()) return;
    if (realDropOnto(session, *this)) {
        if (kind != Kind::DropOnly) {
            DropCell::onDrop(session);
            return;
        }
        if (heldItem()) swapThroughPrevious(session);
        else handToProfile(session);
    }
    refresh();
}

void DragAndDropCell::swapThroughPrevious(engine::DragSession& session) {
    const auto item = session.item();
    const auto first = object().child(0);
    if (first) first->setActive(true);
    engine::DropRequest request{engine::DropRequest::Trigger::DropRequest, selfAs<engine::DropCell>(),
                                session.sourceCell(), heldItem(), true};
    dropRequested.raise(request);
    session.notifyDropEnded(*this);
    const int entry = object().name() == "0" ? 0 : object().name() == "1" ? 1 : object().name() == "2" ? 2 : -1;
    if (request.permission && entry >= 0) {
        // Swap before recording: after drops onto "1" from cell A and then B, the second swaps
        // with A and then remembers B. Recorded first, B would be swapped with itself as the
        // previous cell.
        if (const auto previous = session.previousCell(entry)) swapItems(*previous);
        session.recordPrevious(entry, session.sourceCell());
    }
    // The dropped item is the one the cell holds now.
    placeItem(*item);
    item->object().setSiblingIndex(0);
    // The swap may have moved or destroyed the old first child, so it is reordered only while
    // still under this cell.
    if (first && first->isAlive() && first->parent().get() == &object()) first->setSiblingIndex(1);
}

void DragAndDropCell::handToProfile(engine::DragSession& session) {
    const std::string& name = object().name();
    const int k = name == kFirstAvatar ? 1 : name == kSecondAvatar ? 2 : 0;
    const auto profile = UserProfileData::Share;
    if (k == 0 || !profile) return;
    const auto first = object().child(0);
    const auto picture = first ? first->get<engine::Image>() : engine::Handle<engine::Image>();
    const auto dragged = session.item()->objectHandle();
    if (!picture || picture->sprite.empty()) profile->OnDragNull(dragged, k);
    else profile->OnDragAndSwap(dragged, k);
}

} // namespace game
