/*
 * Runs the fight's HUD: names, portraits, life bars, gauges, round marks, alerts, banners, clock
 * and pause screen. onFirstFrame prepares the pad and the mission panel, OnGameBegin fills in both
 * sides, and DoFixedUpdate then moves bars and alerts on at each fixed step while the match runs.
 * A round start also sets off a chain of delayed calls, from the banner to the fight text to
 * DisableFight, which gives player 2 its AI. Sides are numbered 1 and 2; sideInfo gives a side's
 * match state and sideGui its widgets.
 */
#include "fight/DefaultBattleGUI.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterState.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

constexpr float kFighterAlertSeconds = 2.f;
// Serves both as the length of the trailing bar's animation and as the smoothing time inside it.
constexpr float kDamageTrailSeconds = 0.09f;
// Multiplied with totalRounds in OnRoundBegin to find the final round.
constexpr int kTeamMembers = 2;

// Alerts
std::string clockText(float value) {
    // Handled first because infinity has no whole number to round to. Other values round half to
    // even: 2.5 shows as 2 and 3.5 as 4.
    if (std::isinf(value)) return "∞";
    return std::to_string(engine::math::roundHalfToEven(value));
}

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search goes on behind the inserted text, so a name that itself contains the placeholder
    // is not expanded again. An empty from would match at every position and never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void setText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void setFill(const engine::Handle<engine::Image>& image, float amount) {
    if (image) image->setFillAmount(amount);
}

// The live fighter's record is preferred, then the controller's own count; with neither the answer
// is 0, which markRound turns into index -1 and reports.
int roundsWonOf(int player) {
    if (const auto* s = hud::liveFighter(player)) return s->roundsWon;
    const auto c = FightFramework::GetFighter(player);
    return c ? c->roundsWon : 0;
}

// Looks in the same order as roundsWonOf. The callers pass the opponent of the fighter who lands
// the combo, since the hits are counted on the side that takes them.
int comboHitsOf(int player) {
    if (const auto* s = hud::liveFighter(player)) return s->comboHits;
    const auto c = FightFramework::GetFighter(player);
    return c ? c->comboHits : 0;
}

bool isMission(std::initializer_list<int> missions) {
    return std::find(missions.begin(), missions.end(), GameConstants::KOMissionNo) != missions.end();
}

// --- The knockout-mission panel, one row per group of missions, in the order they apply ---

void swapBaseButtonsForMissionButtons(DefaultBattleGUI&) {
    if (!hud::tagged(hud::kButtonGroupTag)) return;
    // Children are addressed by their position in the button group, so reordering the group in the
    // HUD changes which buttons these numbers reach.
    hud::setButtonGroupChild(1, false, "DefaultBattleGUI.Start");
    hud::setButtonGroupChild(2, false, "DefaultBattleGUI.Start");
    hud::setButtonGroupChild(11, true, "DefaultBattleGUI.Start");
    hud::setButtonGroupChild(12, true, "DefaultBattleGUI.Start");
}

void noTagNoComboProgress(DefaultBattleGUI& gui) {
    if (!hud::tagged(hud::kButtonGroupTag)) return;
    hud::setButtonGroupChild(8, false, "DefaultBattleGUI.Start");
    hud::setShown(hud::panelOf(gui.comboProgress), false);
}

void missionSevenButtons(DefaultBattleGUI& gui) {
    if (!hud::tagged(hud::kButtonGroupTag)) return;
    hud::setButtonGroupChild(0, false, "DefaultBattleGUI.Start");
    // Comes after the row for missions 6, 7 and 8 has run, so mission 7 ends with children 0, 1, 2
    // and 8 off and 10, 11 and 12 on.
    hud::setButtonGroupChild(10, true, "DefaultBattleGUI.Start");
    hud::setButtonGroupChild(8, false, "DefaultBattleGUI.Start");
    hud::setShown(hud::panelOf(gui.comboProgress), false);
}

void fightWithoutPartner(DefaultBattleGUI& gui) {
    engine::Log::debug("DefaultBattleGUI.Start: there is no combo manager to cover the partner portrait");
    hud::setShown(gui.cross, true);
    // With PlayerLife at 2 the end step of a cut scene does not bring the partner's portrait back
    // either.
    GameConstants::PlayerLife = 2;
}

void showUsesCounter(DefaultBattleGUI& gui) {
    hud::setShown(hud::panelOf(gui.counter), true);
    // With reqNo 5 and usedNo 3 the panel reads "x 2". Once usedNo reaches or passes reqNo, the
    // number is hidden and the tick takes its place on the same panel.
    const int left = GameConstants::reqNo - GameConstants::usedNo;
    if (left >= 1) {
        setText(gui.counter, "x " + std::to_string(left));
    } else {
        hud::setShown(hud::objectOf(gui.counter), false);
        if (gui.tick) gui.tick->setEnabled(true);
    }
}

