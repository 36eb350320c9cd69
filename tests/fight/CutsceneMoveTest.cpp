// The combo scenes: the power combo's slow motion and how the scene's end takes it back, the tag
// scene's switch and reset positions, a failed show that hands the fight back, and the shipped
// scene data, which gives every cut-scene move of the move data its scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HudTestWorld.hpp"
#include "fight/ComboManager.hpp"
#include "fight/ComboSceneLoader.hpp"
#include "fight/DefaultMove1.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/SequenceAsset.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"

namespace {

using engine::Handle;
using fightkit::FightFramework;
using fightkit::MatchMode;
using game::ComboScene;
using game::ComboSceneLoader;
using game::DefaultMove1;
using game::GameConstants;

// show() registers its scene template under this path and spawns it from there, so each call
// replaces what the path builds.
constexpr const char* kScenePath = "Test/Scene";

// A HUD with two bare fighters (a model each) and scenes made from data on a two-second sequence.
struct SceneWorld {
    // The fighters are created after beginMatch(), because each takes its definition from world.p1
    // or world.p2. Their "Model" children are what modelsShown() checks later.
    SceneWorld() {
        hud = world.open();
        world.beginMatch();
        for (int player : {1, 2}) {
            auto root = world.engine().createObject("Player" + std::to_string(player));
            auto c = root->add<fightkit::FighterController>();
            c->playerNum = player;
            c->myDefinition = player == 1 ? world.p1 : world.p2;
            c->character = root->addChild("Model");
            (player == 1 ? FightFramework::fighter1 : FightFramework::fighter2) = c;
        }
        // A scene without hits, such as the tag scenes below, is over once these 2 s have run,
        // which is why those tests advance by 2.0. A later hit keeps a scene going beyond the
        // sequence.
        engine::SequenceAsset sequence;
        sequence.name = "Seq";
        sequence.duration = 2.f;
        for (const char* track : {"PlayerAnim", "OpponentAnim", "PartnerAnim", "Hit"})
            sequence.tracks.push_back({.name = track});
        world.engine().system<engine::Assets>().add("Test/Seq", std::move(sequence));
        // Player 2 starts under AI control, so a test can see the scene take that control away and
        // give it back.
        FightFramework::SetAiControl(2, true);
    }

    // Makes a scene of that data and shows it for player 1.
    Handle<DefaultMove1> show(ComboScene data) {
        // The data arrives by value, so setting the sequence here leaves the caller's scene
        // untouched. The lambda below captures its own copy, because the template can be built
        // after this call has returned.
        data.sequence = "Test/Seq";
        world.engine().registerTemplate(kScenePath, [data](engine::Object& root) { ComboSceneLoader::build(root, data); });
        auto object = world.engine().spawn(kScenePath);
        auto scene = object->get<DefaultMove1>();
        // OnShow() is called by hand with player 1 as the caster and two empty objects as the
        // copies. The returned handle turns false when the scene is destroyed, and tests use that
        // as the sign of its end.
        scene->OnShow(FightFramework::fighter1, world.engine().createObject("Copy1"), world.engine().createObject("Copy2"));
        return scene;
    }
    static bool modelsShown() {
        // Both fighters must exist here, since each is dereferenced. The test of a failing show
        // has no second fighter and therefore checks fighter 1's model on its own.
        return FightFramework::fighter1->character->activeSelf() && FightFramework::fighter2->character->activeSelf();
    }
    double timeScale() { return world.engine().clock().timeScale(); }

