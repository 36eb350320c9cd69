// The scenes at the end of a round or match through the driver, in a map fight: a won round of the
// endless run shows who was beaten, who comes next and who looks on until the next fight starts, a
// lost one shows the end of the run before its end dialog; and the level-end scene ends the match
// with the player as the winner.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fight/FightBridgeScript.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;

// Each test gets its own TestGame from this fixture, so nothing of one test's fight reaches the
// other through `game`. The helpers look into the running game by object path and through the
// static fight config.
class ArcadeScenesE2E : public ::testing::Test {
protected:
    bool exists(const std::string& path) { return game.run("exists " + path) == "true"; }
    // Names the object the scene's sequence player has bound to a track. A missing scene or an
    // empty binding gives "(none)", so a comparison fails with a readable text. The root must
    // carry a SequencePlayer, because the result of `get` is used without a check.
    std::string bound(const std::string& root, const std::string& track) {
        const auto scene = game.engine().find(root);
        const auto b = scene ? scene->get<engine::SequencePlayer>()->binding(track) : engine::Handle<engine::Object>();
        return b ? b->name() : std::string("(none)");
    }
    // Builds the name a spawned copy of the fighter's prefab carries, which is what `bound`
    // returns for a filled stand.
    static std::string model(const fightkit::FighterDefinitionPtr& fighter) { return fighter->characterPrefab->name() + "(Clone)"; }
    // `at` throws for an index outside the list, and a negative one turns into a huge value in the
    // cast and throws too.
    static std::string opponent(int index) { return model(FightFramework::fightConfig.opponents.at(static_cast<std::size_t>(index))); }
    // False both when there is no fight and when the current one is decided, so callers need no
    // null check.
    bool matchRunning() {
        const auto* fight = FightFramework::currentFight();
        return fight && !fight->matchOver();
    }

    testing_support::TestGame game;
};

