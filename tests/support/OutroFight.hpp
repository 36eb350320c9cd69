#pragma once
// A map fight past its round intro with player 2's computer control off, at the episode and level
// asked, with inert stand-ins for the scenes the outros open: the timed-punch finisher (a template
// carrying its component, switched off, and a sequence with the fighters' tracks) and the
// level-end scene (an empty screen), so a test can count what opened and see what a starter does
// on its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cutscenes/OutroCutscene.hpp"
#include "cutscenes/OutroOpening.hpp"
#include "fight/FighterCountOut.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace testing_support {

inline void stubOutroScenes(engine::Engine& e) {
    engine::registerScreen(e, game::kTimedPunchPath, [](engine::Object& root) {
        auto sequence = std::make_shared<engine::SequenceAsset>();
        for (const char* track : {"PlayerAnim", "OpponentAnim", "EffectShow"}) sequence->tracks.push_back({.name = track});
        auto player = root.add<engine::SequencePlayer>();
        player->playOnWake = false;
        player->asset = sequence;
        // Switched off: the real finisher would play its windows and end the match itself, and these
        // tests look at what the starters do, not at the finisher.
        const auto finisher = root.add<game::OutroCutscene>();
        finisher->sequencer = player;
        finisher->setEnabled(false);
    });
    stubScreen(e, game::FighterCountOut::kLevelEndPath);
}

inline void startOutroFight(TestGame& game, int episode, int level) {
    ASSERT_NO_FATAL_FAILURE(startBridgeFight(game));
    // After the game's own templates, which would otherwise take the stand-ins' place.
    stubOutroScenes(game.engine());
    ASSERT_EQ(game.run("advance 5"), "ok");
    ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
    ASSERT_EQ(game.run("state EpisodeNumber " + std::to_string(episode)), "ok");
    ASSERT_EQ(game.run("state MapLevelNo " + std::to_string(level)), "ok");
}

inline bool matchOver() {
    const auto* fight = fightkit::FightFramework::currentFight();
    return !fight || fight->matchOver();
}

// Open roots of that name (a destroyed one still waiting for the frame's end does not count).
inline int openCount(TestGame& game, const std::string& name) {
    int n = 0;
    for (const auto& root : game.engine().roots())
        if (root->name() == name && !root->isDestroyPending()) ++n;
    return n;
}

} // namespace testing_support
