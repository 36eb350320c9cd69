#pragma once
// Actions scheduled in fight time: a delay in seconds becomes a number of fight steps, and the
// count only moves when a fight step runs, so the queue stands still while the fight is paused or
// the time scale is 0.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fightkit {

class FightActionQueue {
public:
    static constexpr double kStepSeconds = 0.02;

    // Runs the action after that many seconds of fight time, rounded to whole steps and counted
    // from the step now running (or, between steps, the last one): 0.1 s is the fifth step after.
    // 0 or less: the next step. The name is what a failure is logged under.
    void schedule(double delaySeconds, std::function<void()> action, std::string name = "fight action");
    // Counts a step and runs every action due at it, in the order scheduled. Actions scheduled
    // while this runs wait for a later step.
    void runStep();
    void clear() { actions_.clear(); }

    std::int64_t now() const { return now_; }
    std::size_t pending() const { return actions_.size(); }
    static std::int64_t stepsFor(double seconds);

private:
    struct Entry {
        std::int64_t due = 0;
        std::uint64_t order = 0;
        std::string name;
        std::function<void()> action;
    };

    std::vector<Entry> actions_;
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
};

} // namespace fightkit
