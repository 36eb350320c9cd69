#pragma once
// DragAndDropCell: the profile screen's drop cells. Cells "0", "1" and "2" swap the item they hold
// with the cell the last drop onto them came from, unless a listener withdraws the drop; the two
// empty avatar cells hand the card to the profile screen.
#include "platform/engine/ui/DropCell.hpp"

namespace game {

class DragAndDropCell : public engine::ComponentOf<DragAndDropCell, engine::DropCell> {
public:
    static constexpr const char* kFirstAvatar = "Player 1 Avatar";
    static constexpr const char* kSecondAvatar = "Player 2 Avatar";

    void onDrop(engine::DragSession& session) override;

private:
    void swapThroughPrevious(engine::DragSession& session);
    void handToProfile(engine::DragSession& session);
};

} // namespace game
