/*
 * Fills in a map node's number label on its first frame: the parent's name gives the number, which
 * becomes the text and also picks the label's sorting order. On the way it stores the map's
 * frontier in the static that the labels share.
 */
#include "menus/MapLevelNumber.hpp"

#include <charconv>
#include <string>
#include <string_view>

#include "menus/BridgeMapListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

// "Level12" -> 12; 0 and a log line for a node named otherwise.
int levelOfNode(const std::string& name) {
    std::string digits = name;
    // Each pass erases one "Level", and the rest must be digits only: "Level12" leaves "12" and
    // gives 12, while "Level7b" stops at the "b" and a bare "Level" leaves nothing, so both give
    // 0.
    for (std::size_t at = digits.find("Level"); at != std::string::npos; at = digits.find("Level")) digits.erase(at, 5);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        engine::Log::warning("MapLevelNumber: the node \"" + name + "\" names no level");
        return 0;
    }
    return number;
}

} // namespace

void MapLevelNumber::onFirstFrame() {
    currentLevelNum = BridgeMapListener::frontier();
    const auto node = object().parent();
    const int number = node ? levelOfNode(node->name()) : 0;
    int order = kSortingOrder;
    if (number == 1) order = kFirstLevelOrder;
    else if (number == 2 && engine().store().getInt("FirstPlay", 0) == 0) order = 0;
    if (labelRenderer) labelRenderer->sortingOrder = order;
    if (label) label->text = std::to_string(number);
}

void MapLevelNumber::remapHandles(engine::HandleRemap& r) {
    r(label);
    r(labelRenderer);
}

} // namespace game
