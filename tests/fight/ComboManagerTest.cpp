// The player's side of a team fight on the HUD: which combo button a full gauge offers, what a
// spent gauge takes back, the bench's start values and the onboarding step at the first fight
// after the tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestWorld.hpp"
#include "fight/BattleGUI.hpp"
#include "fight/ComboManager.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace {

using fightkit::FightFramework;
using fightkit::MatchMode;
using game::ComboManager;
using game::GameConstants;

// A HUD started in a team fight of roster fighters 0 (the current player, 300 life) and 1 (the
// partner, 240 life, `partnerCombos` combos), past INIT.
struct ComboWorld {
    // The roster and the two stored indexes are written before open(), so the HUD starts with them
    // in place. The Share handle is read last, after 0.3 s of frames. A test that needs another
    // mode or mission at the start cannot use this constructor and sets up its own HudWorld.
    explicit ComboWorld(int partnerCombos = 4, int firstPlay = 4) : world(firstPlay) {
        auto& config = FightFramework::fightConfig;
        config.characters = {hud_test::HudWorld::fighter("Current", "me", 1, 300),
                             hud_test::HudWorld::fighter("Partner", "me", 1, 240)};
        config.characters[1]->numberOfCombosPlayerHave = partnerCombos;
        world.engine().store().setInt("CurrentPlayer", 0);
        world.engine().store().setInt("CurrentPlayer2", 1);
        hud = world.open();
        world.beginMatch();
        hud->OnShow();  // the framework shows it: the fight alert reaches it
        world.engine().advance(0.3);
        combos = ComboManager::Share;
    }
    // The indexes of the combo buttons on show.
    std::vector<int> shown() const {
        // Empty slots are skipped, and only the button's own flag is read, so a button under a
        // hidden parent still counts. The indexes come out in ascending order, so tests can
        // compare the result with a plain vector.
        std::vector<int> on;
        for (std::size_t i = 0; i < combos->ComboButtons.size(); ++i)
            if (combos->ComboButtons[i] && combos->ComboButtons[i]->activeSelf()) on.push_back(static_cast<int>(i));
        return on;
    }

    hud_test::HudWorld world;
    engine::Handle<game::DefaultBattleGUI> hud;
    engine::Handle<ComboManager> combos;
};

// Each row gets a fresh world and calls Combo() directly, without going through the gauge. The
// test then checks both the index that was drawn and the button that appeared, because the two can
// differ.
TEST(ComboOffer, TheFullGaugeOffersTheButtonOfTheModeFrontMemberAndCards) {
    struct Case {
        const char* name;
        MatchMode mode;
        bool currentInFront;
        bool priority;
        std::vector<int> cards;
        int advance;
        int expected;               // randomenumber afterwards
        std::vector<int> shown;
    };
    // With cards {2, 5} and the partner in front, comboPriority true yields the last card, 5,
    // while false yields comboAdvance, 2. In the last row index 12 is still stored in
    // randomenumber although no button can appear for it.
    const Case cases[] = {
        {"the current player gets the advanced card", MatchMode::MapMode, true, true, {2, 5}, 2, 2, {2}},
        {"the partner's first offer is the last card", MatchMode::MapMode, false, true, {2, 5}, 2, 5, {5}},
        {"the partner's later offers advance", MatchMode::MapMode, false, false, {2, 5}, 2, 2, {2}},
        {"knockout without cards: button 0", MatchMode::KnockoutMode, false, true, {}, 0, 0, {0}},
        {"knockout without cards, current player", MatchMode::KnockoutMode, true, true, {}, 0, 0, {0}},
        {"the endless run shows nothing", MatchMode::MultiEnimies, true, true, {3}, 3, 0, {}},
        {"a card the HUD has no button for", MatchMode::MapMode, true, true, {12}, 12, 12, {}},
    };
    for (const Case& c : cases) {
        // One combo for the partner: its draw 0 .. n-2 is empty and takes 0.
        ComboWorld w(1);
        // The mode changes only after the HUD has started, so the rows share one kind of start and
        // differ just in what Combo() reads.
        FightFramework::matchMode = c.mode;
        // The flag follows the card list, so both knockout rows run with comboGet false and still
        // get button 0. Outside knockout a false flag stops the offer, as the next test shows.
        GameConstants::comboGet = !c.cards.empty();
        GameConstants::claimedCards = c.cards;
        GameConstants::comboAdvance = c.advance;
        GameConstants::PLayer1True = c.currentInFront;
        w.combos->comboPriority = c.priority;
        // No row expects -7, so the rows that expect 0 prove that Combo() wrote the index. The
        // endless run row needs this most: it stores 0 but shows no button.
        w.combos->randomenumber = -7;
        w.combos->Combo();
        EXPECT_EQ(w.combos->randomenumber, c.expected) << c.name;
        EXPECT_EQ(w.shown(), c.shown) << c.name;
    }
}