void partnerIcon(DefaultBattleGUI&) {
    engine::Log::debug("DefaultBattleGUI.Start: there is no combo manager with the partner's picture");
}

void missionClock(DefaultBattleGUI& gui) {
    hud::setShown(hud::panelOf(gui.timerImg), true);
    // Starts the round clock from the mission's own time. DoFixedUpdate then shrinks timerImg by
    // the share of the configured round time that is left.
    FightFramework::SetRoundTimer(GameConstants::KOcurrentTime);
}

void noPowerCombo(DefaultBattleGUI&) {
    if (hud::tagged(hud::kButtonGroupTag)) hud::setButtonGroupChild(3, false, "DefaultBattleGUI.Start");
}

// A group of missions and the change they make to the panel; a mission may appear in several rows.
struct MissionPanelRow {
    std::initializer_list<int> missions;
    void (*apply)(DefaultBattleGUI&);
};

// Each matching row applies, from top to bottom, so later rows work on what earlier ones left.
// Mission 7 swaps the base buttons, then sets its own, then starts the clock; a number in no row,
// such as 3, leaves the panel as setUpControls made it.
const MissionPanelRow kMissionPanel[] = {
    {{6, 7, 8}, swapBaseButtonsForMissionButtons},
    {{6}, noTagNoComboProgress},
    {{7}, missionSevenButtons},
    {{5}, fightWithoutPartner},
    {{1, 2, 8}, showUsesCounter},
    {{2}, partnerIcon},
    {{4, 7}, missionClock},
    {{1}, noPowerCombo},
};

// --- The round banners of a match's first three rounds, by the banner state before the round ---

struct BannerRow {
    int counter;  // GameConstants::RoundCounter before the round
    int text;     // index into the banner texts
    engine::SoundClip DefaultBattleGUI::Announcer::*clip;
};

// Each row moves the counter on to the next: -1 shows the first text and leaves 0, 0 leaves 1, and
// 1 leaves 2. A counter of 2 or more matches no row, and showRoundBanner goes straight to the
// fight text.
const BannerRow kBanners[] = {
    {-1, 0, &DefaultBattleGUI::Announcer::round1},
    {0, 1, &DefaultBattleGUI::Announcer::round2},
    {1, 2, &DefaultBattleGUI::Announcer::round3},
};

} // namespace

// With 3 total rounds this is 3 marks for AllRounds, else (3 + 1) / 2 = 2, the wins that decide
// the match.
int DefaultBattleGUI::WonRoundsGUI::GetNumberOfRoundsImages() const {
    const int rounds = FightFramework::fightConfig.roundOptions.totalRounds;
    return visibleImages == VisibleImages::AllRounds ? rounds : (rounds + 1) / 2;
}

// ------------------------------------------------------------------ creation and start

void DefaultBattleGUI::onWake() {
    Share = selfAs<DefaultBattleGUI>();
    // Read once on waking; a later change of the setting does not reach a HUD that already exists.
    developerShortcuts_ = engine().settings().flagOr("game.developerShortcuts", false);
}

// The developers' shortcut: A released sets the opponent's life to 10, through the framework as any
// life change goes, unless the opponent is the player's own stand-in ("You..."). Off for players:
// in the window A is a walking key.
void DefaultBattleGUI::onFrame() {
    if (!developerShortcuts_ || !engine::Input::current().keyUp("A")) return;
    const auto& opponent = FightFramework::fightConfig.player2Character;
    // rfind with start position 0 can match only at the beginning, so this tests for a name that
    // starts with "You".
    if (!opponent || opponent->characterName.rfind("You", 0) == 0) return;
    FightFramework::SetLifePoints(kShortcutLife, 2);
}

void DefaultBattleGUI::onFirstFrame() {
    const int stage = hud::firstPlay();
    if (!GameConstants::comboGet) hud::setShown(ComboButton, false);
    // The tutorial uses a fixed combo picture on both the button and the progress image.
    if (stage == 1) {
        const std::string avatar = "ComboAvatars/0";
        if (ComboButton)
            if (auto image = ComboButton->get<engine::Image>()) image->sprite = avatar;
        if (comboProgress) comboProgress->sprite = avatar;
    }
    // Mission 5 shows the cross in here, so the cross rule at the end of this method still applies
    // on top of it.
    setUpControls();
    // In MultiEnimies the count of wins stands where the other modes may show the opponent's
    // cross.
    if (FightFramework::matchMode == MatchMode::MultiEnimies) {
        if (victories)
            if (auto text = victories->get<engine::Text>()) text->setText(std::to_string(GameConstants::Totalwins));
        hud::setShown(victoryBase, true);
        hud::setShown(crossEnemy, false);
    } else {
        hud::setShown(victoryBase, false);
        hud::setShown(crossEnemy, true);
    }
    FightFramework::EnableCanvasScaler();
    hud::setShown(Rafree, false);
    // Runs after the mode branch and so has the last word: outside MultiEnimies crossEnemy stays
    // shown only when EnemyLife is 2, and for any other value it is hidden again.
    if (GameConstants::EnemyLife == 2) hud::setShown(cross, false);
    else hud::setShown(crossEnemy, false);
    GameConstants::NewTagSwitch = false;
}

