/*
 * Turns a fighter's action into a fixed lower-case word, with a fallback for values outside the
 * enum.
 */
#include "platform/fightkit/FighterAction.hpp"

#include <array>

namespace fightkit {

std::string_view fighterActionName(FighterAction action) {
    // Indexed by enum value, so the order must match FighterAction: Blocking is 6 and names[6] is
    // "blocking".
    static constexpr std::array<std::string_view, 13> names = {
        "intro",    "idle",      "walking",     "crouching",  "jumping",    "attacking", "blocking",
        "hitstun",  "blockstun", "knockeddown", "gettingup",  "knockedout", "outro",
    };
    const auto i = static_cast<std::size_t>(action);
    return i < names.size() ? names[i] : std::string_view("unknown");
}

} // namespace fightkit
