#pragma once
// GameModeManager: a mode value the menus write and nothing reads, kept for the screens that set it.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class GameModeManager : public engine::ComponentOf<GameModeManager> {
public:
    enum class GameMode { QUICK_MATCH = 0, TOURNAMENT = 1, WORLDCUP = 2, LEAGUE = 3, SUDDEN_DEATH = 4, QUARTERFINAL = 5, WCKNOCKOUTS = 6, MAP = 7 };

    static inline GameMode mode = GameMode::QUICK_MATCH;
    static inline int tournamentMatchNumber = 0;
    static inline int tournamentTotalMatches = 4;
    static inline std::vector<engine::Handle<engine::Object>> tornamentPlayingTeams{};
};

} // namespace game
