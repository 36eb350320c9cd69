/*
 * Runs the combo buttons and the tag switch on the battle HUD, and carries a team's state across
 * the match restart that a switch causes. onFirstFrame prepares the screen and starts INIT, which
 * binds the buttons and sets the life values. Combo and DisableCombo then show and hide the one
 * button whose index is kept in randomenumber. switchPlayer saves lives, clock and flags in
 * GameConstants before it tears the match down; the next INIT sees PlayerSwitch and calls Health
 * to put them back. The static state in GameConstants is therefore the link between two instances.
 */
#include "fight/ComboManager.hpp"

#include <string>

#include "fight/DefaultBattleGUI.hpp"
#include "fight/HudLookup.hpp"
#include "fight/RoundEndListener.hpp"
#include "fight/RoundImageHandler.hpp"
#include "fight/SwitchDialog.hpp"
#include "fight/TutorialManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "platform/fightkit/ScreenFade.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

bool isMode(MatchMode mode) { return FightFramework::matchMode == mode; }

// An index outside the list gives null rather than a bad access, so callers treat it as a fighter
// that is not there.
fightkit::FighterDefinitionPtr rosterEntry(int index) {
    const auto& list = FightFramework::fightConfig.characters;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

// A missing fighter counts as 0 life, which the bench bar in INIT tests for before it divides.
float lifeOf(const fightkit::FighterDefinitionPtr& definition) {
    return definition ? static_cast<float>(definition->lifePoints) : 0.f;
}

void showImage(const engine::Handle<engine::Image>& image, bool on) { hud::setShown(hud::objectOf(image), on); }

void showSlider(const engine::Handle<engine::Slider>& slider, bool on) { hud::setShown(hud::objectOf(slider), on); }

} // namespace

void ComboManager::onWake() {
    randomenumber = 0;
    Share = selfAs<ComboManager>();
}

// ------------------------------------------------------------------ screen start

void ComboManager::onFirstFrame() {
    // The picture is that of the last card in claimedCards, the same card that Combo gives
    // priority on its first offer.
    if (GameConstants::comboGet && !GameConstants::claimedCards.empty()) setComboSprites(GameConstants::claimedCards.back());
    if (hud::tagged(hud::kControlPadTag) && hud::firstPlay() != 1) {
        gameButtonCombo = hud::tagged(hud::kButtonGroupTag);
        hud::setButtonGroupChild(kComboSlotChild, true, "ComboManager.Start");
    }
    // The empty test comes first: without it, a player with no name would match a missing setting
    // and see the text.
    const std::string tester = engine().settings().textOr("game.testingName", "");
    hud::setShown(fpsText, !tester.empty() && GameConstants::getPlayerName() == tester);
    if (levelno) levelno->setText("LEVEL " + std::to_string(GameConstants::getMaximumLevelPlayed()) + "/11");

    hud::setShown(commentoryObj, true);
    ply1 = engine().find("Player1");
    ply2 = engine().find("Player2");
    comboindex = 0;
    // The cover starts full. Passing its present active state to showCover leaves its visibility
    // alone but brings the avatar button's interactable flag into line with it.
    if (CoverAvatar) {
        CoverAvatar->setValue(1.f);
        showCover(CoverAvatar->object().activeSelf());
    }
    GameConstants::isTutorial = false;
    // Gone at the end of the frame; it is switched off below before anyone sees it.
    if (Player2) Player2->destroy();

    // This mode plays without the tag avatar, so everything that belongs to the switch is put
    // away.
    if (isMode(MatchMode::MultiEnimies)) {
        showCover(false);
        hud::setShown(tagAvatar, false);
        showSlider(WaitingPlayerPower, false);
        for (const auto& image : {SwitchPlayerAvatarGlow, WaitingPlayerHide, BaseImage}) showImage(image, false);
    }
    // Share is tested so that a restart within the same fight does not spawn a second round image
    // while one still lives.
    if (!isMode(MatchMode::MultiEnimies) && !isMode(MatchMode::KnockoutMode) && hud::firstPlay() != 1 &&
        !RoundImageHandler::Share)
        engine().spawn(RoundImageHandler::kTemplatePath);
    startRoutine("INIT");
    // The pin hides the tag avatar just as a PlayerLife of 2 does, except in knockout missions 1
    // and 7.
    const bool pinned = GameConstants::pin && !hud::knockoutMission({1, 7});
    if (GameConstants::PlayerLife == 2 || pinned) {
        hud::setShown(tagAvatar, false);
        showCover(false);
    }
    if (Player2) Player2->setActive(false);
    // Missions 6 and 7 have no combo buttons. This must come after the block above that shows the
    // slot, or the slot would be on again.
    if (hud::knockoutMission({6, 7}) && hud::tagged(hud::kControlPadTag))
        hud::setButtonGroupChild(kComboSlotChild, false, "ComboManager.Start");
}