TEST(ComboOffer, WithoutCombosInPlayOutsideKnockoutNothingIsOffered) {
    ComboWorld w;
    GameConstants::comboGet = false;
    // The 4 must survive the call. Here Combo() leaves the index alone, unlike in the endless run,
    // where it writes 0 and shows nothing.
    w.combos->randomenumber = 4;
    w.combos->Combo();
    EXPECT_EQ(w.combos->randomenumber, 4);
    EXPECT_TRUE(w.shown().empty());
}

TEST(ComboOffer, TakingTheButtonBackKeepsTheAdvanceWithoutCardsAndDrawsAClaimedOneWithThem) {
    ComboWorld w;
    GameConstants::comboGet = true;
    // Without claimed cards the offer falls back on comboAdvance, so button 3 appears. Taking it
    // back has nothing to draw from, which is why both the advance and the progress sprite stay as
    // they were.
    GameConstants::claimedCards = {};
    GameConstants::comboAdvance = 3;
    w.combos->Combo();
    ASSERT_EQ(w.shown(), std::vector<int>{3});
    const std::string sprite = w.hud->comboProgress->sprite;
    w.combos->DisableCombo();
    EXPECT_TRUE(w.shown().empty());
    EXPECT_EQ(GameConstants::comboAdvance, 3);
    EXPECT_EQ(w.hud->comboProgress->sprite, sprite);
    EXPECT_TRUE(w.combos->SliderCheck);
    EXPECT_TRUE(w.hud->comboProgress->object().parent()->activeSelf()) << "the progress ring is back";

    // The draw may pick either claimed card, so the test accepts 6 or 7 and builds the expected
    // sprite path from the value that was drawn. No button is on show at this point, so the draw
    // does not depend on one being hidden.
    GameConstants::claimedCards = {6, 7};
    w.combos->DisableCombo();
    EXPECT_TRUE(GameConstants::comboAdvance == 6 || GameConstants::comboAdvance == 7) << GameConstants::comboAdvance;
    EXPECT_EQ(w.hud->comboProgress->sprite, "ComboAvatars/" + std::to_string(GameConstants::comboAdvance));

    // An offered index without a button is taken back without a failure.
    w.combos->randomenumber = 40;
    EXPECT_NO_THROW(w.combos->DisableCombo());
}

// The whole cycle of one offer: a hit with a full gauge swaps the progress ring for the button, a
// further hit changes nothing, and a move reported with an empty gauge swaps them back.
// SliderCheck and ButtonCheck flip together at each swap.
TEST(ComboOffer, AHitThatFillsTheGaugeOffersOnceAndTheSpentGaugeTakesItBack) {
    ComboWorld w;
    GameConstants::comboGet = true;
    GameConstants::claimedCards = {4};
    GameConstants::comboAdvance = 4;
    // 100 of 100 points gives a CurrentGauge of 1, the full gauge that triggers the offer.
    w.world.p1->maxGaugePoints = 100;
    w.world.p1->currentGaugePoints = 100.f;
    const fightkit::HitBox box{};
    // The qualified name calls the base class's OnHit without virtual dispatch, whatever the HUD's
    // own class overrides.
    w.hud->BattleGUI::OnHit(box, nullptr, w.world.p1);
    EXPECT_FLOAT_EQ(w.combos->CurrentGauge, 1.f);
    EXPECT_EQ(w.shown(), std::vector<int>{4});
    EXPECT_FALSE(w.combos->SliderCheck);
    EXPECT_TRUE(w.combos->ButtonCheck);
    EXPECT_FALSE(w.hud->comboProgress->object().parent()->activeSelf());

    // Card 4 is the only claimed card and also the advance, so a repeated offer would overwrite
    // this 0 with 4.
    w.combos->randomenumber = 0;  // a second full hit does not offer again
    w.hud->BattleGUI::OnHit(box, nullptr, w.world.p1);
    EXPECT_EQ(w.combos->randomenumber, 0);

    auto jab = std::make_shared<fightkit::MoveDefinition>();
    jab->moveName = "Jab";
    w.world.p1->currentGaugePoints = 0.f;
    // The marker 0 from the step above has to go: the index must name button 4 again, the one on
    // show, for the take-back to hide it.
    w.combos->randomenumber = 4;
    w.hud->OnMove(jab, w.world.p1);
    EXPECT_TRUE(w.shown().empty());
    EXPECT_FALSE(w.combos->ButtonCheck);
    EXPECT_TRUE(w.combos->SliderCheck);
}

