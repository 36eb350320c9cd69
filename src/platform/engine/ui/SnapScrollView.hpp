#pragma once
// SnapScrollView: a horizontal scroll view whose content is a row of pages (the content's
// children), one viewport wide each, that always comes to rest on a whole page. A drag moves the
// row with the finger; letting go settles on a page by the snap mode, and a new page in view calls
// the page-changed action with the page object. Scrolling to a page jumps there at once.
//
// A drag is refused while the view is disabled or its blocking image is shown (a tutorial that
// keeps the player on one page), and it starts moving the row only after the drag delay.
#include <string>
#include <vector>

#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/ScrollView.hpp"

namespace engine {

class Image;

class SnapScrollView : public ComponentOf<SnapScrollView, ScrollView> {
public:
    // Nearest: the page nearest the row's position; Flick: one page on in the drag's direction.
    enum class SnapMode { Nearest = 0, Flick = 1 };
    // Seconds a page takes to glide into place after a drag.
    static constexpr float kSettleSeconds = 0.25f;
    // A flick shorter than this share of a page settles back on the page it started from.
    static constexpr float kFlickShare = 0.1f;

    SnapMode snapMode = SnapMode::Nearest;
    float dragDelay = 0.f;        // unscaled seconds a press is held before the row follows it
    Handle<Image> blockingImage;  // shown: it takes every drag
    std::vector<ClickTarget> onPageChanged;  // each called with the page object

    SnapScrollView() {
        horizontal = true;
        vertical = false;
    }

    int pageCount() const;
    Handle<Object> page(int index) const;
    // The page in view, or the one the row is settling on.
    int currentPage() const { return current_; }

    // Jumps to the page (clamped); the action runs when the page in view changes.
    void ScrollToPage(int index);
    void NextPage() { ScrollToPage(current_ + 1); }
    void PreviousPage() { ScrollToPage(current_ - 1); }
    // Sizes every page to the viewport, lays them side by side and puts the current one in view.
    void FitViewport();

    // A drag by the player, in reference pixels (positive moves the row right, to earlier pages).
    bool acceptsDrag() const;
    void BeginDrag();
    void Drag(float pixels);
    void EndDrag();
    bool dragging() const { return dragging_; }

    void onFrame() override;
    void remapHandles(HandleRemap& remap) override;
    std::string describe() const override;
    static void declareOperations(Operations<SnapScrollView>& ops);

private:
    float pageWidth() const;
    // The normalised x of a page's left edge.
    float positionOf(int index) const;
    void settleOn(int index);
    void changePage(int index);

    int current_ = 0;
    bool dragging_ = false;
    float heldFor_ = 0.f;     // unscaled seconds since the drag began
    float dragged_ = 0.f;     // pixels dragged while the row followed
    float startX_ = 0.f;      // normalised x when the drag began
    bool settling_ = false;
    float settleFrom_ = 0.f;
    float settleTime_ = 0.f;
};

} // namespace engine