engine::Routine ComboManager::INIT() {
    ControlPadButtons = hud::tagged("ComboButton");
    // The tutorial fight has no combo cards, so the HUD has put the slot away; its lesson still
    // teaches the combo on the slot's buttons.
    if (!ControlPadButtons && hud::firstPlay() == 1)
        if (const auto gui = DefaultBattleGUI::Share) ControlPadButtons = gui->ComboButton;
    hud::setShown(ControlPadButtons, true);
    co_await engine::seconds(0.2);

    if (ComboSlider) ComboSlider->setValue(0.f);
    // A pad already named by the run state wins; the tag lookup is only the fallback.
    ControlPadInputButtons = GameConstants::ControlPadButtons ? GameConstants::ControlPadButtons : hud::tagged(hud::kControlPadTag);
    SliderCheck = true;
    ButtonCheck = false;
    // Every call takes 0.01 off the cover, so at ten calls a second a full cover lasts about 10
    // seconds.
    callRepeating("RadialAvatarImage", 1.f, 0.1f);
    showImage(SwitchPlayerAvatarGlow, true);

    const auto gui = DefaultBattleGUI::Share;
    const auto cross = gui ? gui->cross : engine::Handle<engine::Object>();
    if (GameConstants::PlayerLife == 2) {
        showCover(false);
        hud::setShown(tagAvatar, false);
        showImage(WaitingPlayerHide, false);
        showImage(SwitchPlayerAvatarGlow, true);
        hud::setShown(cross, true);
    } else {
        hud::setShown(cross, false);
    }

    const auto current = rosterEntry(GameConstants::getCurrentPlayer());
    const auto partner = rosterEntry(GameConstants::getCurrentPlayer2());
    // Two ways to start: after a tag switch the saved lives come back through Health, while a
    // fresh fight takes them from the roster. ExceptPlayerSwitch skips both and leaves the lives
    // as they stand.
    if (!GameConstants::ExceptPlayerSwitch) {
        if (GameConstants::PlayerSwitch) {
            showImage(WaitingPlayerHide, false);
            if (gui) showImage(gui->SwitchPlayerArrow, false);
            Health();
        } else {
            if (!hud::knockoutMission({5})) hud::setShown(cross, false);
            if (WaitingPlayerPower) WaitingPlayerPower->setValue(1.f);
            const int partnerLife = partner ? partner->lifePoints : 0;
            // In mission 3 the partner starts at half life. The division is between whole numbers,
            // so 1000 gives 500 and 1001 gives 500 too.
            GameConstants::Player2Health = static_cast<float>(hud::knockoutMission({3}) ? partnerLife / 2 : partnerLife);
            GameConstants::Player1Health = lifeOf(current);
        }
    }
    // A roster without the member shows an empty bench bar rather than a division by zero.
    const float benchLife = GameConstants::PLayer1True ? lifeOf(current) : lifeOf(partner);
    // PLayer1True is read here after Health may have flipped it, so these lines must stay below
    // the block above. As an example, with PLayer1True false, a partner of 1000 life points and a
    // Player2Health of 500 fill the bar to 0.5.
    const float benchHealth = GameConstants::PLayer1True ? GameConstants::Player1Health : GameConstants::Player2Health;
    if (WaitingPlayerPower) WaitingPlayerPower->setValue(benchLife > 0.f ? benchHealth / benchLife : 0.f);

    if (!hud::knockoutMission({6, 7})) {
        // comboindex is set to 0 in onFirstFrame and moves in step with i, so slot i gets child i
        // and the index stays equal to the card id. If the object has only 6 children, slots 0 to
        // 5 are bound and 6 to 8 get empty handles; the list itself keeps its 9 entries.
        const int slots = static_cast<int>(ComboButtons.size());
        for (int i = 0; i < slots && comboindex < slots; ++i) {
            ComboButtons[static_cast<std::size_t>(comboindex)] =
                ControlPadButtons && i < static_cast<int>(ControlPadButtons->childCount()) ? ControlPadButtons->child(i)
                                                                                           : engine::Handle<engine::Object>();
            comboindex += 1;
        }
        // All buttons start hidden; from here on Combo shows the chosen one.
        for (const auto& button : ComboButtons) hud::setShown(button, false);
    }
    if (GameConstants::PlayerLife != 2) {
        hud::setShown(cross, false);
        // Takes back the glow switched on earlier in this routine, unless
        // CheckTheSwitchButtonForTutorial asks for it to stay.
        if (!GameConstants::CheckTheSwitchButtonForTutorial) showImage(SwitchPlayerAvatarGlow, false);
    }
    if (hud::firstPlay() == 2) {
        // Storing 3 moves the player past the state tested above, so the alert belongs to one
        // start only.
        engine().store().setInt("FirstPlay", 3);
        FightFramework::RaiseAlert(FightFramework::fightConfig.selectedLanguage.fight);
    }
}

