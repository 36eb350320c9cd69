/*
 * Presents one fighter on a stand and carries the player's answer through to closing. The first
 * frame fixes the fighter number in `fighter_`, and the model, portrait, name and claim all work
 * from it. A claim either chooses an owned fighter at once or requests a rewarded ad whose
 * callback unlocks that number. `DestroyMe` plays the victory pose and schedules the closing,
 * while declining closes directly; both end in `close`, which brings back the after-battle screen
 * hidden at the start.
 */
#include "roster/PlayerPopUpListener.hpp"

#include <exception>
#include <string>

#include "fight/FighterModelRig.hpp"
#include "fight/MenuFighterModel.hpp"
#include "menus/DefaultVersusModeAfterBattleScreen.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "roster/GloveTable.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using AfterBattle = DefaultVersusModeAfterBattleScreen;

// Both stands use the same local offset and only the rotation differs: from presentation to
// victory the model turns 29 degrees further about y (192.6 to 221.6) and loses its 9.15 tilt.
const engine::Vec3 kStand{-0.5f, 2.9f, -15.16f};
const engine::Vec3 kPresentation{9.15f, 192.6f, 0.f};
const engine::Vec3 kVictory{0.f, 221.6f, 0.f};
constexpr float kModelScale = 16.f;

void setAnimatorEnabled(const engine::Handle<engine::Object>& o, bool on) {
    if (!o) return;
    if (const auto animator = o->get<engine::Animator>()) animator->setEnabled(on);
}

// Parenting comes first because the values after it are local to the stand. All three are set
// outright, so nothing carries over when the model moves from one stand to the other.
void place(engine::Object& model, const engine::Handle<engine::Object>& stand, const engine::Vec3& euler) {
    model.setParent(stand);
    model.setLocalPosition(kStand);
    model.setLocalEulerAngles(euler);
    model.setLocalScale({kModelScale, kModelScale, kModelScale});
}

} // namespace

void PlayerPopUpListener::onWake() {
    Share = selfAs<PlayerPopUpListener>();
    AdController::TryHideBannerAd(AdController::BannerAdTypes::MREC_ADNETWORK);
}

void PlayerPopUpListener::onDestroyed() {
    if (Share.get() == this) Share = {};
}

void PlayerPopUpListener::onFirstFrame() {
    // Read once and kept, so a later change of the counter does not alter which fighter this popup
    // shows or claims. Fighter numbers start at 0 while portraits start at 1: fighter 0 uses
    // "CharacterAvatar/1".
    fighter_ = GameConstants::getPlayersCounter();
    hideAfterBattleScreen();
    showModel();
    // Whom the player is offered, in words and picture as well as on the stand.
    if (avatar) avatar->sprite = "CharacterAvatar/" + std::to_string(fighter_ + 1);
    const auto& characters = fightkit::FightFramework::fightConfig.characters;
    // A number outside the list, or an empty entry in it, leaves the name text as it was.
    if (CharacterName && fighter_ >= 0 && static_cast<std::size_t>(fighter_) < characters.size() && characters[static_cast<std::size_t>(fighter_)])
        CharacterName->text = characters[static_cast<std::size_t>(fighter_)]->characterName;
}

void PlayerPopUpListener::hideAfterBattleScreen() {
    const auto screen = AfterBattle::share;
    if (!screen) return;
    if (screen->audioSource) screen->audioSource->stop();
    screen->object().setActive(false);
    if (screen->playerFiller) setAnimatorEnabled(screen->playerFiller->objectHandle(), false);
}

void PlayerPopUpListener::showModel() {
    const std::string path = FighterModelRig::menuModelPath(fighter_);
    // Asking for the template first turns a missing model into a warning. `player1` and `anim1`
    // then stay empty, and the claim still works because `DestroyMe` checks both.
    player1 = engine().hasTemplate(path) ? engine().spawn(path) : engine::Handle<engine::Object>{};
    if (!player1) {
        engine::Log::warning("PlayerPopUpListener: no model \"" + path + "\"; the stand stays empty");
        return;
    }
    place(*player1, basePlayer, kPresentation);
    anim1 = player1->get<engine::Animator>();
    if (!anim1) anim1 = player1->add<engine::Animator>();
    anim1->setGraph(std::string(MenuFighterModel::kControllerPath));
    anim1->play("PopUp1");
}

// ---------------------------------------------------------------- the claim

