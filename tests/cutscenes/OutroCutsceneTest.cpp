// The timed-punch finisher: its start analytics by match mode, and, opened during a map fight as the
// outro start opens it, a press closing its window, the missed window's ending, the hit's voice and
// effect, and the one end of the match.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cutscenes/OutroCutscene.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/Sounds.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/fightkit/FightEvents.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"
#include "support/TimedPunchFinisher.hpp"

namespace {

using engine::Handle;
using fightkit::FightFramework;
using fightkit::MatchMode;
using game::GameConstants;
using game::OutroCutscene;

// ---------------------------------------------------------------- start analytics

TEST(OutroCutsceneAnalytics, OneParameterByMatchModeAndNoEventOutsideMapKnockoutAndMultiplayer) {
    // StartingAnalytics takes no arguments and reads four statics. Each row sets all four, so a
    // mode that reads the wrong one shows up as a wrong key or a wrong number.
    struct Case {
        MatchMode mode;
        int episode, level, mission;
        std::optional<nlohmann::json> params;  // none: no event
    };
    // In map mode the episode becomes part of the key and the level is the value: episode 4, level
    // 7 gives Start_Outro_Episode_4 with 7. The knockout row has the same episode and level but
    // must send its mission, 6. Multiplayer sends a fixed text, and the last three modes send
    // nothing.
    const Case cases[] = {
        {MatchMode::MapMode, 4, 7, 0, nlohmann::json{{"Start_Outro_Episode_4", 7}}},
        {MatchMode::MapMode, 1, 3, 5, nlohmann::json{{"Start_Outro_Episode_1", 3}}},
        {MatchMode::KnockoutMode, 4, 7, 6, nlohmann::json{{"Start_Outro_KO", 6}}},
        {MatchMode::MultiplayerMode, 4, 7, 6, nlohmann::json{{"Start_Outro_MultiPlayer", "MultiPlayer"}}},
        {MatchMode::VersusMode, 4, 7, 6, std::nullopt},
        {MatchMode::MultiEnimies, 4, 7, 6, std::nullopt},
        {MatchMode::StoryMode, 4, 7, 6, std::nullopt},
    };
    for (const bool ready : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + (ready ? ", suite ready" : ", suite not ready"));
            // A new world for every row keeps the recorder free of events from the rows before.
            monetisation_test::World w;
            if (ready) {
                w.placeAnalytics();
                w.eng().advance(0.5);
            }
            // These are statics and outlive the world, so each row writes all of them instead of
            // relying on defaults.
            FightFramework::matchMode = c.mode;
            GameConstants::EpisodeNumber = c.episode;
            GameConstants::MapLevelNo = c.level;
            GameConstants::KOMissionNo = c.mission;
            OutroCutscene::StartingAnalytics();
            std::vector<nlohmann::json> outro;
            for (const auto& call : w.sdks().analytics().recorder().callsNamed("event"))
                if (call.args["name"] == "Outro") outro.push_back(call.args["params"]);
            // The streamed front() is evaluated only when the expectation fails, that is when the
            // list has an element, so an empty list is never read.
            if (!ready || !c.params) {
                EXPECT_TRUE(outro.empty()) << outro.front().dump();
                continue;
            }
            // ASSERT rather than EXPECT, because front() on an empty vector is undefined.
            ASSERT_EQ(outro.size(), 1u);
            EXPECT_EQ(outro.front(), *c.params);
        }
    }
}

// ---------------------------------------------------------------- in a map fight

