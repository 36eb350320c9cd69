#pragma once
// PageIndexStrip: a row of index cards under a snapping scroll view, one card per page. When the
// strip starts it asks its card builder for each page's card (named "Index" and the page number)
// and lays the cards out side by side in its card parent. The builder is the game's: a strip
// without one copies the card template and does nothing else. It also keeps four background
// sprites the builder can take turns with.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {

class Object;
class SnapScrollView;

class PageIndexStrip : public ComponentOf<PageIndexStrip> {
public:
    static constexpr float kCardSpacing = 180.f;  // reference pixels from one card to the next

    WeakHandle<SnapScrollView> pages;  // the view whose pages the cards stand for
    Handle<Object> cardTemplate;       // kept switched off; each card is a copy
    Handle<Object> cardParent;         // the strip's content
    std::array<std::string, 4> backgrounds{};
    int backgroundIndex = 0;
    std::vector<Handle<Object>> cards;

    void onFirstFrame() override;
    // Builds one card per page of the view; the earlier cards go.
    void BuildCards();

    void remapHandles(HandleRemap& remap) override;
    static void declareOperations(Operations<PageIndexStrip>& ops);

protected:
    // The card builder: a live card for the page, under `parent`, named `name`.
    virtual Handle<Object> buildCard(const std::string& name, const Handle<Object>& cardTemplate,
                                     const Handle<Object>& parent, int page);
};

} // namespace engine
