#include "state/StartValues.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Mode { Menu, Fight };

// Statics of the kinds the game's resets list, each with its own start value.
struct Statics {
    static inline bool flag = true;
    static inline int counter = -1;
    static inline Mode mode = Mode::Menu;
    static inline std::string name = "start";
    static inline std::vector<int> cards{1, 2};
};

TEST(StartValues, RestorePutsBackWhatEachStaticHeldWhenTheListWasMade) {
    const game::StartValues start{Statics::flag, Statics::counter, Statics::mode, Statics::name, Statics::cards};
    for (int run = 0; run < 2; ++run) {  // a second restore starts from the same values, not the first run's
        SCOPED_TRACE(run);
        Statics::flag = false;
        Statics::counter = 41 + run;
        Statics::mode = Mode::Fight;
        Statics::name = "changed";
        Statics::cards.push_back(9);
        start.restore();
        EXPECT_TRUE(Statics::flag);
        EXPECT_EQ(Statics::counter, -1);
        EXPECT_EQ(Statics::mode, Mode::Menu);
        EXPECT_EQ(Statics::name, "start");
        EXPECT_EQ(Statics::cards, (std::vector<int>{1, 2}));
    }
}

} // namespace
