// The profile screen's drop rule on bare cells: what a drop does with no icon, onto its own cell,
// when a listener withdraws it, and on swap cells "0" to "2" that send their item back where the
// last drop came from.
#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/DragItem.hpp"
#include "platform/engine/ui/DragSession.hpp"
#include "platform/engine/ui/Image.hpp"
#include "roster/DragAndDropCell.hpp"
#include "support/TestEngine.hpp"

namespace {

using engine::Color;
using engine::DragItem;
using engine::DropCell;
using engine::Handle;

// Each test gets its own engine, and the cells it makes are plain objects in it. Moves go through
// the engine's DragSession: begin() picks up a held item, dropOn() delivers it to a cell.
class DropRule : public ::testing::Test {
protected:
    // Children are added in a fixed order, Marker at index 0 and the item at index 1, which the
    // index checks after a drop rely on. Without an item name the cell holds only its Marker.
    Handle<game::DragAndDropCell> cell(const char* name, const char* itemName = nullptr) {
        auto o = eng->createObject(name);
        o->add<engine::Image>()->color = kUnset;
        auto c = o->add<game::DragAndDropCell>();
        c->kind = DropCell::Kind::DropOnly;
        c->filledColor = kFilled;
        o->addChild("Marker");  // the cell's first child
        if (itemName) o->addChild(itemName)->add<DragItem>();
        return c;
    }
    // Gives "" for a cell that holds nothing, so a test can compare names without testing the
    // handle first.
    static std::string held(const Handle<game::DragAndDropCell>& c) {
        const auto item = c->heldItem();
        return item ? item->object().name() : "";
    }
    static Color background(const Handle<game::DragAndDropCell>& c) { return c->object().get<engine::Image>()->color; }
    engine::DragSession& session() { return eng->system<engine::DragSession>(); }

    // The two colors must differ: the background starts at this one, so a change to kFilled proves
    // that the cell refreshed itself.
    static constexpr Color kUnset{0.f, 0.f, 0.f, 1.f};
    static constexpr Color kFilled{0.f, 1.f, 0.f, 1.f};
    std::unique_ptr<engine::Engine> eng = testing_support::makeEngine();
};

TEST_F(DropRule, WithoutAnIconNothingHappensAndOntoItsOwnCellOnlyTheCellRefreshes) {
    auto a = cell("0", "A");
    // Called directly with a session on which begin() has not run, so there is no dragged item to
    // place.
    a->onDrop(session());
    EXPECT_EQ(background(a), kUnset) << "no drag, no icon: not even a refresh";
    ASSERT_TRUE(session().begin(*a->heldItem()));
    session().dropOn(*a);
    EXPECT_EQ(held(a), "A");
    EXPECT_EQ(background(a), kFilled);
}

TEST_F(DropRule, AnOccupiedSwapCellTakesTheDropAndSendsItsItemBackWhereTheLastDropCameFrom) {
    auto zero = cell("0", "A");
    auto left = cell("Left", "B");
    auto right = cell("Right", "C");
    ASSERT_TRUE(session().begin(*left->heldItem()));
    // The children of "0" go from Marker, A to B, Marker, A: the dropped item takes index 0 and is
    // the one heldItem() reports.
    session().dropOn(*zero);
    EXPECT_EQ(held(zero), "B") << "nothing recorded yet: the dropped item joins";
    EXPECT_EQ(session().previousCell(0).get(), left.get());
    EXPECT_EQ(zero->object().child(1)->name(), "Marker") << "the first child moves to index 1";
    EXPECT_EQ(zero->object().child(2)->name(), "A") << "with no earlier source the held item stays";
    ASSERT_TRUE(session().begin(*right->heldItem()));
    // The record still names Left, so B goes there and C takes its place; only then does the
    // record move on to Right.
    session().dropOn(*zero);
    EXPECT_EQ(held(left), "B") << "the held item went back to the last drop's source";
    EXPECT_EQ(held(zero), "C");
    EXPECT_EQ(session().previousCell(0).get(), right.get());
}

TEST_F(DropRule, AWithdrawnDropStillPlacesTheItemButRecordsAndExchangesNothing) {
    auto one = cell("1", "A");
    auto from = cell("From", "B");
    auto other = cell("Other", "C");
    // Gives cell "1" an earlier source, so an exchange would have somewhere to send A. Without it
    // A would stay anyway and the test would prove nothing.
    session().recordPrevious(1, other);
    auto guard = eng->createObject("Guard")->add<engine::Image>();
    one->dropRequested.subscribe(*guard, [](engine::DropRequest& r) { r.permission = false; });
    ASSERT_TRUE(session().begin(*from->heldItem()));
    session().dropOn(*one);
    EXPECT_EQ(held(other), "C") << "no exchange";
    EXPECT_EQ(session().previousCell(1).get(), other.get()) << "nothing recorded";
    EXPECT_EQ(held(one), "B") << "the dropped item is held";
    EXPECT_EQ(from->heldItem(), nullptr) << "the dragged item left its source";
}

TEST_F(DropRule, AnEmptyCellThatIsNoAvatarCellTakesNothing) {
    auto empty = cell("Elsewhere");
    auto from = cell("From", "B");
    ASSERT_TRUE(session().begin(*from->heldItem()));
    // The name is none of "0" to "2" and the cell holds no item, so the drop is refused and B
    // stays in From.
    session().dropOn(*empty);
    EXPECT_EQ(held(from), "B");
    EXPECT_EQ(held(empty), "");
}

} // namespace
