#include "platform/fightkit/FightActionQueue.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Guarded.hpp"

namespace fightkit {

std::int64_t FightActionQueue::stepsFor(double seconds) {
    if (!(seconds > 0)) return 0;
    // Rounded, not truncated: 0.1 s must be 5 steps even though 0.1 / 0.02 is 4.999... in binary.
    return static_cast<std::int64_t>(std::llround(seconds / kStepSeconds));
}

void FightActionQueue::schedule(double delaySeconds, std::function<void()> action, std::string name) {
    if (!action) return;
    actions_.push_back(Entry{now_ + stepsFor(delaySeconds), nextOrder_++, std::move(name), std::move(action)});
}

void FightActionQueue::runStep() {
    ++now_;
    const std::uint64_t cutoff = nextOrder_;
    for (;;) {
        // The earliest-due, earliest-scheduled entry that was already queued when the step began.
        auto best = actions_.end();
        for (auto it = actions_.begin(); it != actions_.end(); ++it) {
            if (it->due > now_ || it->order >= cutoff) continue;
            if (best == actions_.end() || it->due < best->due || (it->due == best->due && it->order < best->order))
                best = it;
        }
        if (best == actions_.end()) break;
        Entry entry = std::move(*best);
        actions_.erase(best);
        engine::guarded(entry.name, entry.action);
    }
}

} // namespace fightkit
