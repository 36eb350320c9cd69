// The scenes that open the game: the starting intros' timings by the bridge's draw, their loading
// count and their hand-over by onboarding stage; the opening cinematic's belts on the bosses' bones,
// the soul's look, the music's rest and a skip in the middle of it, and its one hand-over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutscenes/GameStartCutsceneListener.hpp"
#include "cutscenes/StartingCutsceneListner.hpp"
#include "fight/FightBridgeScript.hpp"
#include "menus/MainMenuListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/Sounds.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "state/BackgroundMusicController.hpp"
#include "support/TestGame.hpp"

namespace {

using engine::Handle;
using engine::Object;
using game::GameStartCutsceneListener;
using game::StartingCutsceneListner;

constexpr const char* kMainMenu = "MainMenu(Clone)";
constexpr const char* kProfileMenu = "PlayerProfileMenuDublicate(Clone)";

// Each test starts from the running game with its main menu removed, a returning player (FirstPlay
// 4) and the sound on; tests that need a new player or silence change those settings before they
// open a scene. Times come from the engine's clock and menus are counted by root name, which is
// how a hand-over and its moment are observed.
class OpeningScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startToMenu();
        game.keepStartingIntros();
        ASSERT_EQ(game.run("set int FirstPlay 4"), "ok");
        ASSERT_EQ(game.run("set int soundEnabled 1"), "ok");
        // The main menu the start opened goes, so a menu found later is the one a scene opened.
        if (const auto menu = game::MainMenuListener::Share; menu && menu->hasObject()) menu->object().root()->destroy();
        // Removal takes effect at the end of a frame, so one is run before the test begins.
        ASSERT_EQ(game.run("frames 1"), "ok");
        // Subscribed only now, so the lines logged while the game started up are not in the list.
        logId = engine::Log::subscribe([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    }
    // The callback holds a pointer to this fixture, so it has to be gone before the fixture and
    // its log are.
    void TearDown() override { engine::Log::unsubscribe(logId); }

    double now() { return game.engine().clock().preciseTime(); }
    // Counts the roots of that exact name. One already marked for removal stays in the list until
    // its frame ends, so it is left out, or a scene just closed would still count as open.
    int open(const std::string& rootName) {
        int n = 0;
        for (const auto& root : game.engine().roots())
            if (root->name() == rootName && !root->isDestroyPending()) ++n;
        return n;
    }
    // The root is found by the last segment of the path: "PlayersGloves/1" would give "1(Clone)".
    // A path without a slash is used whole, because npos + 1 wraps to 0. Callers check the handle,
    // since a failed open does not stop the test here.
    Handle<Object> openScene(const std::string& path) {
        EXPECT_EQ(game.run("open " + path), "ok");
        return game.engine().find(path.substr(path.rfind('/') + 1) + "(Clone)");
    }
    // Matches any part of a line, so a test needs to know only the telling piece of a message.
    bool logged(const std::string& part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    testing_support::TestGame game;
    std::vector<std::string> log;
    int logId = 0;
};

// ---------------------------------------------------------------- starting intros

struct TimingCase {
    const char* name;
    int drawn;  // FightBridgeScript.rand
    int scene;  // which of the three opened
    double logo, loading;
};

// The draw chooses the timings and the path chooses the scene, so each case sets both. The menu
// follows the loading by 3.3 s: at 9.3 s for the first intro, 10.3 s for the second and 12.3 s for
// the third. A draw of 0 gets the third one's times.
TEST_F(OpeningScenesTest, TheDrawTimesTheLogoTheLoadingAndTheMenu) {
    const TimingCase cases[] = {
        {"first intro", 1, 1, 4.3, 6.0},
        {"second intro", 2, 2, 4.3, 7.0},
        {"third intro", 3, 3, 6.0, 9.0},
        {"a draw out of the table", 0, 3, 6.0, 9.0},
    };
    auto& sounds = game.engine().system<engine::Sounds>();
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the scene opens, so that the intro runs by this case's draw.
        game::FightBridgeScript::rand = c.drawn;
        // The list of played sounds goes on through all cases. Starting from its present length
        // leaves out the logo sounds of earlier intros.
        const std::size_t playsBefore = sounds.plays().size();
        const std::string rootName = "Starting_Cutscene_Combo" + std::to_string(c.scene) + "(Clone)";
        const auto scene = openScene(StartingCutsceneListner::kTemplateStem + std::to_string(c.scene));
        ASSERT_TRUE(scene);
        const double opened = now();
        const auto panel = scene->child(StartingCutsceneListner::kLoadingPanelChild);
        ASSERT_TRUE(panel);
        // -1 means not seen yet. The condition below notes only the first moment of each event,
        // then stops the run once the menu is there.
        double loadingAt = -1, menuAt = -1;
        ASSERT_TRUE(game.advanceUntil(
            [&] {
                if (loadingAt < 0 && panel->activeSelf()) loadingAt = now() - opened;
                if (menuAt < 0 && open(kMainMenu) > 0) menuAt = now() - opened;
                return menuAt >= 0;
            },
            20));
        double logoAt = -1;
        // The logo's moment is read afterwards from the recorded sounds: the first swoosh since
        // this intro opened.
        for (std::size_t i = playsBefore; i < sounds.plays().size(); ++i)
            if (sounds.plays()[i].clip == "swoosh_sound" && logoAt < 0) logoAt = sounds.plays()[i].unscaledTime - opened;
        EXPECT_NEAR(logoAt, c.logo, 0.06);
        EXPECT_NEAR(loadingAt, c.loading, 0.06);
        EXPECT_NEAR(menuAt, c.loading + 3.3, 0.06) << "3.3 s after the loading started";
        ASSERT_EQ(game.run("frames 1"), "ok");
        EXPECT_EQ(open(rootName), 0) << "the intro is gone once the menu is there";
        EXPECT_FALSE(scene);
        // The next case waits for a main menu to appear, so this one must be gone or it would be
        // found at once.
        game.engine().find(kMainMenu)->destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
}

// The skip goes straight to the loading, whose text is then sampled once a frame. Only changes are
// recorded, so a number shown for several frames counts once and a number passed over leaves the
// list too short.
TEST_F(OpeningScenesTest, TheLoadingTextShowsEveryNumberToAFullBarBeforeTheMenuComes) {
    game::FightBridgeScript::rand = 1;
    const auto scene = openScene(std::string(StartingCutsceneListner::kTemplateStem) + "1");
    ASSERT_TRUE(scene);
    const auto listener = scene->get<StartingCutsceneListner>();
    ASSERT_TRUE(listener && listener->loadingText && listener->sliderBar);
    ASSERT_EQ(game.run("call Starting_Cutscene_Combo1(Clone) TapToSkip"), "ok");
    std::vector<std::string> shown;
    // The text is read only while no menu is open, because the listener goes away with its scene
    // at the hand-over. The limit of 200 counts different texts, not frames.
    while (open(kMainMenu) == 0 && shown.size() < 200) {
        const std::string text = listener->loadingText->text;
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
            if (text == "100 %") {
                EXPECT_FLOAT_EQ(listener->sliderBar->fillAmount(), 1.f) << "full at 100";
            }
        }
        game.engine().step();
    }
    ASSERT_EQ(shown.size(), 101u) << "0 to 100, each in a frame of its own, all before the menu";
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], std::to_string(i) + " %");
}

