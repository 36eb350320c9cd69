#pragma once
// UpdateBelt: a belt badge that shows the belt of its configured level number when enabled.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"

namespace game {

class UpdateBelt : public engine::ComponentOf<UpdateBelt> {
public:
    std::vector<std::string> BeltRenders;
    int lvl = 0;

    void onEnabled() override;

    // The belt entry for a level, or none where the badge keeps what it shows (every fifth level
    // from 10, and 70 on).
    static std::optional<int> beltEntryFor(int level);
};

} // namespace game
