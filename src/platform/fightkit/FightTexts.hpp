#pragma once
// The words of the fight's alerts in one language. "%round%", "%combo%" and "%character%" are
// filled in by whoever shows them.
#include <string>

namespace fightkit {

struct FightTexts {
    std::string fight = "FIGHT!";
    std::string round = "Round %round%";
    std::string finalRound = "Final Round";
    std::string ko = "K.O.";
    std::string perfect = "Perfect!";
    std::string victory = "%character% wins!";
    std::string timeOver = "Time Over";
    std::string draw = "Draw";
    std::string combo = "%combo% hits";
    std::string parry = "Parry!";
    std::string counterHit = "Counter Hit!";
    std::string firstHit = "First Hit!";
};

} // namespace fightkit