struct HandOverCase {
    const char* name;
    int firstPlay;
    const char* menu;
    bool padShown;
};

// The stored stage decides the menu: 4 leads to the main menu and 0 to the profile menu. The
// object tagged as the game controller ends up shown for the returning player and hidden for the
// new one.
TEST_F(OpeningScenesTest, TheIntroHandsOverToTheMenuOfTheOnboardingStageOnce) {
    const HandOverCase cases[] = {
        {"a returning player", 4, kMainMenu, true},
        {"a new player", 0, kProfileMenu, false},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(game.run("set int FirstPlay " + std::to_string(c.firstPlay)), "ok");
        auto pad = game.engine().createObject("Pad");
        pad->setTag("GameController");
        const auto scene = openScene(std::string(StartingCutsceneListner::kTemplateStem) + "2");
        ASSERT_TRUE(scene);
        // The timer and a second call in the same frame: one menu.
        ASSERT_EQ(game.run("call Starting_Cutscene_Combo2(Clone) GoToMainMenu"), "ok");
        // The scene still exists until the frame ends, so it can receive the call again. The count
        // of one menu shows that the repeat is ignored.
        ASSERT_EQ(game.run("call Starting_Cutscene_Combo2(Clone) GoToMainMenu"), "ok");
        ASSERT_EQ(game.run("frames 1"), "ok");
        EXPECT_EQ(open(c.menu), 1);
        EXPECT_FALSE(scene);
        EXPECT_EQ(pad->activeSelf(), c.padShown);
        // destroy() only marks the root, so the list can be walked while its members are being
        // removed.
        for (const auto& root : game.engine().roots())
            if (root->name() == c.menu) root->destroy();
        pad->destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
}

// The fighters differ from run to run, so the test checks the ranges they come from: 1 to 14 for
// the first and 15 to 27 for the second. The ranges do not overlap, so the two are never the same
// model.
TEST_F(OpeningScenesTest, TheIntroStandsTwoDrawnFightersAndIsSilentWithTheSoundOff) {
    ASSERT_EQ(game.run("set int soundEnabled 0"), "ok");
    const auto scene = openScene(std::string(StartingCutsceneListner::kTemplateStem) + "3");
    ASSERT_TRUE(scene);
    ASSERT_EQ(game.run("frames 1"), "ok");
    const auto listener = scene->get<StartingCutsceneListner>();
    ASSERT_TRUE(listener && listener->player1 && listener->player2 && listener->audioSource);
    EXPECT_TRUE(logged("Audio Stop....!"));
    // Either way of silencing will do: the mute flag or a volume of zero.
    EXPECT_TRUE(listener->audioSource->mute || listener->audioSource->volume == 0.f);
    const auto& player = *listener->sequencer;
    EXPECT_EQ(player.binding("PlayerAnim").get(), listener->player1.get());
    EXPECT_EQ(player.binding("OpponentAnim").get(), listener->player2.get());
    // Model names are the path's last segment: "1(Clone)" from "PlayersGloves/1".
    const auto number = [](const std::string& name) { return std::stoi(name.substr(0, name.find('('))); };
    const int a = number(listener->player1->name());
    const int b = number(listener->player2->name());
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 14);
    EXPECT_GE(b, 15);
    EXPECT_LE(b, 27);
    // As a child of the scene the model is removed together with it.
    EXPECT_EQ(listener->player1->parent().get(), scene.get());
}

