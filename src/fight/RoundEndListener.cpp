/*
 * Offers the beaten player a stand-up for an ad while a time-out runs towards Close. StandUp holds
 * the time-out by storing the seconds left and cancelling the scheduled call; onFrame schedules it
 * again with those seconds when the request ends unpaid. The number on screen is driven by a
 * separate routine and does not itself close anything. SwitchOpponent ends the dialog another way,
 * by bringing in a team partner.
 */
#include "fight/RoundEndListener.hpp"

#include <memory>
#include <string>

#include "fight/AiSwitch.hpp"
#include "fight/ComboManager.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/FighterKnockDown.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

void setInteractable(const engine::Handle<engine::Object>& object, bool on) {
    if (!object) return;
    if (const auto button = object->get<engine::Button>()) button->interactable = on;
}

void hideComboButton() {
    if (const auto& gui = DefaultBattleGUI::Share) hud::setShown(gui->ComboButton, false);
}

} // namespace

void RoundEndListener::onWake() {
    Share = selfAs<RoundEndListener>();
    // A store without the key reads as 0, so the source is silent until the setting has been saved
    // as 1.
    if (engine().store().getInt("soundEnabled", 0) != 1 && audioSource) audioSource->volume = 0.f;
}

void RoundEndListener::onFirstFrame() {
    hud::setFirstChildOpacity(GameConstants::ControlPadButtons, 0.f);
    hideComboButton();
    callLater("Close", kTimeOutSeconds);
    // Kept beside the scheduled Close because StandUp needs to know how much of the delay is left;
    // the two must be set together, as onFrame does.
    timeOutAt_ = now() + kTimeOutSeconds;
    callLater("ReviveTimer", kReviveDelay);
}

void RoundEndListener::onFrame() {
    if (!request_.ended()) return;
    // The ad did not pay (or never came): the offer is back with the time it had left.
    engine::Log::info("RoundEndListener: the stand-up's ad did not pay; the offer runs on");
    setContinueInteractable(true);
    // A negative heldLeft_ means that no time-out is on hold. With 8 s held and the request ending
    // at time 50, Close is due at 58.
    if (heldLeft_ >= 0) {
        callLater("Close", static_cast<float>(heldLeft_));
        timeOutAt_ = now() + heldLeft_;
        heldLeft_ = -1;
    }
}

double RoundEndListener::now() const { return engine().clock().preciseTime(); }

double RoundEndListener::timeOutLeft() const { return heldLeft_ >= 0 ? heldLeft_ : timeOutAt_ - now(); }

void RoundEndListener::ReviveTimer() { startRoutine(CountDown(), "CountDown"); }

// The number is tested after the wait and before it is written, so 0 is not shown: from 2 the text
// reads 2, then 1, then goes blank.
engine::Routine RoundEndListener::CountDown() {
    while (true) {
        co_await engine::seconds(kCountStep);
        if (count <= 0) break;
        if (text) text->setText(std::to_string(count));
        --count;
    }
    if (text) text->setText("");
}

void RoundEndListener::StandUp() {
    if (request_.waiting()) return;  // the ad asked for is still to answer
    setContinueInteractable(false);
    if (!request_.ask(objectHandle())) {
        // The hub had no ad to ask for, or said so at once: the offer stays as it was.
        setContinueInteractable(true);
        return;
    }
    // The time left is stored and the scheduled Close dropped; otherwise the offer could run out
    // while the ad is still to answer.
    heldLeft_ = timeOutLeft();
    cancelCalls("Close");
}

void RoundEndListener::Close() {
    // Close can be called before the timed call is due; dropping that call keeps the match from
    // being ended twice.
    cancelCalls("Close");
    setButtonsInteractable(false);
    if (const auto fighter1 = FightFramework::GetFighter(1)) FighterKnockDown::DontPinUp(*fighter1);
    else engine::Log::warning("RoundEndListener.Close: no fighter 1 to end the match on");
    GameConstants::lose = true;
    object().root()->destroy();
}

// Removes the dialog without ending the match or setting lose, and does nothing on an object
// already being destroyed.
void RoundEndListener::GlobalClose() {
    if (hasObject() && object().isAlive() && !object().isDestroyPending()) object().root()->destroy();
}

void RoundEndListener::SwitchOpponent() {
    hud::setFirstChildOpacity(GameConstants::ControlPadButtons, 1.f);
    hideComboButton();
    if (playerSwitch) {
        // The life count goes up even when there is no manager to make the switch; that case is
        // logged and the controls still come back.
        GameConstants::PlayerLife += 1;
        if (const auto combos = ComboManager::Share) combos->switchPlayer();
        else engine::Log::warning("RoundEndListener.SwitchOpponent: no combo manager to switch the player");
    } else {
        GameConstants::EnemyLife += 1;
        if (const auto bench = AiSwitch::Share) bench->EnemySwitch();
        else engine::Log::warning("RoundEndListener.SwitchOpponent: no opponent bench to switch the opponent");
    }
    if (FightFramework::matchMode != MatchMode::MultiplayerMode)
        hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, true);
    if (const auto pad = GameConstants::ControlPadButtons) hud::setPadInput(pad, true);
    if (const auto combos = ComboManager::Share) hud::setShown(combos->tagAvatar, true);
    object().destroy();
}

void RoundEndListener::SetCharacter(std::string_view characterType, const engine::Handle<engine::Object>& character) {
    if (!sequencePlayer || !sequencePlayer->asset) {
        engine::Log::warning("RoundEndListener.SetCharacter: no sequence to bind \"" + std::string(characterType) + "\" on");
        return;
    }
    // The tracks are read from a copy of the sequence held here: a bind that fails lets it go on
    // the way out like any other end.
    const std::shared_ptr<const engine::SequenceAsset> sequence = sequencePlayer->asset;
    for (const auto& track : sequence->tracks)
        if (track.name.starts_with(characterType)) sequencePlayer->bind(track.name, character);
}

void RoundEndListener::setContinueInteractable(bool on) { setInteractable(continueBtn, on); }

void RoundEndListener::setButtonsInteractable(bool on) {
    setInteractable(continueBtn, on);
    setInteractable(crossButton, on);
}

// A handle field added to the class has to be listed here too, or the remap passes it by.
void RoundEndListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<RoundEndListener>::remapHandles(remap);
    remap(sequencePlayer);
    remap(text);
    remap(continueBtn);
    remap(crossButton);
    remap(audioSource);
}

// Close and ReviveTimer are scheduled by these strings, and Close is cancelled by its string as
// well, so the names must stay in step.
void RoundEndListener::declareOperations(engine::Operations<RoundEndListener>& ops) {
    ops.add("ReviveTimer", &RoundEndListener::ReviveTimer);
    ops.add("CountDown", &RoundEndListener::CountDown);
    ops.add("StandUp", &RoundEndListener::StandUp);
    ops.add("Close", &RoundEndListener::Close);
    ops.add("GlobalClose", &RoundEndListener::GlobalClose);
    ops.add("SwitchOpponent", &RoundEndListener::SwitchOpponent);
}

} // namespace game
