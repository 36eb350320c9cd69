#pragma once
// The timed-punch finisher opened as the outro start opens it: fresh copies of the fight's two
// fighters set on the template as its `player` and `opponent`, "Player" and "Opponent" bound on the
// template's sequencer and both animators taken, then an instance. Used during a running map fight.
#include <gtest/gtest.h>

#include "cutscenes/OutroCutscene.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace testing_support {

// A map fight at episode 1 level 3 past its round intro, player 2 standing still: where a won
// match would end with the cinematic outro. Check with ASSERT_NO_FATAL_FAILURE.
inline void fightBeforeTheOutro(TestGame& game) {
    ASSERT_NO_FATAL_FAILURE(startBridgeFight(game));
    ASSERT_EQ(game.run("advance 5"), "ok");
    ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
    for (const char* line : {"state MapLevelNo 3", "state EpisodeNumber 1"}) ASSERT_EQ(game.run(line), "ok");
}

inline engine::Handle<game::OutroCutscene> openTimedPunch(engine::Engine& e) {
    const auto finisherTemplate = e.loadTemplate(game::OutroCutscene::kTemplatePath);
    EXPECT_TRUE(finisherTemplate);
    if (!finisherTemplate) return {};
    const auto finisher = finisherTemplate->get<game::OutroCutscene>();
    const auto& config = fightkit::FightFramework::fightConfig;
    finisher->opponent = e.clone(config.player2Character->characterPrefab);
    finisher->player = e.clone(config.player1Character->characterPrefab);
    finisher->SetCharacter("Player", finisher->player);
    finisher->playerAnimator = finisher->player->get<engine::Animator>();
    finisher->SetCharacter("Opponent", finisher->opponent);
    finisher->oppAnimator = finisher->opponent->get<engine::Animator>();
    EXPECT_TRUE(e.spawn(game::OutroCutscene::kTemplatePath));
    EXPECT_TRUE(game::OutroCutscene::Share);
    return game::OutroCutscene::Share;
}

} // namespace testing_support