// ---------------------------------------------------------------- opening cinematic

class OpeningCinematicTest : public OpeningScenesTest {
protected:
    // The listener sits on the child "Cinematic", not on the root. The clock reading is taken
    // after the first frame, and the times given to advanceTo() count from there. If the root is
    // missing, the handle comes back empty and the caller's check ends the test.
    Handle<GameStartCutsceneListener> openCinematic() {
        const auto root = openScene(GameStartCutsceneListener::kTemplatePath);
        EXPECT_TRUE(root);
        EXPECT_EQ(game.run("frames 1"), "ok");
        opened = now();
        return root ? root->findChild("Cinematic")->get<GameStartCutsceneListener>() : Handle<GameStartCutsceneListener>();
    }
    // The music belongs to the game and not to the scene, so it can still be examined after the
    // cinematic has gone.
    engine::SoundPlayer& music() { return *game::BackgroundMusicController::instance()->musicSource(); }
    // Takes a time since the opening, not a duration: advanceTo(9.25) after advanceTo(9.1) runs
    // about 0.15 s. The times in a test therefore have to rise.
    void advanceTo(double seconds) { game.engine().advance(seconds - (now() - opened)); }

    double opened = 0;
};

// Each belt hangs on a bone of its own boss, at the place, rotation and scale the table gives for
// it, and is bound to its own track. Two belts go on right hands and the third on a spine.
TEST_F(OpeningCinematicTest, TheBeltsSitOnTheBossesBonesAsPlaced) {
    const auto scene = openCinematic();
    ASSERT_TRUE(scene && scene->boss1 && scene->boss2 && scene->boss3);
    struct Row {
        Handle<Object> belt, boss;
        const char* bone;
        const char* track;
        // Index into kBeltPlaces, so the rows depend on the order of that table.
        std::size_t place;
    };
    const Row rows[] = {
        {scene->belt1, scene->boss1, "rig:RightHand", "Belt1Anim", 0},
        {scene->belt2, scene->boss2, "rig:RightHand", "Belt2Anim", 1},
        {scene->belt3, scene->boss3, "rig:Spine", "Belt3Anim", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.track);
        ASSERT_TRUE(r.belt);
        const auto bone = r.belt->parent();
        ASSERT_TRUE(bone);
        EXPECT_EQ(bone->name(), r.bone);
        // Bosses of the same scene share a root, so this alone cannot tell whose bone it is. The
        // search below, which starts from this boss, settles that.
        EXPECT_EQ(bone->root().get(), r.boss->root().get());
        EXPECT_TRUE(game::CutsceneListenerBase::SearchHierarchyForBone(r.boss, r.bone).get() == bone.get())
            << "on this boss's own bone";
        const auto& place = GameStartCutsceneListener::kBeltPlaces[r.place];
        EXPECT_EQ(r.belt->localPosition(), place.position);
        const engine::Vec3 angles = r.belt->localEulerAngles();
        EXPECT_NEAR(angles.x, place.rotation.x, 1e-3);
        EXPECT_NEAR(angles.y, place.rotation.y, 1e-3);
        EXPECT_NEAR(angles.z, place.rotation.z, 1e-3);
        // The table holds one number for the scale, used on all three axes.
        EXPECT_EQ(r.belt->localScale(), (engine::Vec3{place.scale, place.scale, place.scale}));
        EXPECT_EQ(scene->sequencer->binding(r.track).get(), r.belt.get());
    }
    EXPECT_EQ(scene->belt1->name(), "Belt_09(Clone)");
    EXPECT_EQ(scene->belt3->name(), "Belt_06(Clone)");
}