void DefaultBattleGUI::setUpControls() {
    // The pad lives in this HUD; the run state keeps the one of the running fight.
    if (!GameConstants::ControlPad) GameConstants::SaveControlPad();
    hud::setShown(GameConstants::ControlPad, true);
    // Counter and timer panels start hidden, so this has to come before setUpMissionPanel, which
    // shows the ones its mission needs.
    hud::setShown(hud::panelOf(counter), false);
    hud::setShown(hud::panelOf(timerImg), false);

    const auto pad = hud::tagged(hud::kControlPadTag);
    if (pad) {
        hud::setButtonGroupChild(3, true, "DefaultBattleGUI.Start");
    } else if (const int stage = hud::firstPlay(); stage == 1 || stage == 2) {
        engine::Log::debug("COmbo Power");
        if (hud::tagged(hud::kButtonGroupTag)) hud::setButtonGroupChild(3, false, "DefaultBattleGUI.Start");
    }
    if (pad) {
        // Cut scenes dim, enable and restore the pad through this shared handle.
        GameConstants::ControlPadButtons = pad;
        pad->setActive(true);
        // Reached only with a pad present; a knockout fight without one keeps the plain HUD.
        if (FightFramework::matchMode == MatchMode::KnockoutMode) setUpMissionPanel();
    }
    ControlPadPauseButton = hud::tagged(hud::kPauseButtonTag);
    // The simulated online match cannot be paused; the match end gives the button back.
    if (FightFramework::matchMode == MatchMode::MultiplayerMode) hud::setTouchInput(ControlPadPauseButton, false);
}

void DefaultBattleGUI::setUpMissionPanel() {
    for (const MissionPanelRow& row : kMissionPanel)
        if (isMission(row.missions)) row.apply(*this);
}

// ------------------------------------------------------------------ show, hide, match

void DefaultBattleGUI::OnShow() {
    BattleGUI::OnShow();
    // Cleared here because OnGamePaused does not close a pause screen while it is set.
    hiding = false;
    // Highest threshold first, since ProcessMessage plays the first clip whose minHits is reached.
    // With thresholds 10, 5 and 3, a combo of 6 gets the clip for 5; sorted upwards it would get
    // the one for 3.
    std::sort(announcer.combo.begin(), announcer.combo.end(),
              [](const ComboClip& a, const ComboClip& b) { return a.minHits > b.minHits; });
}

void DefaultBattleGUI::OnHide() {
    hiding = true;
    OnGamePaused(false);
    BattleGUI::OnHide();
}

void DefaultBattleGUI::SelectOption(int option, int player) {
    if (pause) pause->SelectOption(option, player);
}

void DefaultBattleGUI::OnGameBegin(const Fighter& player1Definition, const Fighter& player2Definition,
                                   const fightkit::StageDefinitionPtr& stage) {
    BattleGUI::OnGameBegin(player1Definition, player2Definition, stage);
    setUpRoundMarks();

    setText(player1GUI.name, player1.character ? player1.character->characterName : std::string());
    std::string opponentName = player2.character ? player2.character->characterName : std::string();
    // The simulated online opponent goes by the name held in the bridge instead of the character's
    // name.
    if (FightFramework::matchMode == MatchMode::MultiplayerMode && FightBridgeScript::bInstance)
        opponentName = FightBridgeScript::bInstance->enemyName;
    setText(player2GUI.name, opponentName);

    for (int side : {1, 2}) {
        PlayerGUI& g = sideGui(side);
        const PlayerInfo& p = sideInfo(side);
        if (!g.portrait) continue;
        // A character without a small picture has its portrait hidden, so no sprite of an earlier
        // fighter stays on screen.
        const bool picture = p.character && !p.character->profilePictureSmall.empty();
        if (picture) g.portrait->sprite = p.character->profilePictureSmall;
        g.portrait->object().setActive(picture);
    }

    const auto& rounds = FightFramework::fightConfig.roundOptions;
    if (timer) {
        if (rounds.hasTimer) setText(timer, clockText(rounds.timer));
        timer->object().setActive(rounds.hasTimer);
    }
    for (int side : {1, 2}) {
        const PlayerInfo& p = sideInfo(side);
        // A total life of 0 would divide by zero; the bar then keeps its fill.
        if (p.totalLife > 0.f) setFill(sideGui(side).lifeBar, p.targetLife / p.totalLife);
        // The trailing bar starts level with the life bar, so no damage trail shows before the
        // first hit. Without a life bar it starts full.
        setFill(sideGui(side).damagebarAfter, sideGui(side).lifeBar ? sideGui(side).lifeBar->fillAmount() : 1.f);
    }
    const bool gauge = FightFramework::fightConfig.screenOptions.hasGauge;
    for (int side : {1, 2}) hud::setShown(hud::objectOf(sideGui(side).gaugeMeter), gauge);
    // Filled at once, so the gauges are right before the first fixed step.
    if (gauge) updateGauges();
}

