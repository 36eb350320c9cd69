/*
 * Describes three lockable modes as constant records and answers questions about them. A tap sets
 * a flag that the record points to; firstSet reads the flags live and returns the first record
 * whose flag is up, in the order its caller gives. The ad count goes through counterKey to the
 * stored number. The two picture and badge methods work on the open mode selection and cope with
 * there being none.
 */
#include "menus/ModeUnlock.hpp"

#include <initializer_list>

#include "menus/ModeSelectionMenuListener.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"

namespace game {

// The ad counter and the lock index are separate numberings: knockout stores its ads under counter
// 3 but owns lock 0, so neither can be derived from the other.
const ModeUnlock ModeUnlock::knockout{"UnlockModeKO", &GameConstants::koMode, 3, &GameConstants::SetModeSelectionKnockout,
                                      0, "KoModeUnlocked", &ModeSelectionMenuListener::Challengeimg, "ModeKnockout"};
const ModeUnlock ModeUnlock::arcade{"UnlockModeArcade", &GameConstants::arcadeMode, 1, &GameConstants::SetModeSelectioArcade,
                                    1, "ArcadeModeUnlocked", &ModeSelectionMenuListener::arcadeimg, "ModeArcade"};
const ModeUnlock ModeUnlock::multiplayer{"UnlockModeMultiPlayer", &GameConstants::multiPlayerMode, 2,
                                         &GameConstants::SetModeSelectionMultiplayer, 2, "MultiplayerModeUnlocked",
                                         &ModeSelectionMenuListener::versusimg, "ModeMultiplayer"};

namespace {

const ModeUnlock* firstSet(std::initializer_list<const ModeUnlock*> order) {
    for (const ModeUnlock* mode : order)
        if (*mode->flag) return mode;
    return nullptr;
}

} // namespace

const ModeUnlock* ModeUnlock::firstToFill() { return firstSet({&knockout, &arcade, &multiplayer}); }
// With arcade and multiplayer both flagged this gives multiplayer, while firstToFill gives arcade.
const ModeUnlock* ModeUnlock::firstToReward() { return firstSet({&knockout, &multiplayer, &arcade}); }

std::string ModeUnlock::counterKey() const { return GameConstants::key("TotalModeAdds", counter); }

int ModeUnlock::adsWatched() const { return GameConstants::getAddNumber(counterKey()); }

// The arcade case compares addresses, so it works on the static record and not on a copy of it.
void ModeUnlock::showUnlocked() const {
    const auto screen = ModeSelectionMenuListener::share;
    if (!screen) return;
    if (lock < screen->locks.size() && screen->locks[lock]) screen->locks[lock]->setActive(false);
    // The best score shows from the unlock on, as the screen shows it when it opens unlocked.
    if (this == &arcade && screen->highscore) {
        screen->highscore->object().setActive(true);
        screen->highscore->text = "Highest Score: 0";
    }
}

std::string ModeUnlock::pictureName() const {
    // A closed screen or an unset image falls through to the fixed sprite name.
    if (const auto screen = ModeSelectionMenuListener::share)
        if (const auto& image = (*screen).*picture) return image->sprite;
    return pictureSprite;
}

} // namespace game