    hud_test::HudWorld world;
    Handle<game::DefaultBattleGUI> hud;
};

ComboScene powerCombo(std::vector<game::CutsceneMove::CustomHit> hits) {
    ComboScene scene;
    scene.powerCombo = true;
    scene.hits = std::move(hits);
    return scene;
}

TEST(CutsceneSlowMotion, ThePowerCombosChainRunsItsPhasesAndTheEndGivesTheGameSpeedBack) {
    SceneWorld w;
    // One late hit: the scene outlasts the chain.
    const double shown = w.world.engine().clock().preciseTime();
    auto scene = w.show(powerCombo({{12.f, 1.f}}));
    std::vector<double> scales;
    double firstSlow = -1, lastChange = -1;
    // The loop stops when the scene is gone. The 3000 steps of 0.01 s are only a limit of 30 s
    // that keeps a scene that never ends from hanging the test.
    for (int i = 0; i < 3000 && scene; ++i) {
        w.world.engine().advance(0.01);
        const double scale = w.timeScale();
        // Only changes are recorded. While the list is empty the comparison is with normal speed,
        // so the list opens with the first slow value, 0.1; afterwards a scale is added when it
        // differs from the last one.
        if (scales.empty() ? scale != 1.0 : scale != scales.back()) {
            scales.push_back(scale);
            // Times count from just before the show, so they can be compared with the scene's own
            // time stamps.
            const double now = w.world.engine().clock().preciseTime() - shown;
            if (firstSlow < 0) firstSlow = now;
            lastChange = now;
        }
    }
    ASSERT_FALSE(scene) << "the scene ended";
    // Six slow phases; the third and the fifth give way at once, so four are seen between the
    // faster ones, and the end puts the game's speed back.
    const std::vector<double> expected = {0.1, 0.8, 0.1, 0.8, 0.1, 0.8, 0.1, 0.8, 1.0};
    EXPECT_EQ(scales, expected);
    // The tolerance is two of the loop's 0.01 s steps, since a change is noticed only at the step
    // after it.
    EXPECT_NEAR(firstSlow, DefaultMove1::kSlowMotionStart, 0.02);
    EXPECT_EQ(scene->counter, 6);
    // 0.85 s slow and 5.924 s faster, the rest up to the hit and the hold at the game's speed.
    EXPECT_NEAR(lastChange, 12.0 + 1.4, 0.05);
}

// Whichever way the scene goes, by ending or by being destroyed, no phase still waiting may set
// the speed again afterwards.
TEST(CutsceneSlowMotion, AnEndOrADestructionThatComesFirstCancelsTheChain) {
    for (const bool destroyed : {false, true}) {
        SceneWorld w;
        // The hit at 3 s ends the scene about 1.4 s later, at roughly 4.4 s, while the phases
        // alone take 0.85 + 5.924 = 6.774 s. The end therefore falls inside the chain.
        auto scene = w.show(powerCombo({{3.f, 1.f}}));
        while (w.timeScale() != 0.1) w.world.engine().advance(0.01);
        if (destroyed) scene->object().destroy();
        // 30 s is far longer than the chain, so a phase that was not cancelled would have run by
        // now and left its own scale behind.
        w.world.engine().advance(30.0);
        EXPECT_FALSE(scene) << destroyed;
        EXPECT_DOUBLE_EQ(w.timeScale(), 1.0) << (destroyed ? "destroyed" : "ended") << " mid-chain";
    }
}

// The tag scene still takes over and returns models, AI and TagHandler in this mode, but it makes
// no switch: no banner appears and EnemyLife stays at 1. Both sides' switch flags are tried in
// turn.
TEST(CutsceneTag, ATagSceneInTheEndlessModeOnlyGivesTheFightBack) {
    for (const bool playerSide : {true, false}) {
        SceneWorld w;
        FightFramework::matchMode = MatchMode::MultiEnimies;
        GameConstants::PlayerSwitch = playerSide;
        GameConstants::EnemySwitch = !playerSide;
        GameConstants::EnemyLife = 1;
        GameConstants::TagHandler = true;
        ComboScene tag;
        tag.isTag = true;
        auto scene = w.show(tag);
        // These two checks run mid-scene. Without them the checks after the end would also pass
        // for a scene that never hid the models or stopped the AI.
        EXPECT_FALSE(SceneWorld::modelsShown());
        EXPECT_FALSE(FightFramework::IsAiControlled(2));
        w.world.engine().advance(2.0);
        EXPECT_FALSE(scene);
        EXPECT_FALSE(w.world.engine().find("SwitchDialog(Clone)")) << playerSide;
        EXPECT_EQ(GameConstants::EnemyLife, 1);
        EXPECT_TRUE(SceneWorld::modelsShown());
        EXPECT_TRUE(FightFramework::IsAiControlled(2));
        EXPECT_FALSE(GameConstants::TagHandler);
    }
}

TEST(CutsceneTag, AMirroredTagSceneSwapsTheResetPositions) {
    struct Case {
        int mirror;
        bool playerSide;
        float first, second;  // x of the two reset positions it leaves
    } cases[] = {{1, true, -5.f, 5.f}, {-1, true, 5.f, -5.f}, {1, false, 5.f, -5.f}, {-1, false, -5.f, 5.f}};
    for (const Case& c : cases) {
        SceneWorld w;
        // Player 1 casts the scene, and it is the opponent's mirror that decides its direction:
        // the scene's x scale takes this value.
        FightFramework::fighter2->mirror = c.mirror;
        GameConstants::PlayerSwitch = c.playerSide;
        GameConstants::EnemySwitch = !c.playerSide;
        ComboScene tag;
        tag.isTag = true;
        auto scene = w.show(tag);
        EXPECT_FLOAT_EQ(scene->object().localScale().x, static_cast<float>(c.mirror));
        w.world.engine().advance(2.0);
        // Each side writes its own pair of reset positions, so the row's side chooses which pair
        // to read.
        const auto& first = c.playerSide ? GameConstants::player1ResetPos : GameConstants::enemy1ResetPos;
        const auto& second = c.playerSide ? GameConstants::player2ResetPos : GameConstants::enemy2ResetPos;
        EXPECT_FLOAT_EQ(first.x, c.first) << c.mirror << " " << c.playerSide;
        EXPECT_FLOAT_EQ(second.x, c.second) << c.mirror << " " << c.playerSide;
    }
}

TEST(CutsceneShow, AShowThatFailsGivesTheFightBackAsTheEndWould) {
    SceneWorld w;
    // The caster faces nobody: the show fails once it has taken the fight over.
    FightFramework::fighter2->object().destroy();
    w.world.engine().step();
    // The destroyed fighter's handle is also cleared, so the framework holds no opponent at all
    // when the show looks for one.
    FightFramework::fighter2 = {};
    GameConstants::TagHandler = true;
    auto pad = GameConstants::ControlPadButtons;
    ASSERT_TRUE(pad);
    // The failure does not come out of OnShow() as an exception: show() returns normally, and the
    // scene is gone after the next frame.
    auto scene = w.show(ComboScene{});
    w.world.engine().step();
    EXPECT_FALSE(scene) << "the scene is gone";
    EXPECT_TRUE(FightFramework::fighter1->character->activeSelf());
    EXPECT_TRUE(FightFramework::IsAiControlled(2)) << "player 2's AI as it was";
    EXPECT_TRUE(pad->get<engine::TouchPad>()->enabled());
    EXPECT_FALSE(GameConstants::TagHandler);
}

// ------------------------------------------------------------------ the shipped scenes

TEST(ComboScenes, EveryCutsceneMoveHasItsSceneAndEveryCardItsCombo) {
    hud_test::HudWorld world;
    // The fight data has to be loaded before the loop, which reads the real roster rather than
    // fighters made by the test.
    FightFramework::EnsureFightData();
    // Fighters can share a scene, so the paths go into a set and each scene is spawned and checked
    // once.
    std::set<std::string> paths;
    for (const auto& fighter : FightFramework::fightConfig.characters) {
        std::set<int> cards;
        int combos = 0;
        for (const auto& set : fighter->moves) {
            for (const auto& move : set.moves) {
                if (!move->isCutscene) continue;
                ++combos;
                paths.insert(move->cutsceneObjectPath);
                const int button = static_cast<int>(move->input.button);
                // Card buttons start at 9, so button 11 stands for card 2. A cut-scene move on a
                // lower button still counts as a combo but covers no card.
                if (button >= 9) cards.insert(button - 9);
            }
            // A tag move adds its scene to the list to be checked but does not count towards the
            // fighter's combos.
            if (set.tagMove) paths.insert(set.tagMove->cutsceneObjectPath);
        }
        EXPECT_EQ(fighter->numberOfCombosPlayerHave, combos) << fighter->characterName;
        for (int card = 0; card < game::ComboManager::kComboSlots; ++card)
            EXPECT_TRUE(cards.count(card)) << fighter->characterName << " has no combo for card " << card;
    }
    for (const std::string& path : paths) {
        auto scene = world.engine().spawn(path);
        ASSERT_TRUE(scene) << path;
        auto move = scene->get<DefaultMove1>();
        ASSERT_TRUE(move) << path;
        ASSERT_TRUE(move->sequencePlayer && move->sequencePlayer->asset) << path;
        // The comparisons work in both directions: the named path must carry the flag, and a scene
        // at another path must not. In the same way a tag scene must have no hits and the others
        // must have some.
        EXPECT_EQ(move->isTag, path == "CutsceneMoves/Tagging") << path;
        EXPECT_EQ(move->powerCombo, path == "CutsceneMoves/Combo1_Power") << path;
        EXPECT_EQ(move->hits.empty(), move->isTag) << path;
        scene->destroy();
    }
}

// Each text holds one fault, and the error must give the file name followed by a dotted path with
// indexes from zero. In the second case the hit at 1 follows the hit at 2, so the path points at
// hits.1, the one out of order.
TEST(ComboScenes, AFaultySceneListNamesTheFileAndTheField) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"scenes": [{"sequence": "S"}]})", "scenes.0.path"},
        {R"({"scenes": [{"path": "P", "hits": [{"timeStamp": 2, "damage": 1}, {"timeStamp": 1, "damage": 1}]}]})",
         "scenes.0.hits.1.timeStamp"},
        {R"({"scenes": [{"path": "P", "playerPos": [1, 1]}]})", "scenes.0.playerPos"},
        {R"({"scenes": [{"path": "P"}, {"path": "P"}]})", "scenes.1.path"},
        {R"({"scenes": [{"path": "P", "isTag": 1}]})", "scenes.0.isTag"},
    };
    for (const auto& c : cases) {
        try {
            ComboSceneLoader::parse(c.text, "scenes.json");
            // This line is reached only when parse() accepts the faulty text, which fails the
            // case.
            ADD_FAILURE() << c.text;
        } catch (const game::ComboSceneFileError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("scenes.json: ") + c.field), std::string::npos) << e.what();
        }
    }
}

} // namespace