// Puts each side's marks back to "not finished" for a new match. A missing sprite stops the whole
// setup, while too few images skip only the side concerned; LostRounds is needed only when all
// rounds are shown.
void DefaultBattleGUI::setUpRoundMarks() {
    const bool allRounds = wonRounds.visibleImages == VisibleImages::AllRounds;
    if (wonRounds.NotFinishedRounds.empty() || wonRounds.WonRounds.empty() ||
        (allRounds && wonRounds.LostRounds.empty())) {
        engine::Log::error("DefaultBattleGUI.OnGameBegin: a round-mark sprite is missing (NotFinishedRounds, "
                           "WonRounds or LostRounds)");
        return;
    }
    const int needed = wonRounds.GetNumberOfRoundsImages();
    for (int side : {1, 2}) {
        auto& marks = sideGui(side).wonRoundsImages;
        if (static_cast<int>(marks.size()) < needed) {
            engine::Log::error("DefaultBattleGUI.OnGameBegin: player " + std::to_string(side) + " needs " +
                               std::to_string(needed) + " round marks, found " + std::to_string(marks.size()));
            continue;
        }
        // Images beyond the needed number are not touched, and an empty slot within it is passed
        // over.
        for (int i = 0; i < needed; ++i)
            if (marks[static_cast<std::size_t>(i)]) {
                marks[static_cast<std::size_t>(i)]->sprite = wonRounds.NotFinishedRounds;
                marks[static_cast<std::size_t>(i)]->object().setActive(true);
            }
    }
}

void DefaultBattleGUI::OnGameEnd(const Fighter& winner, const Fighter& loser) {
    BattleGUI::OnGameEnd(winner, loser);
    setText(player1GUI.name, "");
    setText(player2GUI.name, "");
    setText(info, "");
    setText(timer, "");
}

// ------------------------------------------------------------------ fixed step

void DefaultBattleGUI::DoFixedUpdate() {
    if (!isRunning) return;
    const float d = engine().clock().fixedDeltaTime();
    UpdateAlert(player1GUI.alert, player1AlertTimer, d);
    UpdateAlert(player2GUI.alert, player2AlertTimer, d);
    UpdateAlert(mainAlert, mainAlertTimer, d);
    AnimateLife(1, d);
    AnimateLife(2, d);
    if (FightFramework::fightConfig.screenOptions.hasGauge) updateGauges();
    if (FightFramework::matchMode == MatchMode::KnockoutMode && isMission({4, 7}) && timerImg) {
        const float full = FightFramework::fightConfig.roundOptions.timer;
        // With 45 of 60 seconds left the image is filled to 0.75. A zero or infinite round time
        // gives no usable share, so the image keeps its fill.
        if (full > 0.f && !std::isinf(full)) timerImg->setFillAmount(FightFramework::roundTimer / full);
    }
    pauseKey();
    if (pause) pause->DoFixedUpdate();
    total = player1.totalLife;
}

// Slides an alert to its final place and clears its text when its time is up. The text goes on the
// first step that finds the timer at or below 0, one step after it ran out.
void DefaultBattleGUI::UpdateAlert(AlertGUI& alert, float& alertTimer, float dt) {
    if (!alert.text) return;
    engine::Object& o = alert.text->object();
    // The share of the remaining way covered in this step: speed 5 at a step of 0.02 covers a
    // tenth, so the alert slows as it arrives. The clamp to 1 keeps a long step from overshooting.
    const float t = std::clamp(alert.movementSpeed * dt, 0.f, 1.f);
    o.setLocalPosition(o.localPosition() + (alert.finalPosition - o.localPosition()) * t);
    if (alertTimer > 0.f) alertTimer -= dt;
    else if (!alert.text->text.empty()) alert.text->setText("");
}

