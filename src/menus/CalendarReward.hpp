#pragma once
// CalendarReward: one day of the daily-reward calendar. Day n pays entry n - 1 of the list.
#include <string>

namespace game {

struct CalendarReward {
    std::string unit;    // the reward's name, such as the currency word
    int reward = 0;      // the amount; below 1 the reward is shown by its name only
    std::string sprite;  // the card's picture
};

} // namespace game
