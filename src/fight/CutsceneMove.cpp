/*
 * Takes a fight over for a cut scene and hands it back. OnShow keeps both fighters and player 2's
 * AI state and locks the controls; StartGame then lands the hits in time and finishes in endStep,
 * or in failed when something throws. Both of these restore what OnShow changed and destroy the
 * scene's object last. Slow motion is tracked in slowed_, so the scene resets the clock only if it
 * changed it.
 */
#include "fight/CutsceneMove.hpp"

#include <stdexcept>
#include <string>

#include "fight/AiSwitch.hpp"
#include "fight/BattleGUI.hpp"
#include "fight/ComboManager.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/DefaultMove1.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

bool isMode(MatchMode mode) { return FightFramework::matchMode == mode; }

engine::Handle<engine::Object> hudComboButton() {
    const auto gui = DefaultBattleGUI::Share;
    return gui ? gui->ComboButton : engine::Handle<engine::Object>();
}

void scaleComboButton(float scale) {
    if (auto button = hudComboButton()) button->setLocalScale({scale, scale, scale});
}

void showModel(const engine::Handle<fightkit::FighterController>& fighter, bool on) {
    if (fighter && fighter->character) fighter->character->setActive(on);
}

} // namespace

// ------------------------------------------------------------------ wake

void CutsceneMove::onWake() {
    Share = selfAs<CutsceneMove>();
    const int firstPlay = hud::firstPlay();
    // A setting that was never stored reads as 0 and so counts as sound off.
    if (engine().store().getInt("soundEnabled", 0) != 1 && audioSource) audioSource->stop();
    if (firstPlay == 1) {
        if (const auto shown = DefaultMove1::Share1) hud::setShown(shown->perfectTxt, true);
        hud::setShown(hudComboButton(), false);
    }
}

// A scene that is destroyed before its end step would otherwise leave the game running at the
// slowed speed.
void CutsceneMove::onDestroyed() { endSlowMotion(); }

// ------------------------------------------------------------------ show

void CutsceneMove::OnShow(const Controller& caster, const ObjectRef&, const ObjectRef&) {
    hud::setFirstChildOpacity(GameConstants::ControlPadButtons, 0.f);
    if (!caster) throw std::runtime_error("there is no caster");
    player = caster;
    // The caster's own link to its opponent is tried first. If that has gone, the other player
    // number is looked up: a caster numbered 2 gets fighter 1, any other gets fighter 2.
    opponent = caster->opponentController.lock();
    if (!opponent) opponent = FightFramework::GetFighter(caster->playerNum == 2 ? 1 : 2);
    // Read before the AI is switched off: endStep and failed put back exactly this value.
    aiOption = FightFramework::IsAiControlled(2);
    FightFramework::SetAiControl(2, false);
    showModel(FightFramework::fighter1, false);
    showModel(FightFramework::fighter2, false);
    // From here on the field names the copy, and it is the copy that gets bound to the tracks
    // beginning with "Hit".
    if (hitEffect) {
        hitEffect = engine().clone(hitEffect, objectHandle());
        SetCharacter("Hit", hitEffect);
    }
    // Shrunk to nothing rather than deactivated, so its active state stays as it was; endStep and
    // failed set the scale to 1.35.
    scaleComboButton(0.f);
    if (!ControllerScript::isSoundOn() && audioSource) audioSource->mute = true;
}

void CutsceneMove::SetCharacter(std::string_view prefix, const ObjectRef& object) {
    if (!sequencePlayer || !sequencePlayer->asset) {
        engine::Log::warning("CutsceneMove.SetCharacter: no sequence to bind \"" + std::string(prefix) + "\" on");
        return;
    }
    for (const auto& track : sequencePlayer->asset->tracks)
        if (track.name.starts_with(prefix)) sequencePlayer->bind(track.name, object);
}

// Gives 0 when there is no sequence player, so a caller needs no check of its own.
float CutsceneMove::sequenceSeconds() const {
    return sequencePlayer ? static_cast<float>(sequencePlayer->duration()) : 0.f;
}

// ------------------------------------------------------------------ hits and end