// When the bone search finds nothing, the belt stays a child of the listener's object and the log
// names the missing bone. The cinematic carries on, and the first belt still finds its hand.
TEST_F(OpeningCinematicTest, ABossWithoutTheBoneLeavesItsBeltWithTheScene) {
    // Replaces the third boss's model with one that has no bones. It has to be registered before
    // the cinematic opens and spawns its models.
    game.engine().registerTemplate("PlayersGloves/22", [](Object& root) { root.addChild("Body"); });
    const auto scene = openCinematic();
    ASSERT_TRUE(scene && scene->belt3);
    EXPECT_EQ(scene->belt3->parent().get(), scene->objectHandle().get());
    EXPECT_TRUE(logged("rig:Spine"));
    EXPECT_EQ(scene->belt1->parent()->name(), "rig:RightHand") << "the other belts are not affected";
}

// The soul and the player's fighter are two instances of one model. The material must be set on
// the soul's own renderers: a change to anything the two share would show up on the fighter or on
// a model spawned later.
TEST_F(OpeningCinematicTest, TheSoulAloneWearsTheSoulMaterialOnItsSkin) {
    const auto scene = openCinematic();
    ASSERT_TRUE(scene && scene->player2 && scene->player && scene->soulMat1);
    // Both instances are compared child by child. Child 2 has no renderer and is left out of the
    // material check.
    for (std::size_t child = 0; child < 5; ++child) {
        SCOPED_TRACE(child);
        const auto soulPart = scene->player2->child(child);
        ASSERT_TRUE(soulPart);
        const auto renderer = soulPart->get<engine::Renderer>();
        if (child == 2) {
            EXPECT_FALSE(renderer) << "the rig";
            continue;
        }
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->material, scene->soulMat1);
        const auto playerRenderer = scene->player->child(child)->get<engine::Renderer>();
        EXPECT_NE(playerRenderer->material, scene->soulMat1) << "the player's fighter is the same model, undressed";
    }
    const auto later = game.engine().spawn("PlayersGloves/1");
    EXPECT_NE(later->child(0)->get<engine::Renderer>()->material, scene->soulMat1) << "the model itself is unchanged";
    later->destroy();
    // The soul came first and stands with the others under the listener; the round girl under the root.
    const auto& under = scene->object().children();
    // The size is checked before the fixed indices below are used. Those rely on the soul having
    // been added first and the player's fighter second.
    ASSERT_GE(under.size(), 6u);
    EXPECT_EQ(under[0].get(), scene->player2.get());
    EXPECT_EQ(under[1].get(), scene->player.get());
    EXPECT_EQ(scene->lagy->parent().get(), scene->object().root().get());
    EXPECT_EQ(scene->sequencer->binding("SoulAnim").get(), scene->player2.get());
    EXPECT_EQ(scene->sequencer->binding("PlayerAnim").get(), scene->player.get());
}

