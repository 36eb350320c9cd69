/*
 * Turns a knock-down into a scene and leaves it by one of two exits. buildScene copies the models,
 * shuts off pause and pad input and shrinks the fighters out of sight. PinUp and DontPinUp both
 * give the input back and set the time scale to 1; PinUp then queues a new round, DontPinUp the
 * end of the match. What the three share passes through GameConstants, DefaultBattleGUI and the
 * framework's fighters, not through state of this class.
 */
#include "fight/FighterKnockDown.hpp"

#include <string>

#include "fight/ComboManager.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/FighterCountOut.hpp"
#include "fight/HudLookup.hpp"
#include "fight/RoundEndListener.hpp"
#include "fight/RoundImageHandler.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::FighterController;
using fightkit::MatchMode;

namespace {

void setTimeScale(double scale) {
    if (engine::Engine::exists()) engine::Engine::current().clock().setTimeScale(scale);
}

// Clones the prefab from the fighter's definition, not the model on screen, so scaleModels does
// not touch the copy. A fighter without a prefab gives an empty handle, which buildScene's
// parenting loop skips.
engine::Handle<engine::Object> modelCopy(int player) {
    const auto fighter = FightFramework::GetFighter(player);
    if (!fighter || !fighter->myDefinition || !fighter->myDefinition->characterPrefab) {
        engine::Log::warning("FighterController.EndRound: fighter " + std::to_string(player) +
                             " has no model to copy for the knock-down scene");
        return {};
    }
    return engine::Engine::current().clone(fighter->myDefinition->characterPrefab);
}

// A scale of 0 hides the models while their objects stay active; PinUp gets the size back through
// FighterCountOut::restoreModelScale.
void scaleModels(float scale) {
    for (int p = 1; p <= 2; ++p)
        if (const auto c = FightFramework::GetFighter(p); c && c->character) c->character->setLocalScale({scale, scale, scale});
}

void controlsBack() {
    hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, true);
    if (const auto pad = GameConstants::ControlPadButtons) {
        hud::setPadInput(pad, true);
        hud::setFirstChildOpacity(pad, 1.f);
    }
}

} // namespace

bool FighterKnockDown::buildScene(FighterController& loser) {
    const auto combos = ComboManager::Share;
    const auto scene = combos ? combos->roundEnd : engine::Handle<RoundEndListener>();
    // This test comes before any change, so a fight without the template can go on to the
    // count-out in FighterRoundEnd::knockDownScene with its input and models as they were.
    if (!scene || !scene->hasObject()) return false;
    loser.pla1 = modelCopy(2);
    loser.pla2 = modelCopy(1);
    hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, false);
    if (const auto pad = GameConstants::ControlPadButtons) hud::setPadInput(pad, false);
    scaleModels(0.f);
    scene->SetCharacter("Player", loser.pla1);
    scene->SetCharacter("Opponent", loser.pla2);
    const auto made = engine::Engine::current().clone(scene->objectHandle());
    for (const auto& copy : {loser.pla1, loser.pla2})
        if (copy && made) copy->setParent(made);
    return static_cast<bool>(made);
}

void FighterKnockDown::PinUp(FighterController& controller) {
    const char* op = "FighterController.PinUp";
    if (hud::tagged(hud::kControlPadTag)) {
        if (DefaultBattleGUI::Share) {
            // Knockout mode and mission 1 get child 8 back without child 3; other fights get both.
            if (FightFramework::matchMode == MatchMode::KnockoutMode || GameConstants::KOMissionNo == 1) {
                hud::setButtonGroupChild(8, true, op);
            } else {
                hud::setButtonGroupChild(3, true, op);
                hud::setButtonGroupChild(8, true, op);
            }
        }
        hud::setButtonGroupChild(8, true, op);
    }
    for (int p = 1; p <= 2; ++p)
        if (const auto c = FightFramework::GetFighter(p)) c->KillCurrentMove();
    if (const auto& gui = DefaultBattleGUI::Share) {
        if (gui->CountDownTexture) gui->CountDownTexture->setText("");
        if (gui->mainAlert.text) gui->mainAlert.text->setText("");
    }
    // Drops this controller's pending delayed calls, which would otherwise still fire into the
    // resumed fight.
    controller.cancelCalls();
    if (const auto fighter1 = FightFramework::GetFighter(1)) fighter1->ResetData(true);
    FightFramework::fightConfig.lockInputs = false;
    FightFramework::fightConfig.lockMovements = false;
    controller.isDead = false;
    setTimeScale(1.0);
    for (int p = 1; p <= 2; ++p)
        if (const auto c = FightFramework::GetFighter(p); c && c->character) {
            // Back at the size they fight at, as after a count-out.
            c->character->setActive(true);
            FighterCountOut::restoreModelScale(*c);
        }
    controlsBack();
    // FighterRoundEnd::player1Marks sets PlayerLife from 2 to 1 on the last knock-down. Knockout
    // missions 4 and 7 keep that 1 and show the tag avatar again; elsewhere it returns to 2, so
    // the next knock-down is again treated as the last fighter's.
    const bool partnerStays = FightFramework::matchMode == MatchMode::KnockoutMode &&
                              (GameConstants::KOMissionNo == 4 || GameConstants::KOMissionNo == 7) &&
                              GameConstants::PlayerLife != 2;
    if (partnerStays) {
        if (const auto combos = ComboManager::Share) {
            hud::setShown(combos->tagAvatar, true);
            if (combos->CoverAvatar) combos->CoverAvatar->object().setActive(true);
        }
    } else {
        GameConstants::PlayerLife = 2;
    }
    // The action fires 2 seconds later, when the controller may be gone, so the lambda tests self
    // before using it.
    const auto self = controller.selfAs<FighterController>();
    FightFramework::ScheduleFightAction(kNewRoundDelay, [self] {
        if (self) self->NewRound();
    });
}

void FighterKnockDown::DontPinUp(FighterController& controller) {
    setTimeScale(1.0);
    const auto self = controller.selfAs<FighterController>();
    FightFramework::ScheduleFightAction(0.f, [self] {
        if (self) self->EndMatch();
    });
    hud::setFirstChildOpacity(GameConstants::ControlPadButtons, 1.f);
    hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, true);
    // Goes with EndMatch on fighter 1, which names that side the loser: the framework and the game
    // must hold the same verdict.
    GameConstants::whoWin = 2;
    RoundImageHandler::destroyAtMatchEnd();
    if (const auto pad = GameConstants::ControlPadButtons) hud::setPadInput(pad, true);
    FighterCountOut::holdClockForMatch();
    FighterCountOut::missionButtonRestore();
}

} // namespace game