engine::Routine CutsceneMove::StartGame() {
    try {
        // waited is the time already spent since the start. Hits at 0.8 and 1.2 wait 0.8 s and
        // then 0.4 s; a hit whose time is not later than the one before lands straight after it.
        float waited = 0.f;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            // A copy, because a reference into hits would dangle if the list changed while the
            // routine is suspended.
            const CustomHit hit = hits[i];
            if (hit.timeStamp > waited) co_await engine::seconds(hit.timeStamp - waited);
            waited = std::max(waited, hit.timeStamp);
            // Tested after each wait, since the fighter can go while the routine sleeps. The throw
            // is caught below and ends in failed, which still unlocks the fight.
            if (!opponent) throw std::runtime_error("the opponent left the fight");
            // Only the last hit may knock out: the combo lands whole.
            opponent->ApplyDamage(hit.damage, i + 1 < hits.size());
        }
        // Counted from the last hit; a scene without hits goes to its end step after this wait
        // alone.
        co_await engine::seconds(powerCombo ? 1.4 : 1.5);
        endStep();
    } catch (const std::exception& e) {
        failed("StartGame", e.what());
    }
}

// The hand-back after a scene that ran through. The scene's object has to stay until the last
// line, because tagSwitch reads its scale and the steps before use its fields.
void CutsceneMove::endStep() {
    endSlowMotion();
    FightFramework::SetAiControl(2, aiOption);
    showFighters();
    GameConstants::TagHandler = false;
    if (opponent) opponent->PlayBasicMove();

    const auto combos = ComboManager::Share;
    // The partner's portrait returns unless PlayerLife is 2 or the mode is MultiEnimies. With the
    // opponent below 2 life points it is hidden again at once, while the cover stays shown.
    if (combos && GameConstants::PlayerLife != 2 && !isMode(MatchMode::MultiEnimies)) {
        hud::setShown(combos->tagAvatar, true);
        combos->showCover(true);
        if (opponent && opponent->currentLifePoints() < 2.f) hud::setShown(combos->tagAvatar, false);
    }
    if (opponentCombo) {
        const auto gui = DefaultBattleGUI::Share;
        if (gui && gui->player1GUI.gaugeMeter && gui->player1GUI.gaugeMeter->fillAmount() >= 1.f) opponentCombo = false;
    }
    if (isTag) tagSwitch();
    if (hud::tagged(hud::kControlPadTag) && powerCombo) {
        hud::setButtonGroupChild(3, false, "CutsceneMove.StartGame");
        hud::setButtonGroupChild(ComboManager::kComboSlotChild, false, "CutsceneMove.StartGame");
    }
    // In the tutorial fight this returns early, so pad and pause button stay as they are; failed
    // passes true to get past that.
    controlsOn();
    scaleComboButton(1.35f);
    object().destroy();
}

// Carries out the team change that a tag scene was played for. PlayerSwitch wins if both flags are
// set, and EnemySwitch then stays set.
void CutsceneMove::tagSwitch() {
    // A scene flipped to face the other way has an x scale of exactly -1, and the reset positions
    // swap sides with it: player 1 gets x -5 normally and 5 when mirrored.
    const bool mirrored = object().localScale().x == -1.f;
    if (GameConstants::PlayerSwitch) {
        if (isMode(MatchMode::MultiEnimies)) return;
        if (const auto combos = ComboManager::Share) combos->switchPlayer();
        else engine::Log::warning("CutsceneMove.StartGame: there is no combo manager to switch the player");
        GameConstants::player1ResetPos = {mirrored ? 5.f : -5.f, 0.f, 0.f};
        GameConstants::player2ResetPos = {mirrored ? -5.f : 5.f, 0.f, 0.f};
    } else if (GameConstants::EnemySwitch) {
        GameConstants::EnemySwitch = false;
        if (const auto combos = ComboManager::Share; combos && combos->CoverAvatar) combos->CoverAvatar->setValue(1.f);
        if (isMode(MatchMode::MultiEnimies)) return;
        // targetLife is the life shown on the bar, which DefaultBattleGUI moves towards the real
        // one, so this counts a loss only once the bar has run down to zero.
        if (const auto gui = DefaultBattleGUI::Share; gui && gui->player2.targetLife == 0.f) GameConstants::EnemyLife += 1;
        if (const auto bench = AiSwitch::Share) bench->EnemySwitch();
        else engine::Log::warning("CutsceneMove.StartGame: there is no opponent bench to switch the opponent");
        GameConstants::enemy1ResetPos = {mirrored ? -5.f : 5.f, 0.f, 0.f};
        GameConstants::enemy2ResetPos = {mirrored ? 5.f : -5.f, 0.f, 0.f};
    }
}

