#pragma once
// ModeUnlock: one of the three modes the mode selection keeps locked until the player pays 1000
// coins or watches two rewarded ads: what the shared alert's offer and the reward hub both need to
// know of it. The mode selection sets the mode's flag when its locked button is tapped.
#include <cstddef>
#include <string>

#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Image.hpp"

namespace game {

class ModeSelectionMenuListener;

struct ModeUnlock {
    const char* reward;    // the hub's reward that counts an ad towards the mode
    bool* flag;            // the run-state flag of a tap on the locked mode
    int counter;           // the ads watched are stored under "TotalModeAdds" + counter
    void (*unlock)(int);   // writes the mode's unlock key
    std::size_t lock;      // the mode selection's lock badge over the mode
    const char* analytics; // the "Modes" value of the unlock analytics
    engine::Handle<engine::Image> ModeSelectionMenuListener::*picture;  // the mode's picture there
    const char* pictureSprite;  // the same picture while no mode selection is open

    static const ModeUnlock knockout;
    static const ModeUnlock arcade;
    static const ModeUnlock multiplayer;

    // The first mode with its flag set, in the order the offer fills its counters (knockout, arcade,
    // multiplayer) and in the order an ad's reward is chosen (knockout, multiplayer, arcade); null
    // when no flag is set.
    static const ModeUnlock* firstToFill();
    static const ModeUnlock* firstToReward();

    std::string counterKey() const;
    int adsWatched() const;
    // The open mode selection drops the mode's lock badge (the endless run's best score starts at
    // 0); nothing while none is open.
    void showUnlocked() const;
    // The sprite of the mode's picture: the open mode selection's, else the stand-in.
    std::string pictureName() const;
};

} // namespace game
