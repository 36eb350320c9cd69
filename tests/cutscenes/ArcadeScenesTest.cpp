// The scenes at the end of a round or a match, opened on the menus without a fight: who stands on
// which track of the between-fights, end-of-run and level-end scenes, the marker the player's side
// shares, the start button that only a named player sees, and the scenes' own sound switch.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cutscenes/CutSceneListenerBackup1.hpp"
#include "cutscenes/InfiniteEndCutSceneListener.hpp"
#include "cutscenes/SummaryMenuCutscene.hpp"
#include "fight/FightBridgeScript.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;
using game::GameConstants;

// Each test runs the whole game up to the menu and then spawns a scene by its template path. The
// scenes take their fighters from the bridge's opponent indices and the static fight config, so a
// test sets those first and spawns afterwards. What a scene did is read back from its track
// bindings or through the game's text commands.
class ArcadeScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startToMenu();
        // bridge() dereferences the instance unchecked, so a missing one has to stop the test
        // here, before its body runs.
        ASSERT_TRUE(game::FightBridgeScript::bInstance);
    }
    game::FightBridgeScript& bridge() { return *game::FightBridgeScript::bInstance; }
    // The scene's root after its first frame.
    Handle<Object> open(const char* path) {
        auto root = game.engine().spawn(path);
        game.engine().step();
        return root;
    }
    // An unbound track gives "(none)", so a test can expect an empty track by name and a failed
    // comparison prints something readable.
    static std::string bound(const Handle<Object>& root, const std::string& track) {
        const auto b = root->get<engine::SequencePlayer>()->binding(track);
        return b ? b->name() : std::string("(none)");
    }
    // Spawned models carry the prefab's name plus "(Clone)", which is what bound() returns. An
    // index outside the list throws from at().
    static std::string opponentModel(int index) {
        return FightFramework::fightConfig.opponents.at(static_cast<std::size_t>(index))->characterPrefab->name() + "(Clone)";
    }
    // Reads the current player at the moment of the call, so it follows whatever the game has
    // selected by then.
    static std::string playerModel() {
        const auto& c = FightFramework::fightConfig.characters.at(static_cast<std::size_t>(GameConstants::getCurrentPlayer()));
        return c->characterPrefab->name() + "(Clone)";
    }
    bool exists(const std::string& path) { return game.run("exists " + path) == "true"; }

    testing_support::TestGame game;
};

// With enemyIndex 7 the beaten opponent is number 6, the new one number 7, and the onlookers are
// opponents 24 and 30. The partner setting changes from case to case to show that it has no
// influence on those two.
TEST_F(ArcadeScenesTest, BetweenFightsTheBeatenOpponentIsTheOneBeforeTheNextAndThePartnersAreFixed) {
    struct Case {
        int next, partner;
    };
    // The partner the player fights with makes no difference to who looks on.
    for (const Case c : {Case{1, 0}, Case{7, 3}, Case{19, 12}}) {
        SCOPED_TRACE(c.next);
        // Has to be set before the scene opens, because the models are already bound after its
        // first frame.
        bridge().enemyIndex = c.next;
        ASSERT_EQ(game.run("set int CurrentPlayer2 " + std::to_string(c.partner)), "ok");
        const auto root = open(game::CutSceneListenerBackup1::kTemplatePath);
        ASSERT_TRUE(root);
        EXPECT_EQ(bound(root, "DefeatedPlayerAnim"), opponentModel(c.next - 1));
        EXPECT_EQ(bound(root, "NewPlayerAnim"), opponentModel(c.next));
        EXPECT_EQ(bound(root, "CurrentPlayerAnim"), playerModel());
        EXPECT_EQ(bound(root, "Partner1Anim"), opponentModel(24));
        EXPECT_EQ(bound(root, "Partner2Anim"), opponentModel(30));
        EXPECT_EQ(game.run("text ArcadeModeCutScene(Clone)/NewPlayer/Name"),
                  FightFramework::fightConfig.opponents.at(static_cast<std::size_t>(c.next))->characterName);
        // The text command finds the scene by its name, so the old root must be gone before the
        // next case opens one of the same name. The step completes the removal.
        root->destroy();
        game.engine().step();
    }
}

TEST_F(ArcadeScenesTest, BetweenFightsTheSideOfThePlayerSharesOneMarkerThatGoesAtTheFramesEnd) {
    bridge().enemyIndex = 5;
    // Spawned without open(), which would step a frame: the marker has to be moved before the
    // scene reads it in that first frame.
    auto root = game.engine().spawn(game::CutSceneListenerBackup1::kTemplatePath);
    // A place away from the origin tells a model that copied the marker from one that was never
    // placed.
    const engine::Vec3 at{0.4f, 0.f, -1.5f};
    root->findChild("currentPlayerPostion")->setLocalPosition(at);
    game.engine().step();
    const auto scene = root->get<game::CutSceneListenerBackup1>();
    // All three models take their place from the one marker, so it may go only after the last of
    // them has been placed.
    for (const auto& model : {scene->currentPlayer, scene->partner1, scene->partner2}) {
        ASSERT_TRUE(model);
        EXPECT_EQ(model->localPosition(), at) << model->name();
        EXPECT_EQ(model->parent().get(), root.get()) << "the models go with the scene";
    }
    EXPECT_FALSE(root->findChild("currentPlayerPostion"));
}

