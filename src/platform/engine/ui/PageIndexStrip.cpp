/*
 * Builds a row of cards to match the pages of a scroll view. BuildCards runs on the first frame
 * and again whenever the operation is called; it clears the old row, has the virtual buildCard
 * make each card, and then places the cards and sizes their parent to fit. A game's override of
 * buildCard changes the cards while the layout stays here.
 */
#include "platform/engine/ui/PageIndexStrip.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/SnapScrollView.hpp"

namespace engine {

void PageIndexStrip::onFirstFrame() { BuildCards(); }

void PageIndexStrip::BuildCards() {
    // The old cards go before the checks below, so a rebuild with something missing leaves an
    // empty strip.
    for (auto& card : cards)
        if (card) card->destroy();
    cards.clear();
    const auto view = pages.lock();
    if (!view || !cardTemplate || !cardParent) {
        Log::warning("PageIndexStrip: no pages, card template or card parent; the strip stays empty");
        return;
    }
    for (int page = 0; page < view->pageCount(); ++page) {
        auto card = buildCard("Index" + std::to_string(page), cardTemplate, cardParent, page);
        // A builder may return null to leave a page without a card.
        if (!card) continue;
        if (auto rect = card->get<RectBox>()) {
            rect->anchorMin = rect->anchorMax = {0.f, 0.5f};
            // Anchored to the parent's left edge, at half its height. The half step centres each
            // card in its own slot: page 0 sits at x 90, page 1 at 270.
            rect->setAnchoredPosition({kCardSpacing * (static_cast<float>(page) + 0.5f), 0.f});
        }
        cards.push_back(card);
    }
    // Three cards make the parent's sizeDelta 540 wide, one slot of 180 for each.
    if (auto rect = cardParent->get<RectBox>()) rect->sizeDelta.x = kCardSpacing * static_cast<float>(cards.size());
}

Handle<Object> PageIndexStrip::buildCard(const std::string& name, const Handle<Object>& source,
                                         const Handle<Object>& parent, int) {
    auto card = engine().clone(source, parent);
    if (!card) return card;
    card->setName(name);
    // The template is kept switched off, so its copy has to be switched on.
    card->setActive(true);
    return card;
}

void PageIndexStrip::remapHandles(HandleRemap& remap) {
    remap(pages);
    remap(cardTemplate);
    remap(cardParent);
    remap(cards);
}

void PageIndexStrip::declareOperations(Operations<PageIndexStrip>& ops) { ops.add("BuildCards", &PageIndexStrip::BuildCards); }

} // namespace engine
