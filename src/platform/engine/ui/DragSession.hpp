#pragma once
// DragSession: the one drag in progress of the engine. It records, when a drag begins, the dragged
// item, its source cell and an icon that follows the touch; a drag starts only with a single touch
// on the screen. It also keeps a short list of cells that earlier drops came from, for games that
// send an item back where it was.
#include <vector>

#include "platform/engine/EngineSystem.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/engine/ui/DropCell.hpp"

namespace engine {

class Object;

class DragSession : public EngineSystem {
public:
    static constexpr int kPreviousCells = 3;

    explicit DragSession(Engine& engine);

    // Begins dragging `item`; false (nothing recorded) when it is disabled, inactive or more than
    // one touch is down.
    bool begin(DragItem& item, int touches = 1);
    // Releases the drag over `cell`, then ends it.
    void dropOn(DropCell& cell);
    // Ends the drag: the icon goes and the record is cleared.
    void end();

    Handle<Object> icon() const { return icon_.lock(); }
    Handle<DragItem> item() const { return item_.lock(); }
    Handle<DropCell> sourceCell() const { return source_.lock(); }
    // Entry i; none when out of range or never recorded.
    Handle<DropCell> previousCell(int index) const;
    void recordPrevious(int index, const Handle<DropCell>& cell);
    // The kit's end-of-drag notification; a cell starts it from its drop rule.
    void notifyDropEnded(DropCell& cell);

    Event<DropRequest&> ended{"DragSession.ended"};

private:
    WeakHandle<Object> icon_{};
    WeakHandle<DragItem> item_{};
    WeakHandle<DropCell> source_{};
    std::vector<WeakHandle<DropCell>> previous_;
};

} // namespace engine
