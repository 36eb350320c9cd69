// The snapping view always comes to rest on a whole page and names each new page in view; the
// index strip builds one card per page through its builder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/PageIndexStrip.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/SnapScrollView.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Keeps the names it is given in call order, so a test can compare the whole run of page changes.
// The operation is registered under a string because the view's `onPageChanged` entry finds it by
// that name, and the two spellings must match.
class PageWatcher : public ComponentOf<PageWatcher> {
public:
    std::vector<std::string> shown;
    // A null page is stored as "none", so it would show up in a comparison instead of being
    // dereferenced.
    void pageShown(Handle<Object> page) { shown.push_back(page ? page->name() : "none"); }
    static void declareOperations(Operations<PageWatcher>& ops) { ops.add("pageShown", &PageWatcher::pageShown); }
};

constexpr float kPageWidth = 1000.f;

// Builds a view 1000 wide over a row of four pages, with a watcher on the root, so the tests begin
// from a laid-out row showing page 0.
class SnapScrollViewTest : public ::testing::Test {
protected:
    SnapScrollViewTest() {
        auto root = eng->createObject("Root");
        root->add<RectBox>()->stretch();
        watcher = root->add<PageWatcher>();
        auto viewObject = root->addChild("View");
        viewObject->add<RectBox>(Vec2{0.5f, 0.5f}, Vec2{kPageWidth, 500.f});
        view = viewObject->add<SnapScrollView>();
        view->content = viewObject->addChild("Content");
        view->content->add<RectBox>();
        for (int i = 0; i < 4; ++i) view->content->addChild("Page" + std::to_string(i))->add<RectBox>();
        // The entry supplies no page itself. The handle that `pageShown` receives comes from the
        // view when the page changes.
        view->onPageChanged.push_back({Handle<Component>(watcher), {}, "pageShown", {}});
        // Called after the four pages exist, since the row's width follows from their number: 4 ×
        // 1000 = 4000.
        view->FitViewport();
    }

    // Drags the row by that many pixels and lets go, then lets it settle.
    void swipe(float pixels) {
        view->BeginDrag();
        // One frame passes between press and movement. That is too short for the 0.5 s `dragDelay`
        // set in a later test, so there the same swipe counts as let go too early.
        eng->step();
        view->Drag(pixels);
        view->EndDrag();
        // The extra 0.1 s carries the clock past the settling time, so callers read a resting
        // position and not one still moving.
        eng->advance(SnapScrollView::kSettleSeconds + 0.1);
    }
    // Grows more negative towards later pages: page 2 in view means the content stands at -2000.
    float contentX() const { return view->content->localPosition().x; }

    // Members are initialised before the constructor body runs, so the body can already use the
    // engine. Being declared first, it is also destroyed after the two handles below.
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
    Handle<PageWatcher> watcher;
    Handle<SnapScrollView> view;
};

TEST_F(SnapScrollViewTest, FittingLaysThePagesSideBySideOneViewportWide) {
    EXPECT_EQ(view->content->get<RectBox>()->size().x, 4 * kPageWidth);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto page = view->page(i)->get<RectBox>();
        EXPECT_EQ(page->size().x, kPageWidth);
        // Positions count from the row's start, so page 3 begins at 3000, where page 2 ends.
        EXPECT_EQ(page->anchoredPosition().x, static_cast<float>(i) * kPageWidth);
    }
}

TEST_F(SnapScrollViewTest, ScrollingToAPageJumpsThereClampedAndNamesOnlyANewPage) {
    view->ScrollToPage(2);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_EQ(contentX(), -2 * kPageWidth);
    // Asking again for the page already in view reports nothing, and 9 is clamped to the last
    // index, 3. With the step back, four calls therefore leave three names in the watcher.
    view->ScrollToPage(2);
    view->ScrollToPage(9);
    EXPECT_EQ(view->currentPage(), 3);
    view->PreviousPage();
    EXPECT_EQ(watcher->shown, (std::vector<std::string>{"Page2", "Page3", "Page2"}));
}

