// The drag-and-drop kit's own rule: when a drag may start, and what swap, drop-only and drag-only
// cells do with a released item.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/DragItem.hpp"
#include "platform/engine/ui/DragSession.hpp"
#include "platform/engine/ui/DropCell.hpp"
#include "support/TestEngine.hpp"

namespace {

using engine::DropCell;
using engine::Handle;

// Builds cells on a fresh engine and reads back which item each one holds, so the tests can speak
// of items by name.
class DragKit : public ::testing::Test {
protected:
    Handle<DropCell> cell(DropCell::Kind kind, const char* itemName = nullptr) {
        auto c = eng->createObject("Cell")->add<DropCell>();
        c->kind = kind;
        // The item sits on a child object of the cell, and that child's name is what held() later
        // reports. Without a name the cell stays empty.
        if (itemName) c->object().addChild(itemName)->add<engine::DragItem>();
        return c;
    }
    // An empty cell gives the empty string, so the tables can expect "" for "holds nothing".
    static std::string held(const Handle<DropCell>& c) {
        const auto item = c->heldItem();
        return item ? item->object().name() : "";
    }
    engine::DragSession& session() { return eng->system<engine::DragSession>(); }

    std::unique_ptr<engine::Engine> eng = testing_support::makeEngine();
};

TEST_F(DragKit, ADragStartsOnlyWithOneTouchOnAnEnabledItem) {
    auto from = cell(DropCell::Kind::Swap, "A");
    const auto item = from->heldItem();
    // The second argument is the touch count: two fingers start nothing, though the item is
    // enabled.
    EXPECT_FALSE(session().begin(*item, 2));
    item->setEnabled(false);
    EXPECT_FALSE(session().begin(*item));
    // A refused begin must leave no drag icon behind.
    EXPECT_FALSE(session().icon());
    item->setEnabled(true);
    ASSERT_TRUE(session().begin(*item));
    EXPECT_TRUE(session().icon());
    EXPECT_EQ(session().sourceCell().get(), from.get());
}

TEST_F(DragKit, EachKindOfCellTreatsTheReleasedItemItsOwnWay) {
    struct Case {
        DropCell::Kind kind;
        const char* heldBefore;
        std::string heldAfter, sourceAfter;
    };
    // The source always starts with A. Swap trades A for B, an empty drop-only cell takes A, a
    // full one keeps B and sends A back, and a drag-only cell takes nothing.
    for (const Case& c : {Case{DropCell::Kind::Swap, "B", "A", "B"}, Case{DropCell::Kind::DropOnly, nullptr, "A", ""},
                          Case{DropCell::Kind::DropOnly, "B", "B", "A"}, Case{DropCell::Kind::DragOnly, nullptr, "", "A"}}) {
        auto from = cell(DropCell::Kind::Swap, "A");
        auto to = cell(c.kind, c.heldBefore);
        ASSERT_TRUE(session().begin(*from->heldItem()));
        session().dropOn(*to);
        EXPECT_EQ(held(to), c.heldAfter) << static_cast<int>(c.kind);
        EXPECT_EQ(held(from), c.sourceAfter) << static_cast<int>(c.kind);
        EXPECT_FALSE(session().icon()) << "the drop ends the drag";
    }
}

TEST_F(DragKit, ASwitchedOffCellTakesNoDrop) {
    auto from = cell(DropCell::Kind::Swap, "A");
    auto to = cell(DropCell::Kind::DropOnly);
    // The cell is empty and of a kind that would accept the item, so the switch alone explains the
    // refusal.
    to->setEnabled(false);
    ASSERT_TRUE(session().begin(*from->heldItem()));
    session().dropOn(*to);
    EXPECT_EQ(held(from), "A");
    EXPECT_EQ(held(to), "");
}

} // namespace
