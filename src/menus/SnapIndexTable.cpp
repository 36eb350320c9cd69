/*
 * Builds the cards of the level list's index strip. The strip's buildCard hook leads to
 * NewUIObject, which lets the base class make the plain card and then fills in whichever parts its
 * IndexTemplate provides.
 */
#include "menus/SnapIndexTable.hpp"

#include "menus/IndexTemplate.hpp"
#include "menus/MenuSounds.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/SnapScrollView.hpp"
#include "state/GameConstants.hpp"

namespace game {

engine::Handle<engine::Object> SnapIndexTable::NewUIObject(const std::string& name,
                                                           const engine::Handle<engine::Object>& cardTemplate,
                                                           const engine::Handle<engine::Object>& parent, int index) {
    const int number = index + 1;
    // The base version is named explicitly: an unqualified buildCard would reach the override,
    // which calls NewUIObject again without end.
    auto card = engine::PageIndexStrip::buildCard(name, cardTemplate, parent, index);
    if (!card) return card;
    const auto look = card->get<IndexTemplate>();
    if (!look) {
        engine::Log::warning("SnapIndexTable.NewUIObject: the card template has no IndexTemplate");
        return card;
    }
    if (look->episodeNum) look->episodeNum->text = std::string(kChapterWord) + " " + std::to_string(number);
    playClickSound();
    if (look->changePanel) {
        if (const auto view = pages.lock()) look->changePanel->addClick(view, "ScrollToPage", index);
    }
    // The lock compares the one-based number. With 3 as the highest episode, index 2 is chapter 3
    // and open, while index 3 is chapter 4 and locked.
    if (look->lockBase) look->lockBase->setActive(number > GameConstants::getMaximumEpisodePlayed());
    if (look->indexBG) SetIndexBackground(*look->indexBG, index);
    if (look->Belt) look->Belt->sprite = kBeltSprites + std::to_string(number);
    return card;
}

void SnapIndexTable::SetIndexBackground(engine::Image& background, int index) {
    // backgrounds must not be empty, as the remainder would divide by zero. With four entries,
    // index 5 takes entry 1.
    backgroundIndex = index % static_cast<int>(backgrounds.size());
    background.sprite = backgrounds[static_cast<std::size_t>(backgroundIndex)];
}

} // namespace game