void CutsceneMove::showFighters() {
    showModel(FightFramework::fighter1, true);
    showModel(FightFramework::fighter2, true);
}

void CutsceneMove::controlsOn(bool inTutorialToo) {
    if (hud::firstPlay() == 1 && !inTutorialToo) return;
    // In MultiplayerMode the pause button is left alone, because DefaultBattleGUI has switched it
    // off for the whole match.
    if (!isMode(MatchMode::MultiplayerMode)) hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, true);
    if (const auto pad = GameConstants::ControlPadButtons) {
        hud::setPadInput(pad, true);
        hud::setFirstChildOpacity(pad, 1.f);
    }
}

// Leaves out the tag switch, the partner portrait and the basic move of endStep: after a failed
// tag scene the same team members fight on.
void CutsceneMove::failed(std::string_view where, std::string_view message) {
    engine::Log::error("An error occurred in " + std::string(where) + ": " + std::string(message));
    endSlowMotion();
    FightFramework::SetAiControl(2, aiOption);
    showFighters();
    // In the tutorial fight too: otherwise the player could never act again.
    controlsOn(true);
    scaleComboButton(1.35f);
    GameConstants::TagHandler = false;
    // Guarded because the component may no longer have an object by the time a failure is
    // reported.
    if (hasObject()) object().destroy();
}

// ------------------------------------------------------------------ slow motion and the sequence's calls

void CutsceneMove::setTimeScale(double scale) {
    // Set for any scale, the faster 1.1 of TimeScaleReset included, so that the scene's end brings
    // back 1.0 in each case.
    slowed_ = true;
    engine().clock().setTimeScale(scale);
}

void CutsceneMove::endSlowMotion() {
    // The pending calls go first: a TimeSlow still waiting would otherwise slow the game again
    // after the reset.
    cancelCalls("TimeSlow");
    cancelCalls("TimeReset");
    // A scene that never touched the clock leaves it alone, and a second call, as from onDestroyed
    // after endStep, does nothing.
    if (!slowed_) return;
    slowed_ = false;
    engine::Engine::current().clock().setTimeScale(kGameScale);
}

void CutsceneMove::TimeSlow() { setTimeScale(kSlowScale); }
void CutsceneMove::TimeReset() { setTimeScale(kResetScale); }
void CutsceneMove::TimeScaleReset() { setTimeScale(kFastScale); }

void CutsceneMove::DestroyMe() {
    controlsOn();
    FightFramework::SetAiControl(2, true);
    object().destroy();
}

// ------------------------------------------------------------------ engine

void CutsceneMove::remapHandles(engine::HandleRemap& remap) {
    remap(sequencePlayer);
    remap(audioSource);
    // player and opponent are not in this list; OnShow sets them anew for each scene.
    for (auto* h : {&hitEffect, &playerPos, &opponentPos, &player2Pos}) remap(*h);
}

// Calls by name depend on these strings: endSlowMotion cancels "TimeSlow" and "TimeReset" by the
// same spelling, so a rename has to be made in both places.
void CutsceneMove::declareOperations(engine::Operations<CutsceneMove>& ops) {
    ops.add("TimeSlow", &CutsceneMove::TimeSlow);
    ops.add("TimeReset", &CutsceneMove::TimeReset);
    ops.add("TimeScaleReset", &CutsceneMove::TimeScaleReset);
    ops.add("DestroyMe", &CutsceneMove::DestroyMe);
    ops.add("StartGame", &CutsceneMove::StartGame);
}

} // namespace game