// ------------------------------------------------------------------ combo offer

int ComboManager::partnerComboDraw() {
    const auto partner = rosterEntry(GameConstants::getCurrentPlayer2());
    const int n = partner ? partner->numberOfCombosPlayerHave : 0;
    // 0 .. n-2 is empty for one combo or none: the first button then.
    return engine().random().rangeExclusive(0, n - 1);
}

// Chooses the button to offer and records it in randomenumber even where nothing is shown, because
// DisableCombo hides the button by that number.
void ComboManager::Combo() {
    // Outside knockout mode the offer depends on comboGet; knockout mode offers a combo without
    // it.
    if (!isMode(MatchMode::KnockoutMode) && !GameConstants::comboGet) return;
    if (hud::firstPlay() == 1) {
        randomenumber = 1;  // the tutorial shows its button itself
        return;
    }
    if (hud::knockoutMission({6, 7})) return;
    const auto& cards = GameConstants::claimedCards;
    if (GameConstants::PLayer1True) {
        // Here only the number is drawn; no button is shown by this class.
        if (isMode(MatchMode::MultiEnimies)) {
            randomenumber = partnerComboDraw();
            return;
        }
        randomenumber = GameConstants::comboAdvance;
        showComboButton(randomenumber, true, "ComboManager.Combo");
        return;
    }
    randomenumber = partnerComboDraw();
    // The first offer of this instance takes the newest card, later ones the card drawn by
    // DisableCombo. With claimedCards {4, 7}, the first offer shows button 7 and the next shows 4
    // or 7. While there are no cards, comboPriority stays true and the partner's draw stands,
    // apart from the two modes below.
    if (comboPriority) {
        if (!cards.empty()) {
            comboPriority = false;
            randomenumber = cards.back();
        }
    } else {
        randomenumber = GameConstants::comboAdvance;
    }
    // Without any card, these two modes fall back to the first button whatever was drawn above.
    if (cards.empty() && (isMode(MatchMode::MultiEnimies) || isMode(MatchMode::KnockoutMode))) randomenumber = 0;
    showComboButton(randomenumber, true, "ComboManager.Combo");
}

