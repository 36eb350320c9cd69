#pragma once
// SnapIndexTable: the level list's index strip, one episode card per page, with the game's card
// builder: chapter label, a tap that turns the list to that page, the lock of an episode not yet
// reached, backgrounds taking turns every four cards and the episode's belt.
#include <string>

#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/PageIndexStrip.hpp"

namespace game {

class SnapIndexTable : public engine::ComponentOf<SnapIndexTable, engine::PageIndexStrip> {
public:
    static constexpr const char* kChapterWord = "Chapter";
    static constexpr const char* kBeltSprites = "Bel/";

    engine::Handle<engine::Object> NewUIObject(const std::string& name, const engine::Handle<engine::Object>& cardTemplate,
                                               const engine::Handle<engine::Object>& parent, int index);
    // The strip's background turn for the page, and that background on the card.
    void SetIndexBackground(engine::Image& background, int index);

protected:
    engine::Handle<engine::Object> buildCard(const std::string& name, const engine::Handle<engine::Object>& cardTemplate,
                                             const engine::Handle<engine::Object>& parent, int page) override {
        return NewUIObject(name, cardTemplate, parent, page);
    }
};

} // namespace game