struct RestCase {
    const char* name;
    double skipAt;  // < 0: no skip
};

// The music pauses between 9.1 and 9.25 s and comes back between 15.1 and 15.25 s. A skip at 5 s
// finds it still playing, one at 11 s finds it paused and has to resume it. In each case exactly
// one main menu opens.
TEST_F(OpeningCinematicTest, TheMusicRestsFromNineToFifteenSecondsAndASkipGivesItBack) {
    const RestCase cases[] = {
        {"played out", -1},
        {"skipped before the rest", 5.0},
        {"skipped inside the rest", 11.0},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Started again for each case, so the pause seen later is the cinematic's own.
        music().play();
        const auto scene = openCinematic();
        ASSERT_TRUE(scene && scene->skipBtn);
        EXPECT_TRUE(scene->skipBtn->activeSelf()) << "a returning player may skip";
        if (c.skipAt >= 0) {
            advanceTo(c.skipAt);
            // The pause falls at about 9.16 s, so this expects false for the skip at 5 s and true
            // for the one at 11 s.
            EXPECT_EQ(music().isPaused(), c.skipAt > 9.16);
            ASSERT_EQ(game.run("click GameStartCutscene(Clone)/skipBtn"), "ok");
            ASSERT_EQ(game.run("frames 1"), "ok");
            EXPECT_FALSE(scene);
            EXPECT_TRUE(music().isPlaying()) << "the menus are not left silent";
            // Runs past the times of the pause, the return and the normal end. A timer that
            // outlived the skipped scene would show up here as silent music or as a second menu.
            advanceTo(20);
            EXPECT_TRUE(music().isPlaying());
        } else {
            // Each change is bracketed by a check shortly before and one shortly after, which pins
            // its moment without relying on a single exact frame.
            advanceTo(9.1);
            EXPECT_TRUE(music().isPlaying());
            advanceTo(9.25);
            EXPECT_TRUE(music().isPaused());
            advanceTo(15.1);
            EXPECT_TRUE(music().isPaused());
            advanceTo(15.25);
            EXPECT_TRUE(music().isPlaying());
            // Unskipped, the cinematic ends between 18.3 and 18.45 s, and its handle is empty from
            // then on.
            advanceTo(18.3);
            EXPECT_TRUE(scene);
            advanceTo(18.45);
            EXPECT_FALSE(scene);
        }
        EXPECT_EQ(open(kMainMenu), 1) << "one hand-over";
        // Removed so that the next case counts only the menu its own cinematic opens.
        game.engine().find(kMainMenu)->destroy();
        ASSERT_EQ(game.run("frames 1"), "ok");
    }
}

// Stage 0 hides the skip button, so the cinematic has to run its full length. It then opens the
// profile menu in place of the main menu and switches the header's first child on.
TEST_F(OpeningCinematicTest, ANewPlayerCannotSkipAndLandsInTheProfileMenuWithTheHeaderShown) {
    ASSERT_EQ(game.run("set int FirstPlay 0"), "ok");
    const auto bridge = game::FightBridgeScript::bInstance;
    ASSERT_TRUE(bridge);
    // The bridge holds the header only weakly, so the handle is locked and checked before its
    // child is used.
    const auto header = bridge->HeaderMenu.lock();
    ASSERT_TRUE(header && header->child(0));
    // Hidden first, so that finding it shown at the end is the hand-over's doing.
    header->child(0)->setActive(false);
    const auto scene = openCinematic();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->skipBtn->activeSelf());
    advanceTo(18.45);
    EXPECT_FALSE(scene);
    EXPECT_EQ(open(kProfileMenu), 1);
    EXPECT_EQ(open(kMainMenu), 0);
    EXPECT_TRUE(header->child(0)->activeSelf());
}

} // namespace