// Ends an offer: empties the gauge, hides the button that Combo recorded, draws the next card and
// brings the tag avatar back later.
void ComboManager::DisableCombo() {
    if (ComboSlider) ComboSlider->setValue(0.f);
    if (!hud::knockoutMission({6, 7})) showComboButton(randomenumber, false, "ComboManager.DisableCombo");
    SliderCheck = true;
    showCover(false);
    const auto& cards = GameConstants::claimedCards;
    // The draw needs at least one card, since the upper bound is excluded: three cards give index
    // 0, 1 or 2, and an empty list would leave nothing to pick. With no cards, comboAdvance and
    // the pictures keep their last values.
    if (!cards.empty()) {
        GameConstants::comboAdvance =
            cards[static_cast<std::size_t>(engine().random().rangeExclusive(0, static_cast<int>(cards.size())))];
        // The pictures change together with comboAdvance, so the HUD already shows the card that
        // the next offer will use.
        setComboSprites(GameConstants::comboAdvance);
    }
    if (const auto gui = DefaultBattleGUI::Share; gui && gui->comboProgress) {
        gui->comboProgress->setFillAmount(1.f);
        if (GameConstants::KOMissionNo != 6 && GameConstants::KOMissionNo != 7)
            hud::setShown(hud::panelOf(gui->comboProgress), true);
    }
    // EnablePlayerAvatar tests isHealthZero again when it runs, as the flag can change during
    // these 5 seconds.
    if (!isHealthZero && GameConstants::PlayerLife != 2) callLater("EnablePlayerAvatar", 5.f);
}

void ComboManager::showComboButton(int index, bool on, const char* operation) {
    // A card id the HUD has no button for shows nothing; the fight goes on.
    if (index == -1) return;
    if (index < 0 || index >= static_cast<int>(ComboButtons.size())) {
        engine::Log::warning(std::string(operation) + ": no combo button " + std::to_string(index));
        return;
    }
    hud::setShown(ComboButtons[static_cast<std::size_t>(index)], on);
}

void ComboManager::setComboSprites(int card) {
    // The card id is the sprite's name: card 3 uses "ComboAvatars/3" for both the button and the
    // progress image.
    const std::string sprite = "ComboAvatars/" + std::to_string(card);
    const auto gui = DefaultBattleGUI::Share;
    if (!gui) return;
    if (gui->ComboButton)
        if (auto image = gui->ComboButton->get<engine::Image>()) image->sprite = sprite;
    if (gui->comboProgress) gui->comboProgress->sprite = sprite;
}

// ------------------------------------------------------------------ tag switch

const char* ComboManager::switchBlocker() const {
    // Each test covers something switchPlayer uses without a check of its own: the HUD's two life
    // bars, the stage whose boundaries it sets, the roster entry it makes player 1, and the tag
    // avatar whose button it turns off. A new unchecked use there needs a new test here.
    const auto& config = FightFramework::fightConfig;
    if (!DefaultBattleGUI::Share) return "there is no HUD";
    if (!config.selectedStage) return "no stage is selected";
    if (!rosterEntry(GameConstants::getCurrentPlayer())) return "the current player is not in the fighter list";
    if (!tagAvatar) return "there is no tag avatar";
    return nullptr;
}

