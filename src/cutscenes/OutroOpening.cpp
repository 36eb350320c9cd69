/*
 * Clears the live fight off the screen and turns a finisher's template into a running scene. An
 * opener checks the template, spawns fresh fighters, writes them into the template's own fields,
 * binds them to the sequence and only then clones the template's root. The clone is the scene that
 * plays, so whatever it needs must be set before that last step. A false return tells the starter
 * that nothing was opened and that it must end the match itself.
 */
#include "cutscenes/OutroOpening.hpp"

#include <string>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "cutscenes/OutroCutscene.hpp"
#include "cutscenes/OutroCutscsne2.hpp"
#include "fight/AiSwitch.hpp"
#include "fight/ComboManager.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/ControllerScript.hpp"

namespace game {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;

namespace {

struct FighterCopies {
    Handle<Object> player, opponent;
};

// Player 2's copy first, as the finisher's own set-up reads them.
FighterCopies copyFighters(CutsceneListenerBase& starter) {
    const auto& config = FightFramework::fightConfig;
    FighterCopies copies;
    // The empty second argument, where OutroStartListener passes its own object, keeps these
    // copies apart from the starter, which destroys itself right after opening the finisher.
    copies.opponent = starter.spawnFighter(config.player2Character, {}, "player 2's copy");
    copies.player = starter.spawnFighter(config.player1Character, {}, "player 1's copy");
    return copies;
}

bool hasTemplate(CutsceneListenerBase& starter, const Handle<engine::Component>& finisher, const char* path) {
    // The handle is empty when the template was not registered as the starter was built.
    if (finisher) return true;
    engine::Log::warning(std::string(starter.typeName()) + ": no finisher template \"" + path + "\"");
    return false;
}

} // namespace

void hideFightForOutro() {
    // The models are only hidden, not destroyed with their controllers: the match is still ended
    // on fighter 2's controller afterwards.
    for (const auto& fighter : {FightFramework::fighter1, FightFramework::fighter2})
        if (fighter) hud::setShown(fighter->character, false);
    if (const auto combo = ComboManager::Share; combo && combo->Player2) combo->Player2->destroy();
    if (const auto ai = AiSwitch::Share; ai && ai->Player2) ai->Player2->destroy();
}

void setButtonInteractable(const Handle<Object>& button, bool on) {
    if (!button) return;
    if (const auto b = button->get<engine::Button>()) b->interactable = on;
}

Handle<engine::Animator> animatorOf(const Handle<Object>& actor) {
    if (!actor) return {};
    if (auto animator = actor->get<engine::Animator>()) return animator;
    return actor->add<engine::Animator>();
}

bool openTimedPunch(CutsceneListenerBase& starter, const Handle<OutroCutscene>& finisher) {
    // Checked before anything is spawned, so a failed opening leaves no stray fighters behind.
    if (!hasTemplate(starter, finisher, kTimedPunchPath)) return false;
    const FighterCopies copies = copyFighters(starter);
    finisher->opponent = copies.opponent;
    finisher->player = copies.player;
    finisher->SetCharacter("Player", finisher->player);
    finisher->playerAnimator = animatorOf(finisher->player);
    finisher->SetCharacter("Opponent", finisher->opponent);
    finisher->oppAnimator = animatorOf(finisher->opponent);
    starter.engine().clone(finisher->object().root());
    return true;
}

bool openPunchBar(CutsceneListenerBase& starter, const Handle<OutroCutscsne2>& finisher, const Handle<Object>& heartL,
                  const Handle<Object>& hit) {
    if (!hasTemplate(starter, finisher, kPunchBarPath)) return false;
    const FighterCopies copies = copyFighters(starter);
    finisher->opponent = copies.opponent;
    finisher->player = copies.player;
    finisher->lady = starter.spawnResource(kPunchBarRoundGirlPath, {});
    // A missing effect leaves an empty handle in the field, and the finisher still opens.
    finisher->heartEffect = heartL ? starter.engine().clone(heartL) : Handle<Object>();
    finisher->hitEffect = hit ? starter.engine().clone(hit) : Handle<Object>();
    finisher->SetCharacter("Player", finisher->player);
    finisher->SetCharacter("Opponent", finisher->opponent);
    finisher->SetCharacter("Lady", finisher->lady);
    finisher->playerAnimator = animatorOf(finisher->player);
    finisher->oppAnimator = animatorOf(finisher->opponent);
    starter.engine().clone(finisher->object().root());
    return true;
}

void playPunchSounds(const Handle<engine::SoundPlayer>& voice, const Handle<engine::SoundPlayer>& punch,
                     const engine::SoundClip& maleVoice, const engine::SoundClip& femaleVoice,
                     const engine::SoundClip& punchAudio) {
    if (!ControllerScript::isSoundOn()) return;
    const auto fighter2 = FightFramework::fighter2;
    // Without a fighter 2 or its definition this is false, so the female voice plays.
    const bool male = fighter2 && fighter2->myDefinition && fighter2->myDefinition->gender == fightkit::FighterGender::Male;
    // Cry and punch go through separate players, because each holds one clip and the two sound
    // together.
    if (voice) {
        voice->clip = male ? maleVoice : femaleVoice;
        voice->play();
    }
    if (punch) {
        punch->clip = punchAudio;
        punch->play();
    }
}

} // namespace game