TEST(ComboOffer, TheComputersComboWithoutACardToHideStillStarts) {
    // One index lies below the card range and the other beyond the buttons, so neither has a card
    // to hide.
    for (int cardIndex : {-1, 30}) {
        ComboWorld w;
        GameConstants::comboGet = false;
        GameConstants::CardIndex = cardIndex;
        std::vector<std::string> errors;
        // The callback holds a reference to the local error list, so it is unsubscribed before
        // that list goes out of scope, and the checks come afterwards.
        const int id = engine::Log::subscribe([&](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        auto combo = std::make_shared<fightkit::MoveDefinition>();
        combo->moveName = "Combo3_Tornado_M";
        combo->isCutscene = true;
        w.hud->OnMove(combo, w.world.p2);
        engine::Log::unsubscribe(id);
        EXPECT_TRUE(errors.empty()) << cardIndex << ": " << (errors.empty() ? "" : errors.front());
        EXPECT_TRUE(GameConstants::TagHandler) << cardIndex;
    }
}

TEST(ComboBench, TheFirstStartFillsTheBenchAndTheCoverCountsDownOverTheTagButton) {
    ComboWorld w;
    EXPECT_FLOAT_EQ(GameConstants::Player1Health, 300.f);
    EXPECT_FLOAT_EQ(GameConstants::Player2Health, 240.f);
    EXPECT_FLOAT_EQ(w.combos->WaitingPlayerPower->value(), 1.f);
    auto tagButton = w.combos->tagAvatar->get<engine::Button>();
    EXPECT_TRUE(w.combos->CoverAvatar->object().activeSelf());
    EXPECT_EQ(tagButton->clickable(), engine::ClickResult::NotInteractable) << "the cover takes the press";
    // The constructor has already run 0.3 s, so the cover is still up at 10.8 s and gone at 12.3
    // s. Changing the countdown or the constructor's wait moves both checks.
    w.world.engine().advance(10.5);
    EXPECT_TRUE(w.combos->CoverAvatar->object().activeSelf());
    w.world.engine().advance(1.5);
    EXPECT_FALSE(w.combos->CoverAvatar->object().activeSelf());
    EXPECT_EQ(tagButton->clickable(), engine::ClickResult::Clicked);
}

TEST(ComboBench, KnockoutMissionThreeHalvesThePartnersLife) {
    // The mission number and the mode must be set before open(), because the halving happens while
    // the HUD starts. ComboWorld opens its HUD in its constructor, too early for that.
    hud_test::HudWorld world;
    GameConstants::KOMissionNo = 3;
    auto& config = FightFramework::fightConfig;
    config.characters = {hud_test::HudWorld::fighter("Current", "me", 1, 300),
                         hud_test::HudWorld::fighter("Partner", "me", 1, 241)};
    world.engine().store().setInt("CurrentPlayer2", 1);
    FightFramework::matchMode = MatchMode::KnockoutMode;
    world.open();
    world.engine().advance(0.3);
    // The odd life of 241 tells the two kinds of division apart: 241 / 2 is 120 in integers, while
    // a float division would give 120.5.
    EXPECT_FLOAT_EQ(GameConstants::Player2Health, 120.f) << "integer halving";
}

TEST(ComboBench, TheFirstFightAfterTheTutorialMovesTheOnboardingOnWithTheFightAlert) {
    // The second argument starts the world with an onboarding step of 2, and the fight's start
    // must store 3. The alert text is there because the constructor calls OnShow().
    ComboWorld w(4, 2);
    EXPECT_EQ(w.world.engine().store().getInt("FirstPlay", 0), 3);
    EXPECT_EQ(w.hud->mainAlert.text->text, FightFramework::fightConfig.selectedLanguage.fight);
}

} // namespace

namespace {

TEST(ComboSwitch, ASwitchThatCannotGoLeavesTheFightAsItWasWithTheControlsOn) {
    ComboWorld w;
    // Without a selected stage the switch cannot go through. It has to be cleared after ComboWorld
    // has started, so that only switchPlayer() meets the gap.
    FightFramework::fightConfig.selectedStage = nullptr;
    GameConstants::TagHandler = true;
    GameConstants::PLayer1True = true;
    // These values serve as a marker: a switch that got as far as writing the reset position would
    // replace the 1 in x.
    GameConstants::player1ResetPos = {1.f, 2.f, 3.f};
    auto pad = GameConstants::ControlPadButtons;
    ASSERT_TRUE(pad);
    // The pad is turned off first, so finding it enabled at the end proves that the failed switch
    // turned it on.
    game::hud::setPadInput(pad, false);
    w.combos->switchPlayer();
    w.world.engine().step();
    EXPECT_FALSE(w.world.engine().find("SwitchDialog(Clone)")) << "no banner";
    EXPECT_FALSE(GameConstants::PlayerSwitch);
    EXPECT_FALSE(GameConstants::checkTag);
    EXPECT_FLOAT_EQ(GameConstants::player1ResetPos.x, 1.f);
    EXPECT_FALSE(GameConstants::TagHandler);
    EXPECT_TRUE(pad->get<engine::TouchPad>()->enabled()) << "the controls are back";
}

} // namespace
