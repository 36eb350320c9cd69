// The fight step on small fixtures: two plain fighters a short step apart, no AI, scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/fightkit/FightMatchRunner.hpp"

namespace {

using namespace fightkit;

MoveDefinitionPtr move(std::string name, FightButton button, int startUp, float damage) {
    auto m = std::make_shared<MoveDefinition>();
    m->moveName = std::move(name);
    m->input.button = button;
    m->startUpFrames = startUp;
    m->activeFrames = 2;
    m->recoveryFrames = 6;
    m->reach = 1.5f;
    m->damage = damage;
    m->chipDamage = 1.f;
    m->hitStunFrames = 10;
    m->blockStunFrames = 6;
    m->gaugeGain = 10.f;
    return m;
}

FighterDefinitionPtr plainFighter() {
    auto d = std::make_shared<FighterDefinition>();
    d->characterName = "Plain";
    d->lifePoints = 100;
    d->maxGaugePoints = 100;
    FighterMoveSet set;
    set.moves.push_back(move("Jab", FightButton::Button1, 3, 10.f));
    auto sweep = move("Sweep", FightButton::Button2, 4, 8.f);
    sweep->height = MoveDefinition::HitHeight::Low;
    sweep->knockDown = true;
    set.moves.push_back(sweep);
    auto special = move("Palm", FightButton::Button3, 4, 20.f);
    special->gaugeCost = 50.f;
    special->special = true;
    set.moves.push_back(special);
    auto uppercut = move("Uppercut", FightButton::Button4, 3, 8.f);
    uppercut->input.stance = MoveInput::Stance::Crouching;
    uppercut->launcher = true;
    uppercut->pushBack = 0.f;
    set.moves.push_back(uppercut);
    auto guard = move("Guard", FightButton::Button5, 1, 0.f);
    guard->activeFrames = 4;
    guard->recoveryFrames = 3;
    guard->guard = true;
    set.moves.push_back(guard);
    auto flick = move("Flick", FightButton::Button6, 1, 2.f);  // quick enough to juggle with
    flick->activeFrames = 1;
    flick->recoveryFrames = 1;
    flick->pushBack = 0.f;
    set.moves.push_back(flick);
    auto heavy = move("Heavy", FightButton::Button7, 3, 12.f);
    heavy->airKnockDown = true;
    set.moves.push_back(heavy);
    auto lunge = move("Lunge", FightButton::Button8, 4, 5.f);  // short and slow to recover: a whiff to punish
    lunge->reach = 1.f;
    lunge->recoveryFrames = 30;
    set.moves.push_back(lunge);
    d->moves.push_back(set);
    return d;
}

// Records the events a test asks about, with what the fight looked like as each arrived.
class Recorder : public FightEventSink {
public:
    explicit Recorder(const FightSimulation* const* fight) : fight_(fight) {}
    std::vector<std::string> lines;
    float gaugeAtHit = -1.f;
    float gaugeAtCast = -1.f;

    void hit(const HitBox&, const MoveDefinitionPtr& m, const FighterDefinitionPtr& by) override {
        lines.push_back("Hit " + m->moveName + " by " + std::to_string(by->playerNum));
        gaugeAtHit = (*fight_)->fighter(by->playerNum).gauge;
    }
    void block(const HitBox&, const MoveDefinitionPtr& m, const FighterDefinitionPtr& by) override {
        lines.push_back("Block " + m->moveName + " by " + std::to_string(by->playerNum));
    }
    void parry(const HitBox&, const MoveDefinitionPtr& m, const FighterDefinitionPtr& by) override {
        lines.push_back("Parry " + m->moveName + " by " + std::to_string(by->playerNum));
    }
    void moveCast(const MoveDefinitionPtr& m, const FighterDefinitionPtr& by) override {
        lines.push_back("MoveCast " + m->moveName);
        gaugeAtCast = (*fight_)->fighter(by->playerNum).gauge;
    }
    void roundEnd(const FighterDefinitionPtr& winner, const FighterDefinitionPtr&) override {
        lines.push_back("RoundEnd " + std::to_string(winner->playerNum));
    }
    void roundBegin(int round) override { lines.push_back("RoundBegin " + std::to_string(round)); }
    void timeOver() override { lines.push_back("TimeOver"); }
    void gameEnd(const FighterDefinitionPtr& winner, const FighterDefinitionPtr&) override {
        lines.push_back("GameEnd " + std::to_string(winner->playerNum));
    }