// Index 0 has no opponent before it, so the track of the beaten one stays unbound and its name
// card is hidden, while the new opponent is bound as usual.
TEST_F(ArcadeScenesTest, AtTheFirstOpponentNobodyIsBeatenAndTheSceneStillHandsOver) {
    bridge().enemyIndex = 0;
    GameConstants::Totalwins = 1;  // no ad break to wait on
    const auto root = open(game::CutSceneListenerBackup1::kTemplatePath);
    EXPECT_EQ(bound(root, "DefeatedPlayerAnim"), "(none)");
    EXPECT_EQ(game.run("active ArcadeModeCutScene(Clone)/DefeatedPlayer"), "false") << "no card for nobody";
    EXPECT_EQ(bound(root, "NewPlayerAnim"), opponentModel(0));
    // With no ad break in the way the scene has removed itself by this time, which the emptied
    // handle shows.
    game.engine().advance(10.6);
    EXPECT_FALSE(root);
}

TEST_F(ArcadeScenesTest, OnlyAPlayerWithATemporaryNameSeesTheStartButtonAndTheProfileMenuTakesTheOthers) {
    // The header's start copies the player's name in; this player has none.
    game.engine().store().setString("tempPlayerName", "");
    const auto root = open(game::CutSceneListenerBackup1::kTemplatePath);
    EXPECT_EQ(game.run("active ArcadeModeCutScene(Clone)/ButtonStart"), "false");
    // Without a temporary name, the same call that leaves the scene opens the profile menu. The
    // step lets the old scene go before the handle is checked.
    ASSERT_EQ(game.run("call ArcadeModeCutScene(Clone) NextMenu"), "ok");
    game.engine().step();
    EXPECT_FALSE(root);
    EXPECT_TRUE(exists("PlayerProfileMenu(Clone)"));

    // The name is stored before the second scene opens, since the button's state is checked right
    // after that scene's first frame.
    ASSERT_EQ(game.run("set string tempPlayerName Kenji"), "ok");
    open(game::CutSceneListenerBackup1::kTemplatePath);
    EXPECT_EQ(game.run("active ArcadeModeCutScene(Clone)/ButtonStart"), "true");
}

// The roles are turned round from the between-fights scene: the player's own model is on the
// defeated track and opponent 9 is on the track that is the player's there.
TEST_F(ArcadeScenesTest, AtTheEndOfARunThePlayersFighterIsTheBeatenOneAndTheOpponentStandsOverIt) {
    bridge().enemyIndex = 9;
    const auto root = open(game::InfiniteEndCutSceneListener::kTemplatePath);
    EXPECT_EQ(bound(root, "DefeatedPlayerAnim"), playerModel());
    EXPECT_EQ(bound(root, "CurrentPlayerAnim"), opponentModel(9));
}

TEST_F(ArcadeScenesTest, AtTheLevelEndEachFighterStandsAtItsFixedPlaceWhateverItsMarkerSaid) {
    bridge().enemyIndex = 4;
    bridge().enemy2Index = 11;
    const auto root = open(game::SummaryMenuCutscene::kTemplatePath);
    const auto scene = root->get<game::SummaryMenuCutscene>();
    // The order must match kStands, because the loop pairs both by index: the player first, then
    // the opponent from enemyIndex, then the one from enemy2Index.
    const std::pair<Handle<Object>, std::string> models[] = {
        {scene->team1player1, playerModel()}, {scene->team2opponent1, opponentModel(4)}, {scene->team3opponent2, opponentModel(11)}};
    for (std::size_t i = 0; i < std::size(models); ++i) {
        const auto& [model, name] = models[i];
        const auto& stand = game::SummaryMenuCutscene::kStands[i];
        SCOPED_TRACE(stand.prefix);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->name(), name);
        EXPECT_EQ(bound(root, std::string(stand.prefix) + "Anim"), name);
        // Only the position comes from the fixed table. The rotation checked below is still the
        // marker's, half a turn about the vertical axis.
        EXPECT_EQ(model->localPosition(), stand.localPosition);
        EXPECT_EQ(model->localEulerAngles(), (engine::Vec3{0.f, 180.f, 0.f})) << "turned as its marker";
    }
}

// Three stored values and three scenes make nine openings. A missing setting counts as off, just
// like a stored 0.
TEST_F(ArcadeScenesTest, TheScenesOwnSoundsAreSilentUnlessTheSoundIsSwitchedOn) {
    const char* paths[] = {game::CutSceneListenerBackup1::kTemplatePath, game::InfiniteEndCutSceneListener::kTemplatePath,
                           game::SummaryMenuCutscene::kTemplatePath};
    for (const auto& [stored, volume] : {std::pair{std::string(), 0.f}, std::pair{std::string("0"), 0.f},
                                         std::pair{std::string("1"), 1.f}}) {
        // An empty string in the table stands for a missing key, so the key is removed and not set
        // to some value.
        if (stored.empty()) game.engine().store().remove("soundEnabled");
        else ASSERT_EQ(game.run("set int soundEnabled " + stored), "ok");
        for (const char* path : paths) {
            SCOPED_TRACE(std::string(path) + " with soundEnabled " + (stored.empty() ? "absent" : stored));
            const auto root = open(path);
            const auto sources = root->getAllInChildren<engine::SoundPlayer>(true);
            // Without this check a scene that has no sources at all would pass the loop below
            // untested.
            ASSERT_FALSE(sources.empty());
            for (const auto& s : sources) EXPECT_EQ(s->volume, volume) << s->object().name();
            root->destroy();
            game.engine().step();
        }
    }
}

} // namespace