// targetLife is the life on display and follows the character's real life at a limited speed, so a
// hit drains the bar over several steps instead of at once.
void DefaultBattleGUI::AnimateLife(int side, float dt) {
    PlayerInfo& p = sideInfo(side);
    PlayerGUI& g = sideGui(side);
    if (!p.character || p.totalLife <= 0.f) return;
    const float current = p.character->currentLifePoints;
    if (!engine::math::approximately(p.targetLife, current)) {
        // Displayed life above the real one means damage, so the down speed applies; otherwise the
        // fighter was healed.
        const float speed = p.targetLife > current ? lifeDownSpeed : lifeUpSpeed;
        // At a speed of 500 and a step of 0.02 the value moves 10 points, so a fall from 100 to 80
        // takes two steps. moveTowards stops exactly at the goal.
        p.targetLife = engine::math::moveTowards(p.targetLife, current, speed * dt);
    }
    if (!g.lifeBar) return;
    const float fill = p.targetLife / p.totalLife;
    // Writes only on a change, so the trail is started again on each step where the bar moves and
    // is left to finish once it rests.
    if (!engine::math::approximately(g.lifeBar->fillAmount(), fill)) {
        g.lifeBar->setFillAmount(fill);
        if (g.damagebarAfter) StartDecreaseAnimation(side);
    }
}

void DefaultBattleGUI::StartDecreaseAnimation(int side) {
    // The running trail is stopped first: two routines on one bar would pull it to different
    // targets and share damageBarVelocity.
    if (damageDecreaseCoroutine) stopRoutine(damageDecreaseCoroutine);
    damageDecreaseCoroutine = {};
    // A routine is started only while the HUD is active in the scene.
    if (hasObject() && object().activeInHierarchy())
        damageDecreaseCoroutine = startRoutine(ModifyDamageBarFill(side), "ModifyDamageBarFill");
}

engine::Routine DefaultBattleGUI::ModifyDamageBarFill(int side) {
    const PlayerInfo& p = sideInfo(side);
    const auto bar = sideGui(side).damagebarAfter;
    if (!bar || p.totalLife <= 0.f) co_return;
    // Fixed for this run of the routine. If the life bar moves again, AnimateLife starts a new run
    // with the new target.
    const float target = p.targetLife / p.totalLife;
    float elapsed = 0.f;
    while (elapsed < kDamageTrailSeconds) {
        const float dt = engine().clock().deltaTime();
        bar->setFillAmount(engine::math::smoothDamp(bar->fillAmount(), target, damageBarVelocity, kDamageTrailSeconds, dt));
        elapsed += dt;
        co_await engine::nextFrame();
    }
    // smoothDamp only comes close within the time given, so the last step sets the exact value.
    bar->setFillAmount(target);
}

void DefaultBattleGUI::updateGauges() {
    // In the tutorial player 1's gauge reads full whatever the fighter has gathered.
    setFill(player1GUI.gaugeMeter, hud::firstPlay() == 1 ? 1.f : BattleGUI::gaugeRatio(1));
    setFill(player2GUI.gaugeMeter, BattleGUI::gaugeRatio(2));
}

// Either player's start button toggles the pause. It is ignored once a fighter is down, so the end
// of a round cannot be paused, and in a network game.
void DefaultBattleGUI::pauseKey() {
    const auto& p1 = player1.character;
    const auto& p2 = player2.character;
    if (!p1 || !p2 || p1->currentLifePoints <= 0.f || p2->currentLifePoints <= 0.f) return;
    if (FightFramework::matchMode == MatchMode::NetworkGame) return;
    const auto start = fightkit::buttonBit(fightkit::FightButton::Start);
    if ((FightFramework::playerInput(1).pressed & start) || (FightFramework::playerInput(2).pressed & start))
        FightFramework::SetPaused(!FightFramework::IsPaused());
}

// ------------------------------------------------------------------ rounds

void DefaultBattleGUI::OnRoundBegin(int round) {
    if (FightFramework::matchMode == MatchMode::MultiplayerMode && GameConstants::SwitchCheck)
        GameConstants::randomHealthValue = engine().random().rangeFloat(400.f, player2.totalLife);
    setText(player1GUI.alert.text, "");
    setText(player2GUI.alert.text, "");

    const auto& config = FightFramework::fightConfig;
    const auto& texts = config.selectedLanguage;
    // A match round is one fighter of each team: a team's two members make its rounds, so the
    // final round is the last fighter's.
    if (round < config.roundOptions.totalRounds * kTeamMembers) {
        // With totalRounds 3 the limit is 3 * 2 = 6: rounds 1 to 5 are announced by number, and
        // from round 6 on the final text is used.
        showAlert(mainAlert, mainAlertTimer, SetStringValues(texts.round, nullptr), 2.f);
        // Rounds 1 to 3 have a clip each and later ones share otherRounds. The range test comes
        // before the index, so round - 1 stays within the three entries.
        const engine::SoundClip Announcer::*clips[] = {&Announcer::round1, &Announcer::round2, &Announcer::round3};
        if (!muteAnnouncer) playAnnouncer(round >= 1 && round <= 3 ? announcer.*clips[round - 1] : announcer.otherRounds);
    } else {
        showAlert(mainAlert, mainAlertTimer, SetStringValues(texts.finalRound, nullptr), 2.f);
        if (!muteAnnouncer) playAnnouncer(announcer.finalRound);
    }

    // In the tutorial a counter of 3 matches no banner row, so the fight text comes at once. In
    // other fights the AI is held here until DisableFight releases it.
    const bool tutorial = hud::firstPlay() == 1;
    if (tutorial) GameConstants::RoundCounter = 3;
    else FightFramework::SetAiControl(2, false);
    showRoundBanner();
}