    int count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

private:
    const FightSimulation* const* fight_;
};

// The framework's round rules, counting the decisions they are asked for.
class CountingRoundHooks : public FightRoundHooks {
public:
    int timeOvers = 0;
    int roundEnds = 0;
    void timeOver(FightSimulation& fight) override {
        ++timeOvers;
        FightRoundHooks::timeOver(fight);
    }
    void roundEnd(FightSimulation& fight, int loser, bool otherSideWonMatch) override {
        ++roundEnds;
        FightRoundHooks::roundEnd(fight, loser, otherSideWonMatch);
    }
};

class FightStep : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // With a profile, the computer plays player 2 by it.
    void start(float roundSeconds = 30.f, const FightAiProfile* ai = nullptr) {
        FightMatchRunner::Options o;
        o.config.roundOptions.timer = roundSeconds;
        o.config.roundOptions.startFightDelay = 0.f;
        o.config.roundOptions.p1XPosition = -0.6f;
        o.config.roundOptions.p2XPosition = 0.6f;
        o.player1 = plainFighter();
        o.player2 = plainFighter();
        o.aiControl = {false, ai != nullptr};
        if (ai) o.config.aiOptions.profiles.fill(*ai);
        o.events = &events;
        o.hooks = &hooks;
        match = std::make_unique<FightMatchRunner>(o);
        fight = &match->fight();
        while (!fight->state().fightStarted) step();
    }
    FighterState& f(int player) { return match->fight().fighter(player); }
    void step(FightInput p1 = {}, FightInput p2 = {}) { match->step({p1, p2}); }
    void steps(int n, FightInput p1 = {}, FightInput p2 = {}) {
        for (int i = 0; i < n; ++i) step(p1, p2);
    }
    static FightInput press(FightButton b, int horizontal = 0, int vertical = 0) {
        FightInput in = hold(horizontal, vertical);
        in.press(b);
        return in;
    }
    static FightInput hold(int horizontal, int vertical = 0) {
        FightInput in;
        in.horizontal = static_cast<std::int8_t>(horizontal);
        in.vertical = static_cast<std::int8_t>(vertical);
        return in;
    }
    static FightInput holdButton(FightButton b) {
        FightInput in;
        in.held = buttonBit(b);
        return in;
    }

    const FightSimulation* fight = nullptr;
    Recorder events{&fight};
    FightHooks hooks;
    std::unique_ptr<FightMatchRunner> match;
};

TEST_F(FightStep, HitTakesLifeStunsAndPaysGaugeBeforeTheEvent) {
    step(press(FightButton::Button1));
    EXPECT_EQ(f(1).action, FighterAction::Attacking);
    steps(3);  // start-up of the jab
    ASSERT_EQ(events.lines.back(), "Hit Jab by 1");
    EXPECT_FLOAT_EQ(f(2).life, 90.f);
    EXPECT_FLOAT_EQ(events.gaugeAtHit, 10.f) << "the attacker's gauge is paid before the hit event";
    EXPECT_EQ(f(2).action, FighterAction::HitStun);

    // Stunned, the defender cannot answer; it recovers after the move's stun.
    step({}, press(FightButton::Button1));
    EXPECT_EQ(f(2).action, FighterAction::HitStun);
    steps(9);
    EXPECT_EQ(f(2).action, FighterAction::Idle);
}