TEST_F(ArcadeScenesE2E, AWonEndlessRoundShowsTheNextOpponentUntilTheNextFightAndALostOneEndsTheRun) {
    ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game, {"set int soundEnabled 1"},
                                                              {"state matchMode 8", "state Totalwins 0"}));
    ASSERT_EQ(game.run("advance 5"), "ok");
    // This command answers by echoing itself, not with "ok". The opponent's computer is off before
    // the hit, so it does not act on its own in between.
    ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
    ASSERT_EQ(game.run("hit 2 1000"), "ok");
    const std::string scene = "ArcadeModeCutScene(Clone)";
    ASSERT_TRUE(game.advanceUntil([&] { return exists(scene); }, 6.0)) << "the round ends";
    ASSERT_EQ(game.run("frames 1"), "ok");
    // The round's end has already moved the bridge's index on: `next` is the coming opponent and
    // `next - 1` the beaten one. With `next` at 2, the defeated stand expects opponent 1 and the
    // new one opponent 2.
    const int next = game::FightBridgeScript::bInstance->enemyIndex;
    const auto& player = FightFramework::fightConfig.characters.at(static_cast<std::size_t>(game::GameConstants::getCurrentPlayer()));
    // Pairs each track with the model expected on it. The two onlookers are fixed places 24 and
    // 30, whatever `next` is, so the opponent list needs at least 31 entries.
    const std::pair<const char*, std::string> stands[] = {
        {"DefeatedPlayerAnim", opponent(next - 1)}, {"NewPlayerAnim", opponent(next)}, {"CurrentPlayerAnim", model(player)},
        {"Partner1Anim", opponent(24)},            {"Partner2Anim", opponent(30)}};
    // The handles are taken while the scene is up, because its tracks can't be asked once it is
    // gone. They show later whether the models themselves were destroyed.
    std::vector<std::pair<std::string, engine::Handle<engine::Object>>> models;
    for (const auto& [track, name] : stands) {
        EXPECT_EQ(bound(scene, track), name) << track;
        models.emplace_back(track, game.engine().find(scene)->get<engine::SequencePlayer>()->binding(track));
    }
    EXPECT_EQ(game.run("text " + scene + "/CurrentPlayer/Name"), player->characterName);
    const auto pad = game::GameConstants::ControlPadButtons;
    ASSERT_TRUE(pad);
    EXPECT_FALSE(pad->activeSelf()) << "the pad is out of the way";

    // The two advances stop on either side of the 10.5 s limit: 10.3 s still shows the scene, and
    // 10.3 + 0.3 = 10.6 s no longer does.
    ASSERT_EQ(game.run("advance 10.3"), "ok");
    EXPECT_TRUE(exists(scene));
    ASSERT_EQ(game.run("advance 0.3"), "ok");
    EXPECT_FALSE(exists(scene)) << "gone at 10.5 s";
    EXPECT_TRUE(matchRunning()) << "the next fight is on";
    EXPECT_TRUE(pad->activeSelf()) << "and the pad is back";
    // Here `model` is the saved handle, which hides the fixture's helper of that name; it tests
    // false once its object is gone.
    for (const auto& [track, model] : models) EXPECT_FALSE(model) << track << " went with the scene";

    ASSERT_EQ(game.run("advance 5"), "ok");
    // Now side 1, the player, takes the hit, which loses the run.
    ASSERT_EQ(game.run("hit 1 1000"), "ok");
    const std::string end = "ArcadeModeCutSceneEnd(Clone)";
    ASSERT_TRUE(game.advanceUntil([&] { return exists(end); }, 6.0)) << "the run is lost";
    ASSERT_EQ(game.run("frames 1"), "ok");
    // The roles are swapped against the first scene: the player stands as the defeated one, and
    // `next`, read back then, is the opponent who has just won.
    EXPECT_EQ(bound(end, "DefeatedPlayerAnim"), model(player));
    EXPECT_EQ(bound(end, "CurrentPlayerAnim"), opponent(next));
    // Again both sides of a limit: at 6.8 s the scene stands without the dialog, and at 7.1 s the
    // dialog has replaced it.
    ASSERT_EQ(game.run("advance 6.8"), "ok");
    EXPECT_TRUE(exists(end));
    EXPECT_FALSE(exists("InfiniteEndMenu(Clone)"));
    ASSERT_EQ(game.run("advance 0.3"), "ok");
    EXPECT_FALSE(exists(end));
    EXPECT_TRUE(exists("InfiniteEndMenu(Clone)")) << "the end dialog 7 s later";
    const auto music = game::BackgroundMusicController::instance();
    ASSERT_TRUE(music && music->musicSource());
    EXPECT_EQ(music->musicSource()->clip, music->bgSound) << "the menu music is back";
    EXPECT_TRUE(music->musicSource()->isPlaying());
}

TEST_F(ArcadeScenesE2E, TheLevelEndSceneEndsTheMatchWithThePlayerAsTheWinner) {
    ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game));
    ASSERT_EQ(game.run("advance 5"), "ok");
    ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
    // Whatever the game's verdict was before, the scene's end is the player's win.
    ASSERT_EQ(game.run("state whoWin 2"), "ok");
    // The scene is opened directly, with no fighter beaten first, so the match's end below comes
    // from the scene and not from a knockout.
    ASSERT_EQ(game.run("call Player2 InstantiateCutScenc"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    const std::string scene = "LevelEndCutscene(Clone)";
    ASSERT_TRUE(exists(scene));
    // 7.8 s and then 8.1 s enclose the 8 s limit; the match must still be running at the first
    // stop.
    ASSERT_EQ(game.run("advance 7.8"), "ok");
    EXPECT_TRUE(exists(scene));
    EXPECT_TRUE(matchRunning());
    ASSERT_EQ(game.run("advance 0.3"), "ok");
    EXPECT_FALSE(exists(scene));
    EXPECT_FALSE(matchRunning()) << "the match ended 8 s after the scene opened";
    // The marker was set to 2 before the scene, so a 1 here shows that the scene's end overwrote
    // it.
    EXPECT_EQ(game.run("state whoWin"), "1");
    const auto bridge = game::FightBridgeScript::bInstance;
    ASSERT_TRUE(bridge);
    EXPECT_EQ(bridge->Category, "me") << "the player's side won";
    EXPECT_EQ(bridge->winnerName, FightFramework::fightConfig.player1Character->characterName);
}

} // namespace