// Everything the switch needs is checked before its first change: a switch that cannot go leaves
// the fight as it was, with the controls back on, instead of a fight half torn down.
void ComboManager::switchPlayer() {
    if (const char* blocker = switchBlocker()) {
        engine::Log::error(std::string("ComboManager.switchPlayer: ") + blocker + "; the fight goes on");
        // TagHandler is cleared and both inputs are turned on again, so a refused switch does not
        // leave the player without controls.
        GameConstants::TagHandler = false;
        hud::setPadInput(GameConstants::ControlPadButtons, true);
        hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, true);
        return;
    }
    auto& config = FightFramework::fightConfig;
    const auto gui = DefaultBattleGUI::Share;
    const auto boundaries = [&config] {
        config.selectedStage->leftBoundary = -15.f;
        config.selectedStage->rightBoundary = 15.f;
    };
    boundaries();
    if (auto button = tagAvatar->get<engine::Button>()) button->interactable = false;
    // Both fighters are placed 5 units either side of the centre, well inside the boundaries of
    // -15 and 15 set above.
    GameConstants::player1ResetPos = {-5.f, 0.f, 0.f};
    GameConstants::player2ResetPos = {5.f, 0.f, 0.f};
    GameConstants::checkTag = true;
    GameConstants::shouldResetValue = true;
    GameConstants::shouldResetValueEnemy = false;
    GameConstants::NewTagSwitch = true;
    showImage(WaitingPlayerHide, false);
    GameConstants::EnemySwitch = false;
    GameConstants::TutorialSwitchCheck = true;
    showImage(SwitchPlayerAvatarGlow, false);
    engine().spawn(SwitchDialog::kTemplatePath);
    // The opponent's life is read before anything is destroyed; Health gives it back, so a switch
    // does not heal the opponent.
    GameConstants::EnemyHealthCurrent = gui->player2.totalLife;
    fightkit::ScreenFade::StartFade(true, 1.f, 0.f, config.screenOptions.roundFadeColor);

    if (Player2) Player2->destroy();
    // This flag sends the next INIT to Health instead of the fresh-fight branch.
    GameConstants::PlayerSwitch = true;
    boundaries();
    // Read before the restart, because Health flips PLayer1True once the new HUD comes up.
    const bool wasFront = GameConstants::PLayer1True;
    GameConstants::Player1Health = gui->player1.totalLife;
    if (!wasFront) gui->player1.targetLife = gui->player1.totalLife;
    config.player1Character = rosterEntry(GameConstants::getCurrentPlayer());
    // In knockout missions 4 and 7 the remaining time is saved here, ahead of StartMatch.
    if (hud::knockoutMission({4, 7})) GameConstants::KOcurrentTime = FightFramework::roundTimer;

    // The teardown and the restart go together.
    for (const auto& fighter : {ply1, ply2})
        if (fighter) fighter->destroy();
    if (auto game = engine().find("Game")) game->destroy();
    FightFramework::StartMatch(config.screenOptions.screenFadeDuration);

    GameConstants::PLayer1Back = wasFront;
    if (auto waiting = hud::tagged("WaitingPlayer2")) {
        waiting->setActive(true);
        waiting->destroy();
    }
    if (hud::firstPlay() == 2) {
        if (const auto lesson = TutorialManager::share) lesson->TagHit();
        else engine::Log::debug("ComboManager.switchPlayer: there is no tutorial to tell of the tag");
        FightFramework::SetAiControl(2, true);
    }
}

// ------------------------------------------------------------------ bench and cover

void ComboManager::Health() {
    const auto gui = DefaultBattleGUI::Share;
    if (!gui) {
        engine::Log::warning("ComboManager.Health: there is no HUD to carry the lives to");
        return;
    }
    auto& config = FightFramework::fightConfig;
    // Each call flips PLayer1True, so Health must run once per switch; a second call would turn
    // the pair round again. The return above comes before the flip, so a call without a HUD
    // changes nothing.
    if (GameConstants::PLayer1True) {
        gui->player1.targetLife = GameConstants::Player1Health;
        GameConstants::PLayer1True = false;
    } else {
        gui->player1.targetLife = gui->player1.totalLife;
        GameConstants::PLayer1True = true;
    }
    if (config.player1Character) config.player1Character->currentLifePoints = GameConstants::Player1Health;
    // Mission 3 replaces the values just set: with a totalLife of 1000, both the bar's target and
    // the fighter's life become 500.
    if (hud::knockoutMission({3})) {
        gui->player1.targetLife = gui->player1.totalLife * 0.5f;
        if (config.player1Character) config.player1Character->currentLifePoints = gui->player1.totalLife * 0.5f;
    }
    gui->player2.targetLife = GameConstants::EnemyHealthCurrent;
    if (config.player2Character) config.player2Character->currentLifePoints = GameConstants::EnemyHealthCurrent;
}