void PlayerPopUpListener::claimPlayerViaAd() {
    setButtonsInteractable(false);
    // Blocks a second press for 0.35 seconds. The delayed call finds its method by the name
    // registered in `declareOperations`, so the two strings must match.
    callLater("ActiveBtns", kButtonsBack);
    if (auto music = BackgroundMusicController::instance()) music->playSound(music->buttonClickSound);
    const int fighter = fighter_;
    if (GameConstants::isItemUnlocked(GameConstants::key("Player", fighter))) {
        // Owned already (fighter 1 is, from the profile's first start): no ad to pay for it.
        engine::Log::info("PlayerPopUpListener: fighter " + std::to_string(fighter) + " is owned; chosen without an ad");
        // The fighter becomes current before `ChangePlayerGLove` runs, because that dresses
        // whichever fighter is current; the other order would put the glove on the previous one.
        GameConstants::saveCurrentPlayer(fighter);
        engine().store().flush();
        ChangePlayerGLove();
        DestroyMe();
        return;
    }
    // The callback captures the fighter number by value and not the popup, so the reward does not
    // depend on this component still existing when the ad finishes.
    PluginCallBacksManager::RequestReward([fighter] { PluginCallBacksManager::PlayerUnlock(fighter); });
}

void PlayerPopUpListener::ActiveBtns() { setButtonsInteractable(true); }

void PlayerPopUpListener::setButtonsInteractable(bool on) {
    for (const auto& b : {backBtn, claimBtn})
        if (b) b->interactable = on;
}

void PlayerPopUpListener::ChangePlayerGLove() {
    try {
        // Power damage changes only when dressing returns a look. An exception is logged and goes
        // no further, so a claim still reaches its victory pose and closing.
        if (const auto look = GloveTable::dressCurrentFighter(GameConstants::getGloveNum(), materials))
            GameConstants::setPowerDamage(look->damageFactor);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("PlayerPopUpListener.ChangePlayerGLove: ") + e.what());
    }
}

void PlayerPopUpListener::DestroyMe() {
    // The claim buttons come back after 0.35 seconds while the pose lasts 5, so a second claim can
    // arrive in between; this flag keeps it from restarting the pose or scheduling another close.
    if (claimed_) return;
    claimed_ = true;
    if (basePlayer) basePlayer->setActive(false);
    if (basePlayer2) basePlayer2->setActive(true);
    if (player1) {
        // The model was a child of `basePlayer`, which has just been switched off, so it has to
        // move to the second stand to be seen.
        place(*player1, basePlayer2, kVictory);
        if (anim1) anim1->play("Victori");
    }
    callLater("DestroyPrefab1", kVictoryPose);
}

// ---------------------------------------------------------------- closing

void PlayerPopUpListener::DestroyPrefab1() { close(); }
void PlayerPopUpListener::DestroyPrefab() { close(); }

void PlayerPopUpListener::noThanks() {
    AnalyticsEvents::send(AnalyticsEvents::PlayerUnlockInSummaryNoThanks);
    close();
}

void PlayerPopUpListener::close() {
    if (const auto screen = AfterBattle::share) {
        // The screen is activated before its music starts, and the sound setting is read now, at
        // closing time. With no after-battle screen, the popup is simply destroyed.
        screen->object().setActive(true);
        setAnimatorEnabled(screen->RewardMultiplierSlider, true);
        if (ControllerScript::isSoundOn() && screen->audioSource) {
            screen->audioSource->loop = true;
            screen->audioSource->play();
        }
    }
    object().root()->destroy();
}

// Covers the handle fields, including the two lists; `materials` holds shared pointers, not
// handles, and is left out.
void PlayerPopUpListener::remapHandles(engine::HandleRemap& r) {
    r(basePlayer), r(basePlayer2), r(backBtn), r(claimBtn), r(player1), r(anim1);
    r(CharacterName), r(punchLinesText), r(avatar), r(CharactersNameText), r(PunchLines);
}

void PlayerPopUpListener::declareOperations(engine::Operations<PlayerPopUpListener>& ops) {
    using P = PlayerPopUpListener;
    // "ActiveBtns" and "DestroyPrefab1" are also the names passed to `callLater`; renaming either
    // here alone would break the button delay or the timed closing.
    ops.add("claimPlayerViaAd", &P::claimPlayerViaAd);
    ops.add("ActiveBtns", &P::ActiveBtns);
    ops.add("ChangePlayerGLove", &P::ChangePlayerGLove);
    ops.add("DestroyMe", &P::DestroyMe);
    ops.add("DestroyPrefab1", &P::DestroyPrefab1);
    ops.add("DestroyPrefab", &P::DestroyPrefab);
    ops.add("noThanks", &P::noThanks);
}

} // namespace game