// Shows one banner or, when no row fits the counter, the fight text. Every path ends in
// DisableFight, on which the release of player 2's AI depends.
void DefaultBattleGUI::showRoundBanner() {
    for (const BannerRow& row : kBanners) {
        if (GameConstants::RoundCounter != row.counter) continue;
        if (roundText) {
            roundText->setActive(true);
            if (auto text = roundText->get<engine::Text>())
                text->setText(roundBannerTexts[static_cast<std::size_t>(row.text)]);
        } else {
            engine::Log::warning("DefaultBattleGUI.OnRoundBegin: there is no round banner");
        }
        // Sound, follow-up call and counter go ahead even without a banner object; stopping here
        // would leave the opponent without its AI.
        FightFramework::PlayFightSound(announcer.*row.clip);
        // DisableDelegate hides whatever objectText names.
        objectText = roundText;
        // The banner stands for 1.5 s and the fight text for 2 s after it, so the AI starts 3.5 s
        // into the round; without a banner it starts after 2 s.
        callLater("DisableDelegate", 1.5f);
        GameConstants::RoundCounter = row.counter + 1;
        return;
    }
    hud::setShown(fightText, true);
    FightFramework::PlayFightSound(announcer.fight);
    callLater("DisableFight", 2.f);
}

// Second link of the chain: the banner gives way to the fight text and its sound.
void DefaultBattleGUI::DisableDelegate() {
    hud::setShown(objectText, false);
    FightFramework::PlayFightSound(announcer.fight);
    hud::setShown(fightText, true);
    callLater("DisableFight", 2.f);
}

void DefaultBattleGUI::DisableFight() {
    hud::setShown(roundText, false);
    hud::setShown(fightText, false);
    // The tutorial is left out, matching OnRoundBegin, which did not switch the AI off there.
    if (hud::firstPlay() != 1) FightFramework::SetAiControl(2, true);
}

void DefaultBattleGUI::OnRoundEnd(const Fighter& winner, const Fighter&) {
    // Anything but player 1's character counts as a win for side 2, a missing winner included.
    const int won = winner && winner == player1.character ? 1 : 2;
    const auto p1 = engine().find("Player1");
    const auto p2 = engine().find("Player2");
    if (p1 && p2)
        engine::Log::debug("Round end at Player1 x " + std::to_string(p1->position().x) + ", Player2 x " +
                           std::to_string(p2->position().x));
    markRound(won);
    announceRoundEnd(won);
}

// Sets the sprites for the round just finished. With AllRounds both sides get a mark at the
// round's own place; otherwise only the winner gets one, at the place of its latest win.
void DefaultBattleGUI::markRound(int winner) {
    const int loser = winner == 1 ? 2 : 1;
    const bool allRounds = wonRounds.visibleImages == VisibleImages::AllRounds;
    if (wonRounds.WonRounds.empty() || (allRounds && wonRounds.LostRounds.empty())) {
        engine::Log::error("DefaultBattleGUI.OnRoundEnd: a round-mark sprite is missing (WonRounds or LostRounds)");
        return;
    }
    // An index without an image is logged and skipped, so a HUD with too few marks does not stop
    // the announcement that follows.
    const auto mark = [](PlayerGUI& g, int index, const std::string& sprite, int side) {
        if (index < 0 || index >= static_cast<int>(g.wonRoundsImages.size()) || !g.wonRoundsImages[index]) {
            engine::Log::error("DefaultBattleGUI.OnRoundEnd: player " + std::to_string(side) + " has no round mark " +
                               std::to_string(index));
            return;
        }
        g.wonRoundsImages[static_cast<std::size_t>(index)]->sprite = sprite;
    };
    if (allRounds) {
        // currentRound counts from 1 and the marks from 0: round 2 sets index 1 on both sides.
        const int index = FightFramework::fightConfig.currentRound - 1;
        mark(sideGui(winner), index, wonRounds.WonRounds, winner);
        mark(sideGui(loser), index, wonRounds.LostRounds, loser);
    } else {
        // Relies on the win being counted already: the second win gives index 1, while a count
        // still at 0 would give -1 and an error in the log.
        mark(sideGui(winner), roundsWonOf(winner) - 1, wonRounds.WonRounds, winner);
    }
}