// Only starts player 1's tag move and sets the switch flags; the match restart itself is in
// switchPlayer.
void ComboManager::TagButtonClick() {
    GameConstants::PlayerSwitch = true;
    GameConstants::EnemySwitch = false;
    const auto fighter = FightFramework::fighter1;
    const auto definition = fighter ? fighter->myDefinition : nullptr;
    fightkit::MoveDefinitionPtr tag;
    // The first move set with a tag move wins; later ones are ignored.
    if (definition)
        for (const auto& set : definition->moves)
            if (set.tagMove && !tag) tag = set.tagMove;
    // This return also covers a missing fighter, as no fighter means no definition and so no tag
    // move. That is why fighter can be used below without a test.
    if (!tag) {
        engine::Log::warning("ComboManager.TagButtonClick: player 1 has no tag move");
        return;
    }
    fighter->PerformMove(tag, true, true, false);
    if (const auto lesson = TutorialManager::share) lesson->showCaption(6, false);
}

void ComboManager::RadialAvatarImage() {
    if (!CoverAvatar) return;
    CoverAvatar->setValue(CoverAvatar->value() - 0.01f);
    // The exact comparison depends on the slider stopping at 0. A hundred float steps of 0.01 need
    // not add up to exactly 1, so a value free to pass below 0 could miss the test.
    if (CoverAvatar->value() == 0.f) {
        showCover(false);
        showImage(SwitchPlayerAvatarGlow, false);
    }
}

void ComboManager::EnablePlayerAvatar() {
    // Checked on arrival because the call was queued 5 seconds earlier by DisableCombo.
    if (isHealthZero || isMode(MatchMode::MultiEnimies)) return;
    showImage(PlayerAvatar, true);
    hud::setShown(tagAvatar, true);
    showCover(true);
}

// Saves where the fighters stand now. switchPlayer writes fixed places over these values, so a
// later switch wins.
void ComboManager::AssignPlayer() {
    if (ply1) GameConstants::player1ResetPos = ply1->position();
    if (ply2) GameConstants::player2ResetPos = ply2->position();
}

void ComboManager::showCover(bool on) {
    showSlider(CoverAvatar, on);
    if (tagAvatar)
        if (auto button = tagAvatar->get<engine::Button>()) button->interactable = !on;
}

// ------------------------------------------------------------------ engine

void ComboManager::remapHandles(engine::HandleRemap& remap) {
    // The handles are listed by hand: a new handle member needs an entry here as well, or it is
    // not passed to the remap. The static handles are left out, as they belong to no single
    // instance.
    for (auto* h : {&ComboSlider, &WaitingPlayerPower, &CoverAvatar}) remap(*h);
    for (auto* h : {&PlayerAvatar, &SwitchPlayerAvatarGlow, &WaitingPlayerHide, &BaseImage}) remap(*h);
    for (auto* h : {&Player2, &fpsText, &commentoryObj, &ply1, &ply2, &tagAvatar, &gameButtonCombo}) remap(*h);
    for (auto& h : ComboButtons) remap(h);
    remap(levelno);
    remap(roundEnd);
}

// INIT, RadialAvatarImage and EnablePlayerAvatar are started by text name in this class, so a
// renamed method needs its name changed here and at those calls.
void ComboManager::declareOperations(engine::Operations<ComboManager>& ops) {
    ops.add("INIT", &ComboManager::INIT);
    ops.add("Combo", &ComboManager::Combo);
    ops.add("DisableCombo", &ComboManager::DisableCombo);
    ops.add("switchPlayer", &ComboManager::switchPlayer);
    ops.add("Health", &ComboManager::Health);
    ops.add("TagButtonClick", &ComboManager::TagButtonClick);
    ops.add("RadialAvatarImage", &ComboManager::RadialAvatarImage);
    ops.add("EnablePlayerAvatar", &ComboManager::EnablePlayerAvatar);
    ops.add("AssignPlayer", &ComboManager::AssignPlayer);
}

} // namespace game