TEST_F(FightStep, BlockTakesOnlyChipAndLowMovesNeedACrouchingBlock) {
    // Player 2 faces left, so holding right is holding back.
    const FightInput back = hold(+1);
    step(press(FightButton::Button1), back);
    steps(3, {}, back);
    EXPECT_EQ(events.lines.back(), "Block Jab by 2");
    EXPECT_FLOAT_EQ(f(2).life, 99.f);
    EXPECT_EQ(f(2).action, FighterAction::BlockStun);
    steps(20);

    const float before = f(2).life;
    step(press(FightButton::Button2), back);
    steps(4, {}, back);
    EXPECT_EQ(events.lines.back(), "Hit Sweep by 1") << "a standing block does not stop a low move";
    EXPECT_LT(f(2).life, before - 5.f);
    steps(120);

    match->fight().setPosition(1, -0.6f, 0.f);
    match->fight().setPosition(2, 0.6f, 0.f);
    const FightInput crouchBack = hold(+1, -1);
    const float again = f(2).life;
    step(press(FightButton::Button2), crouchBack);
    steps(4, {}, crouchBack);
    EXPECT_EQ(events.lines.back(), "Block Sweep by 2");
    EXPECT_FLOAT_EQ(f(2).life, again - 1.f);
}

TEST_F(FightStep, AGuardBegunTwoStepsBeforeTheHitParriesIt) {
    const FightInput back = hold(+1);
    step(press(FightButton::Button1));
    step();
    steps(2, {}, back);  // the jab lands on the second of these
    EXPECT_EQ(events.lines.back(), "Parry Jab by 2");
    EXPECT_FLOAT_EQ(f(2).life, 100.f);
    EXPECT_EQ(f(1).action, FighterAction::BlockStun) << "a parried attacker is left open";
}

TEST_F(FightStep, KnockDownLeavesTheFighterUntouchableUntilItIsUp) {
    step(press(FightButton::Button2));
    steps(4);
    ASSERT_EQ(f(2).action, FighterAction::KnockedDown);
    const float down = f(2).life;
    // Hits on a fighter that is down or getting up go nowhere.
    for (int i = 0; i < 80 && f(2).action != FighterAction::Idle; ++i) {
        if (f(1).isFree()) step(press(FightButton::Button1));
        else step();
        if (f(2).action == FighterAction::KnockedDown || f(2).action == FighterAction::GettingUp) {
            EXPECT_FLOAT_EQ(f(2).life, down);
        }
    }
    EXPECT_EQ(f(2).action, FighterAction::Idle);
}

TEST_F(FightStep, GaugePaysForSpecialsAfterTheCastEventAndStopsAtFull) {
    // Not enough gauge: the special is not cast.
    step(press(FightButton::Button3));
    EXPECT_NE(f(1).action, FighterAction::Attacking);

    match->fight().setGaugePoints(1, 95.f);
    match->fight().addGauge(1, 20.f);
    EXPECT_FLOAT_EQ(f(1).gauge, 100.f);
    step(press(FightButton::Button3));
    EXPECT_EQ(events.lines.back(), "MoveCast Palm");
    EXPECT_FLOAT_EQ(events.gaugeAtCast, 100.f) << "the cast event comes before the move spends its gauge";
    EXPECT_FLOAT_EQ(f(1).gauge, 50.f);
}

TEST_F(FightStep, AOneSecondRoundLastsFiftyFixedSteps) {
    start(1.f);  // returns after the step the fight started in, which the clock counted already
    EXPECT_FLOAT_EQ(fight->roundTimer(), 1.f - 0.02f);
    int stepsTaken = 1;
    while (std::count(events.lines.begin(), events.lines.end(), "TimeOver") == 0 && stepsTaken < 100) {
        step();
        ++stepsTaken;
    }
    EXPECT_EQ(stepsTaken, 50);
}