void DefaultBattleGUI::announceRoundEnd(int winner) {
    const auto& config = FightFramework::fightConfig;
    // More than half of the rounds decides the match: with 3 rounds the division gives 1, so the
    // second win is enough.
    const bool matchWon = roundsWonOf(winner) > config.roundOptions.totalRounds / 2;
    const PlayerInfo& p = sideInfo(winner);
    const auto* live = hud::liveFighter(winner);
    // The live record comes first, then the character's life points, then 0, which can never count
    // as perfect.
    const float life = live ? live->life : p.character ? p.character->currentLifePoints : 0.f;
    const bool perfect = p.totalLife > 0.f && life >= p.totalLife;
    if (!muteAnnouncer) {
        if (matchWon) playAnnouncer(winner == 1 ? announcer.player1Wins : announcer.player2Wins);
        if (perfect) playAnnouncer(announcer.perfect);
    }
    // Comes before the victory text on purpose of order: both use the main alert, so when the
    // round also wins the match the victory text replaces this one, though both clips are played.
    if (perfect) showAlert(mainAlert, mainAlertTimer, SetStringValues(config.selectedLanguage.perfect, nullptr), 60.f);
    if (matchWon) {
        const auto controller = FightFramework::GetFighter(winner);
        showAlert(mainAlert, mainAlertTimer, SetStringValues(config.selectedLanguage.victory, controller.get()), 60.f);
        if (!config.roundOptions.victoryMusic.empty())
            FightFramework::PlayFightMusic(engine::SoundClip{config.roundOptions.victoryMusic});
    }
}

// ------------------------------------------------------------------ alerts

void DefaultBattleGUI::showAlert(AlertGUI& alert, float& alertTimer, const std::string& text, float seconds) {
    // Puts the text at its starting place and sets its timer; UpdateAlert does the sliding and the
    // clearing. A new alert replaces the one showing, whose remaining time is lost.
    if (!alert.text) return;
    alert.text->setText(text);
    alert.text->object().setLocalPosition(alert.initialPosition);
    alertTimer = seconds;
}

void DefaultBattleGUI::OnNewAlert(const std::string& text, const Fighter& fighter) {
    // A missing fighter, or one that belongs to neither side, gives 0 and sends the text to the
    // main alert.
    const int side = !fighter ? 0 : fighter == player1.character ? 1 : fighter == player2.character ? 2 : 0;
    if (side != 0) {
        const auto controller = FightFramework::GetFighter(side);
        // A reference, so that showAlert sets the timer of the side concerned.
        float& alertTimer = side == 1 ? player1AlertTimer : player2AlertTimer;
        showAlert(sideGui(side).alert, alertTimer, ProcessMessage(text, controller.get()), kFighterAlertSeconds);
        return;
    }
    const auto& texts = FightFramework::fightConfig.selectedLanguage;
    // Compared with the raw language texts, before any placeholder is filled in. Texts not listed
    // here stay up to 60 s, in practice until another main alert replaces them.
    const float seconds = text == texts.fight                                                     ? 1.f
                          : (text == texts.round || text == texts.finalRound || text == texts.ko) ? 2.f
                                                                                                  : 60.f;
    showAlert(mainAlert, mainAlertTimer, ProcessMessage(text, nullptr), seconds);
}

void DefaultBattleGUI::playAnnouncer(const engine::SoundClip& clip) const {
    if (!clip.empty()) FightFramework::PlayFightSound(clip);
}

// Plays the clip that belongs to the message and returns the text with its placeholders filled.
// The comparison needs the unfilled text: once "%combo%" has become a number it would no longer
// match.
std::string DefaultBattleGUI::ProcessMessage(const std::string& text, const fightkit::FighterController* controller) {
    const auto& texts = FightFramework::fightConfig.selectedLanguage;
    if (!muteAnnouncer) {
        if (text == texts.combo && controller) {
            const int hits = comboHitsOf(controller->playerNum == 1 ? 2 : 1);
            // Relies on the order made in OnShow, highest minHits first; the break keeps lower
            // entries from sounding too. A combo below every threshold plays nothing.
            for (const ComboClip& entry : announcer.combo)
                if (hits >= entry.minHits) {
                    playAnnouncer(entry.clip);
                    break;
                }
        } else if (text == texts.parry) {
            playAnnouncer(announcer.parry);
        } else if (text == texts.counterHit) {
            playAnnouncer(announcer.counterHit);
        } else if (text == texts.firstHit) {
            playAnnouncer(announcer.firstHit);
        } else if (text == texts.ko) {
            playAnnouncer(announcer.knockOut);
        }
    }
    return SetStringValues(text, controller);
}