class OutroCutsceneTest : public ::testing::Test {
protected:
    // The order matters: the fight must stand before the finisher opens, and both counters must
    // listen before it opens so that no end is missed. The last step gives the finisher its first
    // frame.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing_support::fightBeforeTheOutro(game));
        logId = engine::Log::subscribe([this](engine::LogLevel, const std::string& line) {
            if (line == "Alpha") ++alphas;
        });
        gameEnd = fightkit::FightEvents::GameEnd.subscribe([this](auto&, auto&) { ++gameEnds; });
        finisher = testing_support::openTimedPunch(game.engine());
        ASSERT_TRUE(finisher);
        step();
    }
    // The callback captures this, so it has to go before the fixture does.
    void TearDown() override { engine::Log::unsubscribe(logId); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) game.engine().step();
    }
    double scale() { return game.engine().clock().timeScale(); }
    // Frames until the finisher opens a window; fails after a minute of frames.
    void untilWindowOpens() {
        // In spite of its name, ButtonClicked is true while a window is open and a press clears
        // it. A fatal failure in here returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        for (int i = 0; i < 3600 && !finisher->ButtonClicked; ++i) step();
        ASSERT_TRUE(finisher->ButtonClicked);
    }
    double sequenceTime() { return finisher->sequencer->time(); }

    // Declared first and therefore destroyed last, after the handle and the subscription that
    // refer to things living in the game.
    testing_support::TestGame game;
    // The handle turns false once the finisher is destroyed; several tests wait for that.
    Handle<OutroCutscene> finisher;
    int logId = 0;
    // Counts the requests to end, one for each DestroyMe call, while gameEnds counts the ends the
    // match went through. The two may differ.
    int alphas = 0;
    int gameEnds = 0;
    engine::Subscription gameEnd;
};

TEST_F(OutroCutsceneTest, APressStopsItsWindowsTimerAndTheNextWindowStartsAfresh) {
    ASSERT_NO_FATAL_FAILURE(untilWindowOpens());
    EXPECT_NEAR(scale(), OutroCutscene::kFirstWindowScale, 1e-6);
    EXPECT_FLOAT_EQ(finisher->TimeOut, OutroCutscene::kFirstTimeOut);
    while (finisher->Timer_ < 1.2f) step();
    // The press comes at about 1.2 of the first window's 1.7, so the window is still open and has
    // about 0.5 left.
    ASSERT_EQ(game.run("click OutroTimedPunch(Clone)/Button1"), "ok");
    EXPECT_FLOAT_EQ(finisher->Timer_, 0.f);
    EXPECT_FALSE(finisher->ButtonClicked);
    EXPECT_NEAR(scale(), OutroCutscene::kBetweenWindowsScale, 1e-6);
    // After the first press Button5 refers to the same object as Button2, the button the next
    // window offers.
    EXPECT_EQ(finisher->Button5, finisher->Button2);
    // Longer than the rest of the first window would have lasted: nothing runs out.
    step(60);
    // The 0.5 that was left would run out in about 48 frames at roughly 0.0103 a frame, so a timer
    // that still ran would have passed its limit within these 60.
    EXPECT_FLOAT_EQ(finisher->Timer_, 0.f);
    // The flag reads the other way round from its name: it stays true while no window has been
    // missed and turns false when one runs out.
    EXPECT_TRUE(finisher->end);
    EXPECT_LT(sequenceTime(), OutroCutscene::kClosingPart);
    ASSERT_NO_FATAL_FAILURE(untilWindowOpens());
    // The bound leaves room for about one counted frame, so time carried over from the first
    // window would fail here.
    EXPECT_LT(finisher->Timer_, 0.02f) << "the second window counts from 0";
    EXPECT_FLOAT_EQ(finisher->TimeOut, OutroCutscene::kTimeOut);
    EXPECT_NEAR(scale(), OutroCutscene::kWindowScale, 1e-6);
    EXPECT_TRUE(finisher->Button2->activeInHierarchy());
    EXPECT_EQ(finisher->progressBar->object().parent(), finisher->Button2) << "the bar follows the offered button";
}

