/*
 * Sets the fight framework up for a knockout match against the computer, then opens the ladder;
 * the timing and the closing come from LoadingScreen.
 */
#include "state/LoadingMenuMultiplayer.hpp"

#include "platform/fightkit/FightFramework.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

// Both slots are written on each call, so neither keeps a control setting from an earlier match.
void playerAgainstComputer() {
    FightFramework::SetAiControl(1, false);
    FightFramework::SetAiControl(2, true);
}

} // namespace

bool LoadingMenuMultiplayer::openDestination() {
    playerAgainstComputer();
    FightFramework::matchMode = MatchMode::KnockoutMode;
    return static_cast<bool>(open(kKnockoutLadder));
}

engine::Routine LoadingMenuMultiplayer::InternetCheck() {
    co_await engine::seconds(kInternetCheckSeconds);
    FightFramework::matchMode = MatchMode::MultiplayerMode;
    open(kVersusMenu);
    playerAgainstComputer();
    object().root()->destroy();
}

void LoadingMenuMultiplayer::declareOperations(engine::Operations<LoadingMenuMultiplayer>& ops) {
    ops.add("InternetCheck", &LoadingMenuMultiplayer::InternetCheck);
}

} // namespace game