std::string DefaultBattleGUI::SetStringValues(const std::string& text,
                                              const fightkit::FighterController* controller) const {
    std::string out = text;
    // Without a controller "%combo%" and "%character%" stay in the text as they are, so messages
    // that use them need a fighter; "%round%" is filled in either way.
    if (controller) {
        const int opponent = controller->playerNum == 1 ? 2 : 1;
        replaceAll(out, "%combo%", std::to_string(comboHitsOf(opponent)));
        replaceAll(out, "%character%", controller->myDefinition ? controller->myDefinition->characterName : "");
    }
    replaceAll(out, "%round%", std::to_string(FightFramework::fightConfig.currentRound));
    return out;
}

// ------------------------------------------------------------------ clock and pause

void DefaultBattleGUI::OnTimer(float clock) { setText(timer, clockText(clock)); }

void DefaultBattleGUI::OnTimeOver() {
    BattleGUI::OnTimeOver();
    showAlert(mainAlert, mainAlertTimer, SetStringValues(FightFramework::fightConfig.selectedLanguage.timeOver, nullptr),
              60.f);
    if (!muteAnnouncer) playAnnouncer(announcer.timeOver);
}

void DefaultBattleGUI::OnGamePaused(bool paused) {
    // Without the name of a pause screen neither opening nor closing does anything.
    if (pauseScreen.empty()) return;
    if (paused) {
        auto screenObject = engine().spawn(pauseScreen, FightFramework::uiCanvas);
        if (!screenObject) {
            engine::Log::warning("DefaultBattleGUI.OnGamePaused: no pause screen \"" + pauseScreen + "\"");
            return;
        }
        // The screen component may sit anywhere below the spawned object; if there is none, pause
        // stays empty and the checks on it skip the rest.
        pause = screenObject->getInChildren<fightkit::FightScreen>(true);
        if (pause) pause->OnShow();
        return;
    }
    if (!pause || hiding) return;
    // The stage music is started again when the pause ends, if the stage has any.
    const auto music = GetStageMusic(FightFramework::fightConfig.selectedStage);
    if (!music.empty()) FightFramework::PlayFightMusic(music);
    pause->OnHide();
    // The pause screen's own tree goes, not the canvas it was opened under.
    if (pause->hasObject()) {
        // Climbs from the screen component to the object directly under the canvas. Destroying
        // just the component's own object could leave its parents on screen.
        auto top = pause->objectHandle();
        while (top->parent() && top->parent() != FightFramework::uiCanvas) top = top->parent();
        top->destroy();
    }
    // DoFixedUpdate and SelectOption test this handle, so it must not go on naming the closed
    // screen.
    pause.reset();
}

// Brings back children 3 and 8, which the first-play and mission setup may have hidden; without a
// pad nothing changes.
void DefaultBattleGUI::buttonsActive() {
    if (!hud::tagged(hud::kControlPadTag)) return;
    hud::setButtonGroupChild(3, true, "DefaultBattleGUI.buttonsActive");
    hud::setButtonGroupChild(8, true, "DefaultBattleGUI.buttonsActive");
}

// ------------------------------------------------------------------ engine

void DefaultBattleGUI::remapHandles(engine::HandleRemap& remap) {
    BattleGUI::remapHandles(remap);
    remap(CountDownTexture);
    remap(Rafree);
    remap(cross);
    remap(objectText);
    remap(crossEnemy);
    remap(victories);
    remap(victoryBase);
    remap(roundText);
    remap(fightText);
    remap(TutorialMsg);
    remap(ComboButton);
    remap(SwitchPlayerArrow);
    remap(timerImg);
    remap(icon);
    remap(tick);
    remap(failedBase);
    remap(counter);
    remap(comboProgress);
    // Both sides hold the same widgets, so one list serves them; a handle added to PlayerGUI
    // belongs in this loop.
    for (PlayerGUI* g : {&player1GUI, &player2GUI}) {
        remap(g->name);
        remap(g->portrait);
        remap(g->lifeBar);
        remap(g->damagebarAfter);
        remap(g->gaugeMeter);
        remap(g->wonRoundsImages);
        remap(g->alert.text);
    }
    remap(mainAlert.text);
    remap(info);
    remap(timer);
    // The pause handle is empty unless a pause screen is open.
    remap(pause);
}

// callLater finds "DisableDelegate" and "DisableFight" by these strings. With a name that does not
// match, the chain after a round start would break and the AI would stay off.
void DefaultBattleGUI::declareOperations(engine::Operations<DefaultBattleGUI>& ops) {
    ops.add("DisableDelegate", &DefaultBattleGUI::DisableDelegate);
    ops.add("DisableFight", &DefaultBattleGUI::DisableFight);
    ops.add("buttonsActive", &DefaultBattleGUI::buttonsActive);
}

} // namespace game