TEST_F(FightStep, ClockRunsOutAndTheSmallerLifeLosesTheRound) {
    start(1.f);
    step(press(FightButton::Button1));
    steps(3);
    ASSERT_LT(f(2).life, 100.f);
    const float clock = fight->roundTimer();
    step();
    EXPECT_NEAR(fight->roundTimer(), clock - 0.02f, 1e-5f);
    while (fight->state().timerRunning) step();
    EXPECT_EQ(events.lines.back(), "TimeOver");
    EXPECT_TRUE(match->config().lockInputs);
    steps(149);  // the decision comes 3 s (150 steps) later
    EXPECT_EQ(events.lines.back(), "TimeOver");
    step();
    EXPECT_EQ(events.lines.back(), "RoundEnd 1");
    EXPECT_EQ(f(1).roundsWon, 1);
}

TEST_F(FightStep, EqualLifeAtTimeOverStartsANewRoundWithoutAWinner) {
    start(1.f);
    while (fight->state().timerRunning) step();
    steps(150 + 100 + 1);  // the decision, then 2 s to the new round's start
    EXPECT_EQ(match->config().currentRound, 2);
    EXPECT_EQ(f(1).roundsWon + f(2).roundsWon, 0);
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "RoundEnd 1"), 0);
    EXPECT_GT(fight->roundTimer(), 0.9f) << "the clock starts again from the round time";
}

TEST_F(FightStep, KnockOutEndsTheRoundAndTheSecondWinEndsTheMatch) {
    for (int round = 1; round <= 2; ++round) {
        match->fight().setLifePoints(2, 5.f);
        step(press(FightButton::Button1));
        steps(3);
        ASSERT_TRUE(f(2).dead);
        EXPECT_EQ(f(2).action, FighterAction::KnockedOut);
        while (f(1).roundsWon < round) step();
        EXPECT_EQ(events.lines.back(), "RoundEnd 1");
        if (round == 2) break;
        while (fight->state().fightStarted) step();
        while (!fight->state().fightStarted) step();
        EXPECT_FALSE(f(2).dead) << "the next round starts with both fighters up";
        EXPECT_FLOAT_EQ(f(2).life, 100.f);
    }
    while (!fight->matchOver()) step();
    EXPECT_EQ(events.lines.back(), "GameEnd 1");
    EXPECT_EQ(fight->winner(), 1);
}

