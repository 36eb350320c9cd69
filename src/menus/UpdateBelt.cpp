/*
 * Picks a badge's sprite from its level when it is enabled. Levels up to 3 hide the parent object,
 * and levels without an entry show it with its current sprite.
 */
#include "menus/UpdateBelt.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Image.hpp"

namespace game {

std::optional<int> UpdateBelt::beltEntryFor(int level) {
    if (level >= 4 && level <= 6) return 0;
    if (level >= 7 && level <= 9) return 1;
    // Integer division groups the levels by five: 11 to 14 give entry 2, 16 to 19 give 3, and 69
    // gives 13.
    if (level >= 11 && level <= 69 && level % 5 != 0) return (level - 1) / 5;
    return std::nullopt;
}

void UpdateBelt::onEnabled() {
    auto p = object().parent();
    if (lvl <= 3) {
        if (p) p->setActive(false);
        return;
    }
    if (p) p->setActive(true);
    const auto entry = beltEntryFor(lvl);
    if (!entry) return;
    if (static_cast<std::size_t>(*entry) >= BeltRenders.size()) {
        engine::Log::warning("UpdateBelt: no belt sprite " + std::to_string(*entry));
        return;
    }
    if (auto img = object().get<engine::Image>()) img->sprite = BeltRenders[static_cast<std::size_t>(*entry)];
}

} // namespace game