TEST_F(SnapScrollViewTest, ADragSettlesOnAWholePageByTheSnapMode) {
    struct Case {
        SnapScrollView::SnapMode mode;
        float pixels;  // negative drags towards later pages
        int page;
    };
    // Page 1 rests at -1000. In Nearest mode -400 gives -1400, which is closer to -1000 than to
    // -2000, while -600 gives -1600 and goes on to -2000, and -1700 gives -2700 and lands on
    // -3000. In Flick mode the distance only decides whether to turn, so 1800 moves back a single
    // page.
    const Case cases[] = {
        {SnapScrollView::SnapMode::Nearest, -400.f, 1},   // under half a page: back where it was
        {SnapScrollView::SnapMode::Nearest, -600.f, 2},   // over half: the next page
        {SnapScrollView::SnapMode::Nearest, -1700.f, 3},  // nearly two pages
        {SnapScrollView::SnapMode::Flick, -150.f, 2},     // a flick turns one page
        {SnapScrollView::SnapMode::Flick, 50.f, 1},       // too short to turn
        {SnapScrollView::SnapMode::Flick, 1800.f, 0},     // one page however far
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        view->snapMode = c.mode;
        // Starting again from page 1 leaves a page to turn to on either side and keeps a case from
        // depending on where the one before it ended.
        view->ScrollToPage(1);
        swipe(c.pixels);
        EXPECT_EQ(view->currentPage(), c.page);
        // The page index alone could be right while the row still stood between two pages, so the
        // offset is checked as well.
        EXPECT_FLOAT_EQ(contentX(), -static_cast<float>(c.page) * kPageWidth) << "at rest on a whole page";
    }
}

TEST_F(SnapScrollViewTest, TheBlockingImageADisabledViewAndTheDragDelayHoldTheRow) {
    // The blocker hangs under the view and not under the content, so it does not become a fifth
    // page.
    auto blocker = view->object().addChild("Blocker");
    view->blockingImage = blocker->add<Image>();
    // Dragging by -900 is enough to reach page 1, as the last drag of this test shows, so staying
    // on page 0 means the drag was refused.
    swipe(-900.f);
    EXPECT_EQ(view->currentPage(), 0) << "the blocking image takes the drag";
    // Hidden before the next check; otherwise the blocker could be what holds the row there, and
    // not the disabled view.
    blocker->setActive(false);

    view->setEnabled(false);
    swipe(-900.f);
    EXPECT_EQ(view->currentPage(), 0);
    view->setEnabled(true);

    view->dragDelay = 0.5f;
    swipe(-900.f);
    EXPECT_EQ(view->currentPage(), 0) << "let go before the delay";
    view->BeginDrag();
    // Held for 0.6 s, past the 0.5 s delay, before moving, so this drag counts. The page index is
    // read straight after letting go, without waiting for the row to settle.
    eng->advance(0.6);
    view->Drag(-900.f);
    view->EndDrag();
    EXPECT_EQ(view->currentPage(), 1);
}

// A strip whose builder records what it was asked for.
class RecordingStrip : public ComponentOf<RecordingStrip, PageIndexStrip> {
public:
    std::vector<std::string> built;

protected:
    // Notes the request and then hands it to the base builder, so real cards are made and the
    // checks on the parent's children have something to look at.
    Handle<Object> buildCard(const std::string& name, const Handle<Object>& cardTemplate, const Handle<Object>& parent,
                             int page) override {
        built.push_back(name + "@" + std::to_string(page));
        return PageIndexStrip::buildCard(name, cardTemplate, parent, page);
    }
};

TEST_F(SnapScrollViewTest, TheIndexStripAsksItsBuilderForOneCardPerPage) {
    auto stripObject = eng->createObject("Strip");
    auto strip = stripObject->add<RecordingStrip>();
    strip->pages = view;
    strip->cardParent = stripObject->addChild("Row");
    strip->cardParent->add<RectBox>();
    strip->cardTemplate = stripObject->addChild("Card");
    strip->cardTemplate->add<RectBox>();
    // The template is switched off so that it is not itself a card on show. Cards made from it
    // must still come out active, which is checked on the last one below.
    strip->cardTemplate->setActive(false);
    // No call to `BuildCards` is needed the first time: the strip builds during this step, so its
    // pages, parent and template have to be set before it.
    eng->step();
    EXPECT_EQ(strip->built, (std::vector<std::string>{"Index0@0", "Index1@1", "Index2@2", "Index3@3"}));
    ASSERT_EQ(strip->cardParent->childCount(), 4u);
    EXPECT_EQ(strip->cardParent->child(3)->name(), "Index3");
    EXPECT_TRUE(strip->cardParent->child(3)->activeSelf());
    EXPECT_LT(strip->cardParent->child(0)->get<RectBox>()->anchoredPosition().x,
              strip->cardParent->child(1)->get<RectBox>()->anchoredPosition().x);

    strip->BuildCards();
    // The step lets the replaced cards leave the parent. A rebuild that merely added cards would
    // show eight here.
    eng->step();
    EXPECT_EQ(strip->cardParent->childCount(), 4u) << "a rebuild replaces the cards";
}

} // namespace