// Neither player's attack is looked at first: both that land on one step hit, and each is
// judged as the step began, whichever arrived from the slower move.
TEST_F(FightStep, ATradeHitsBothFightersWhicheverPlayerNumberTheyHave) {
    struct Case {
        const char* what;
        FightButton first;   // pressed one step before the other, by `firstBy`
        int firstBy;
        FightButton second;
        float life1, life2;
        FighterAction after1, after2;
    };
    const Case cases[] = {
        {"jab against jab, pressed together", FightButton::Button1, 0, FightButton::Button1, 90.f, 90.f,
         FighterAction::HitStun, FighterAction::HitStun},
        {"player 2's slower sweep meets player 1's jab", FightButton::Button2, 2, FightButton::Button1, 92.f, 90.f,
         FighterAction::KnockedDown, FighterAction::HitStun},
        {"player 1's slower sweep meets player 2's jab", FightButton::Button2, 1, FightButton::Button1, 90.f, 92.f,
         FighterAction::HitStun, FighterAction::KnockedDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        events.lines.clear();
        if (c.firstBy == 0) {
            step(press(c.first), press(c.second));
        } else {
            // The sweep starts a step earlier, so both moves become active on the same step.
            step(c.firstBy == 1 ? press(c.first) : FightInput{}, c.firstBy == 2 ? press(c.first) : FightInput{});
            step(c.firstBy == 2 ? press(c.second) : FightInput{}, c.firstBy == 1 ? press(c.second) : FightInput{});
        }
        steps(3);
        EXPECT_EQ(events.count("Hit Jab by 1") + events.count("Hit Sweep by 1"), 1);
        EXPECT_EQ(events.count("Hit Jab by 2") + events.count("Hit Sweep by 2"), 1);
        EXPECT_FLOAT_EQ(f(1).life, c.life1);
        EXPECT_FLOAT_EQ(f(2).life, c.life2);
        EXPECT_EQ(f(1).action, c.after1);
        EXPECT_EQ(f(2).action, c.after2);
    }
}

// Each fighter decides its step on the other as that step began: an attack begun this step is
// seen from the next, by player 2 exactly as by player 1.
TEST_F(FightStep, BothSidesSeeTheOtherAsTheStepBegan) {
    for (const int defender : {1, 2}) {
        SCOPED_TRACE("defender " + std::to_string(defender));
        start();
        const FightInput back = hold(defender == 1 ? -1 : +1);
        const FightInput jab = press(FightButton::Button1);
        step(defender == 1 ? back : jab, defender == 1 ? jab : back);
        EXPECT_EQ(f(defender).action, FighterAction::Walking) << "the jab has not begun as this step began";
        step(back, back);
        EXPECT_EQ(f(defender).action, FighterAction::Blocking);
    }
}

// Knocked out together, nobody won: the round goes once to the time-over decision with equal
// life, which starts the next round without a winner. Never two round ends, never none.
TEST_F(FightStep, ADoubleKnockOutEndsTheRoundOnceThroughTheTimeOverDecision) {
    auto counting = std::make_shared<CountingRoundHooks>();
    hooks.round = counting;
    start();
    match->fight().setLifePoints(1, 5.f);
    match->fight().setLifePoints(2, 5.f);
    events.lines.clear();
    step(press(FightButton::Button1), press(FightButton::Button1));
    steps(3);
    ASSERT_TRUE(f(1).dead && f(2).dead);
    EXPECT_EQ(f(1).life, 0.f);
    EXPECT_EQ(f(2).life, 0.f);
    EXPECT_EQ(counting->timeOvers, 1);

    steps(400);  // far past the decision, the new round and its start
    EXPECT_EQ(counting->timeOvers, 1);
    EXPECT_EQ(counting->roundEnds, 0);
    EXPECT_EQ(events.count("RoundEnd 1") + events.count("RoundEnd 2"), 0);
    EXPECT_EQ(events.count("RoundBegin 2"), 1);
    EXPECT_EQ(match->config().currentRound, 2);
    EXPECT_EQ(f(1).roundsWon + f(2).roundsWon, 0);
    EXPECT_FALSE(f(1).dead || f(2).dead);
    EXPECT_FLOAT_EQ(f(1).life, 100.f);
    EXPECT_FLOAT_EQ(f(2).life, 100.f);
}

// The guard button held down keeps the guard up, through any number of hits, until it is let go;
// it still takes its start-up to come up.
TEST_F(FightStep, AHeldGuardBlocksAStringOfHitsUntilLetGo) {
    step(press(FightButton::Button1));
    steps(2);
    step({}, press(FightButton::Button5));  // on the jab's first active step: too late
    EXPECT_EQ(events.lines.back(), "Hit Jab by 1");
    while (!f(1).isFree() || !f(2).isFree()) step();

    events.lines.clear();
    step({}, press(FightButton::Button5));
    for (int i = 0; i < 80; ++i) {
        // Player 1 keeps walking in and punching.
        const FightInput attack = std::fabs(f(2).x - f(1).x) > 1.4f ? hold(+1) : press(FightButton::Button1);
        step(f(1).isFree() ? attack : FightInput{}, holdButton(FightButton::Button5));
        ASSERT_EQ(f(2).action, FighterAction::Attacking) << "step " << i;
    }
    const int blocks = events.count("Block Jab by 2");
    EXPECT_GE(blocks, 4);
    EXPECT_EQ(events.count("Hit Jab by 1"), 0);
    EXPECT_FLOAT_EQ(f(2).life, 90.f - static_cast<float>(blocks));  // chip only

    while (!f(1).isFree()) step({}, holdButton(FightButton::Button5));
    EXPECT_EQ(f(2).action, FighterAction::Attacking);
    steps(4);  // let go: the guard's recovery, then open again
    EXPECT_EQ(f(2).action, FighterAction::Idle);
    match->fight().setPosition(1, -0.6f, 0.f);
    match->fight().setPosition(2, 0.6f, 0.f);
    step(press(FightButton::Button1));
    steps(3);
    EXPECT_EQ(events.lines.back(), "Hit Jab by 1");
}

// A launcher lifts the fighter into a juggle that ends at the limit; a light hit on a jumper
// lets it land on its feet, a heavy one knocks it down.
TEST_F(FightStep, KnockDownsComeFromTheMoveAndJugglesEndAtTheLimit) {
    const FightInput jump = hold(0, 1);
    struct AirCase {
        FightButton button;
        bool knockedDown;
    };
    for (const AirCase c : {AirCase{FightButton::Button1, false}, AirCase{FightButton::Button7, true}}) {
        SCOPED_TRACE(static_cast<int>(c.button));
        start();
        step(press(c.button), jump);
        steps(3);
        ASSERT_GT(f(2).y, 0.f);
        EXPECT_EQ(f(2).action, c.knockedDown ? FighterAction::KnockedDown : FighterAction::HitStun);
        bool wentDown = false;
        for (int i = 0; i < 200 && !(f(2).grounded() && f(2).isFree()); ++i) {
            step();
            wentDown = wentDown || f(2).action == FighterAction::KnockedDown;
        }
        EXPECT_EQ(wentDown, c.knockedDown);
    }

    start();
    step(press(FightButton::Button4, 0, -1));
    steps(3);
    ASSERT_EQ(f(2).action, FighterAction::KnockedDown);
    ASSERT_GT(f(2).y, 0.f) << "launched";
    events.lines.clear();
    while (!f(2).grounded()) step(f(1).isFree() ? press(FightButton::Button6) : FightInput{});
    EXPECT_GT(events.count("MoveCast Flick"), 3);
    EXPECT_EQ(events.count("Hit Flick by 1"), 2) << "the launch and two more make the limit of three";
    EXPECT_EQ(f(2).action, FighterAction::KnockedDown);
}

// However long a light hit stuns, each further hit of a combo stuns less, so a string of them
// cannot hold a fighter for ever: it gets to guard.
TEST_F(FightStep, AStringOfLightHitsLetsTheDefenderGuardInTheEnd) {
    FightMatchRunner::Options o;
    o.config.roundOptions.startFightDelay = 0.f;
    o.config.roundOptions.p1XPosition = -0.6f;
    o.config.roundOptions.p2XPosition = 0.6f;
    o.player1 = plainFighter();
    MoveDefinition& jab = *o.player1->moves.front().moves.front();
    jab.hitStunFrames = 16;  // more than the jab takes to come again
    jab.pushBack = 0.f;
    o.player2 = plainFighter();
    o.aiControl = {false, false};
    o.events = &events;
    match = std::make_unique<FightMatchRunner>(o);
    fight = &match->fight();
    while (!fight->state().fightStarted) step();

    int hits = 0;
    auto guarded = [&] { return events.count("Block Jab by 2") + events.count("Parry Jab by 2"); };
    for (int i = 0; i < 200 && guarded() == 0; ++i) {
        // Player 2 holds back to guard from the first hit on.
        step(f(1).isFree() ? press(FightButton::Button1) : FightInput{}, hits > 0 ? hold(+1) : FightInput{});
        hits = events.count("Hit Jab by 1");
    }
    EXPECT_GE(hits, 2) << "the first hits do link";
    EXPECT_LE(hits, 5);
    EXPECT_EQ(guarded(), 1);
}

// A computer player that does nothing of its own accord: every test gives it the one habit it checks.
FightAiProfile idleComputer() {
    FightAiProfile p;
    p.reactionFrames = 1;
    p.alertFrames = 60;
    p.thinkFrames = 2;
    p.guardFrames = 1000;
    p.precision = 1.f;
    return p;
}

// Once on its guard, the computer sees each new attack of a string at once: its reaction time is
// for the first, not for every one.
TEST_F(FightStep, TheComputerOnItsGuardBlocksTheNextAttacksWithoutReactingAgain) {
    FightAiProfile ai = idleComputer();
    ai.reactionFrames = 10;  // slower than a jab, quicker than the next one
    ai.blockChance = 1.f;
    start(30.f, &ai);
    for (int i = 0; i < 150; ++i) {
        const FightInput attack = std::fabs(f(2).x - f(1).x) > 1.4f ? hold(+1) : press(FightButton::Button1);
        step(f(1).isFree() ? attack : FightInput{});
    }
    EXPECT_EQ(events.count("Hit Jab by 1"), 1) << "the first jab comes before it reacts";
    EXPECT_GE(events.count("Block Jab by 2") + events.count("Parry Jab by 2"), 6);
}

// Guarding before anything comes needs no reaction, and a computer that saw a move miss hits back
// into its recovery.
TEST_F(FightStep, TheComputerGuardsAheadAndPunishesMissesByItsProfile) {
    struct Case {
        const char* what;
        float guardChance, punishChance;
        FightButton attack;
        const char* expected;  // the event the attack leads to
    };
    const Case cases[] = {
        {"no guard ahead: the jab lands", 0.f, 0.f, FightButton::Button1, "Hit Jab by 1"},
        {"guard ahead: the jab is blocked", 1.f, 0.f, FightButton::Button1, "Block Jab by 2"},
        {"a miss left alone", 1.f, 0.f, FightButton::Button8, "MoveCast Lunge"},
        {"a miss punished", 1.f, 1.f, FightButton::Button8, "Hit Heavy by 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FightAiProfile ai = idleComputer();
        ai.reactionFrames = c.punishChance > 0.f ? 2 : 200;  // too slow to block anything it did not expect
        ai.blockChance = 1.f;
        ai.guardChance = c.guardChance;
        ai.punishChance = c.punishChance;
        start(30.f, &ai);
        steps(5);
        if (c.attack == FightButton::Button1) match->fight().setPosition(1, f(2).x - 0.8f, 0.f);  // well in reach
        events.lines.clear();
        step(press(c.attack));
        steps(40);
        EXPECT_EQ(events.lines.back(), c.expected);
    }
}

TEST(FightControl, ComputerControlChangesFromTheNextStep) {
    FightMatchRunner::Options o;
    o.player1 = plainFighter();
    o.player2 = plainFighter();
    o.aiControl = {true, true};
    FightMatchRunner match(o);
    match.fight().setAiControl(1, false);
    EXPECT_TRUE(match.fight().state().aiControl[0]);
    EXPECT_FALSE(match.fight().isAiControlled(1));
    match.step();
    EXPECT_FALSE(match.fight().state().aiControl[0]);
    EXPECT_TRUE(match.fight().state().aiControl[1]);
}

TEST(FightActions, DelaysBecomeWholeStepsAndLateArrivalsWait) {
    FightActionQueue queue;
    std::vector<std::string> ran;
    queue.schedule(0.1, [&] { ran.push_back("tenth"); });
    queue.schedule(0.0, [&] {
        ran.push_back("now");
        queue.schedule(0.0, [&] { ran.push_back("scheduled by now"); });
    });
    queue.schedule(0.1, [&] { ran.push_back("tenth, second"); });
    queue.runStep();
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    for (int i = 0; i < 3; ++i) queue.runStep();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "scheduled by now"}));
    queue.runStep();  // the fifth step: 0.1 s
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "scheduled by now", "tenth", "tenth, second"}));
    EXPECT_EQ(queue.pending(), 0u);
}

} // namespace