TEST_F(OutroCutsceneTest, TheMissedWindowRunsOnceAndEndsTheMatch) {
    ASSERT_NO_FATAL_FAILURE(untilWindowOpens());
    // The expected count is 1.7 / (0.01 + 0.02 / 60), about 164.5 frames, give or take two. The
    // cap of 600 is well above that and merely stops an endless loop.
    int frames = 0;
    while (finisher->end && frames < 600) {
        step();
        ++frames;
    }
    ASSERT_FALSE(finisher->end) << "the first window ran out";
    // The timer runs at 0.01 a frame plus the scaled frame time.
    EXPECT_NEAR(frames, 1.7 / (0.01 + 0.02 / 60.0), 2.0);
    for (const auto& button : {finisher->Button1, finisher->Button2, finisher->Button3, finisher->Button4})
        EXPECT_FALSE(button->activeSelf()) << button->name();
    EXPECT_NEAR(scale(), OutroCutscene::kClosingScale, 1e-6);
    EXPECT_TRUE(finisher->sequencer->isPlaying());
    const double closingStart = sequenceTime();
    // Running out moves the sequence straight to its closing part, however far it had played by
    // then.
    EXPECT_NEAR(closingStart, OutroCutscene::kClosingPart, 0.05);
    // The timer is still over its limit on every later frame; the closing part plays on all the same.
    step(30);
    // Handling the miss again on each frame would keep setting the sequence back to kClosingPart,
    // so this progress shows that it was handled once.
    EXPECT_GT(sequenceTime(), closingStart + 0.5);
    // The handle ends the loop as soon as the finisher is gone. The five frames after it give a
    // late second end time to show in the counters.
    for (int i = 0; i < 600 && finisher; ++i) step();
    step(5);
    EXPECT_FALSE(finisher) << "the finisher is gone";
    EXPECT_EQ(alphas, 1);
    EXPECT_EQ(gameEnds, 1);
    // The finisher has to undo its slow motion, or the time scale would stay changed for whatever
    // follows the match.
    EXPECT_DOUBLE_EQ(scale(), 1.0);
    EXPECT_EQ(game.run("state whoWin"), "1");
}

// The missed window's end and the last press's end can come due in one frame, while the finisher is
// still there until the frame's end. At a boss level a second end would open a second level-end scene.
TEST_F(OutroCutsceneTest, TwoEndsInOneFrameEndTheMatchOnce) {
    testing_support::stubScreen(game.engine(), "LevelEndCutscene");
    // Level 5 is a boss level in episodes 1 and 2 but not in episode 3, so this relies on the
    // episode that the fight helper sets.
    ASSERT_EQ(game.run("state MapLevelNo 5"), "ok");
    // No frame runs between the two calls. Destruction waits for the frame's end, so the second
    // call still reaches a living finisher.
    finisher->DestroyMe();
    finisher->DestroyMe();
    step(5);
    EXPECT_EQ(alphas, 2) << "both ends were asked for";
    // Each comparison adds 0 or 1, which makes this a count of the level-end scenes among the
    // roots.
    int levelEnds = 0;
    for (const auto& root : game.engine().roots()) levelEnds += root->name() == "LevelEndCutscene(Clone)";
    EXPECT_EQ(levelEnds, 1) << "and the match ended once";
    EXPECT_FALSE(finisher);
    EXPECT_DOUBLE_EQ(scale(), 1.0);
}

TEST_F(OutroCutsceneTest, TheHitIsVoicedByPlayerTwosGenderWithTheFemaleVoiceForAnUnknownOne) {
    struct Case {
        fightkit::FighterGender gender;
        const char* voice;
    };
    const Case cases[] = {
        {fightkit::FighterGender::Male, "outro_male_hit"},
        {fightkit::FighterGender::Female, "outro_female_hit"},
        {fightkit::FighterGender::Unknown, "outro_female_hit"},
    };
    // A reference to the fighter's own definition, so a changed gender is seen by the next Punch.
    // The old value is kept and put back at the end.
    auto& definition = *FightFramework::fighter2->myDefinition;
    const auto gender = definition.gender;
    auto& sounds = game.engine().system<engine::Sounds>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gender));
        definition.gender = c.gender;
        // The list of plays keeps growing, so the sounds of one hit are those added after this
        // count.
        const std::size_t before = sounds.plays().size();
        finisher->Punch();
        std::vector<std::string> heard;
        for (std::size_t i = before; i < sounds.plays().size(); ++i)
            heard.push_back(sounds.plays()[i].source + " " + sounds.plays()[i].clip);
        // Comparing the whole list also catches an extra sound, a swapped order or a clip on the
        // wrong source.
        EXPECT_EQ(heard, (std::vector<std::string>{std::string("audioSource ") + c.voice, "audioSource2 outro_punch"}));
    }
    ASSERT_EQ(game.run("set int soundEnabled 0"), "ok");
    const std::size_t before = sounds.plays().size();
    finisher->Punch();
    EXPECT_EQ(sounds.plays().size(), before) << "no voice with the sound off";
    definition.gender = gender;
}

TEST_F(OutroCutsceneTest, TheHitsEffectStandsUnderItsPlaceForOneAndAHalfSecondsOfScaledTime) {
    // The index counts from 1: 2 means effectPlaces[1].
    finisher->EffectPlaceIndex = 2;
    finisher->Punch();
    const auto effect = finisher->tempEffect;
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->parent(), finisher->effectPlaces[1]) << "place EffectPlaceIndex - 1";
    EXPECT_EQ(effect->localPosition(), engine::Vec3{});
    const double bornAt = game.engine().clock().preciseTime();
    // The finisher changes the time scale meanwhile; the effect's life is counted in scaled time.
    while (game.engine().clock().preciseTime() < bornAt + OutroCutscene::kEffectLife - 0.01) {
        ASSERT_TRUE(effect) << "gone after " << game.engine().clock().preciseTime() - bornAt << " s";
        step();
    }
    // Life is checked from both sides: with one and a half seconds the effect must still stand
    // until about 1.49 and be gone after 1.51. The frame cap guards against a time scale so low
    // that the clock hardly moves, and the extra step lets the destruction take effect.
    for (int i = 0; i < 600 && game.engine().clock().preciseTime() < bornAt + OutroCutscene::kEffectLife + 0.01; ++i) step();
    step();
    EXPECT_FALSE(effect);
}

TEST_F(OutroCutsceneTest, TheFirstBlowSwapsTheButtonsAndLandsOnTheFirstPlace) {
    const auto& rect = *finisher->Button2->get<engine::RectBox>();
    // A single blow could put the button inside the allowed box by luck, so twenty are tried.
    for (int blow = 0; blow < 20; ++blow) {
        // Index and button are set back to the wrong state before every blow, so each Punch1 has
        // to set the index to 1 and hide Button1 by itself.
        finisher->EffectPlaceIndex = 2;
        finisher->Button1->setActive(true);
        finisher->Punch1();
        EXPECT_FALSE(finisher->Button1->activeSelf());
        EXPECT_TRUE(finisher->Button2->activeSelf());
        const engine::Vec2 at = rect.anchoredPosition();
        EXPECT_TRUE(at.x >= -650 && at.x <= 649 && at.y >= -376 && at.y <= 99) << at.x << ", " << at.y;
        EXPECT_EQ(finisher->EffectPlaceIndex, 1);
    }
    const engine::Vec3 player = finisher->player->position(), punch = OutroCutscene::kPlayerPunchPosition;
    EXPECT_NEAR(player.x, punch.x, 1e-3);
    EXPECT_NEAR(player.y, punch.y, 1e-3);
    EXPECT_NEAR(player.z, punch.z, 1e-3);
    step();
    EXPECT_EQ(finisher->playerAnimator->currentStateName(), "Right");
    EXPECT_EQ(finisher->oppAnimator->currentStateName(), "Punch_Reaction");
    // Punch1 does not hit at once: the effect that Punch creates is due after kPunchDelay of
    // scaled time, so the wait runs on the scaled clock.
    const double at = game.engine().clock().preciseTime();
    while (game.engine().clock().preciseTime() < at + OutroCutscene::kPunchDelay + 0.01) step();
    ASSERT_TRUE(finisher->tempEffect) << "the hit follows";
    EXPECT_EQ(finisher->tempEffect->parent(), finisher->effectPlaces[0]);
}

} // namespace
