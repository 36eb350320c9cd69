/*
 * Offers two locked fighters as a trial team and leads on to the map. onWake collects the locked
 * candidates, and setUp draws ch1 and ch2 from them; models, avatars and trial indexes all follow
 * from those two numbers. Timers bring the second avatar and then the dialogue, where the sequence
 * stands paused. SelectPlayer asks for the reward and passes the trial indexes on. ResumeTimeline
 * plays the rest before the map, while Close goes there at once, and whichever claims the
 * hand-over first shuts the other out.
 */
#include "cutscenes/TeamIntroListener.hpp"

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

// These index the header's stages from 0, so they pick the entries at 2 and 3.
constexpr int kFirstArena = 2;
constexpr int kLastArena = 3;

struct Placement {
    engine::Vec3 position;
    float turn;  // degrees about the vertical axis
};
constexpr Placement kPlayerAtDialogue{{-2.47f, -0.51f, -4.76f}, -20.f};
constexpr Placement kPlayer2AtDialogue{{2.55f, -0.51f, -3.64f}, -35.f};

void place(const Handle<Object>& model, const Placement& at) {
    if (!model) return;
    model->setLocalPosition(at.position);
    model->setLocalEulerAngles({0.f, at.turn, 0.f});
}

void rootMotion(const Handle<engine::Animator>& animator, bool on) {
    if (animator) animator->applyRootMotion = on;
}

void setActive(const Handle<Object>& object, bool on) {
    if (object) object->setActive(on);
}

// The caller's name in who serves the error message only.
void goToMap(const char* who) {
    if (const auto bridge = FightBridgeScript::bInstance) bridge->GoToMapModeScreen();
    else engine::Log::error(std::string("TeamIntroListener.") + who + ": there is no fight bridge to reach the map through");
}

} // namespace

std::vector<int> TeamIntroListener::lockedCandidates() {
    const auto& store = engine::Engine::current().store();
    std::vector<int> locked;
    // Candidate 1 is looked up under number 17 and candidate 17 under 33. A key that was never
    // written reads as 0, so that fighter counts as locked.
    for (int v = 1; v <= kCandidates; ++v)
        if (store.getInt(GameConstants::key("Player", v + kKeyOffset), 0) != 1) locked.push_back(v);
    return locked;
}

std::string TeamIntroListener::offeredTrialIndexes() const {
    // Candidates start at 1, which leaves 0 free to mean not drawn yet; that is the state when
    // onWake closes the intro before setUp. Candidates 3 and 12 would give "21 30".
    if (ch1 == 0 || ch2 == 0) return {};
    return std::to_string(trialIndexOf(ch1)) + " " + std::to_string(trialIndexOf(ch2));
}

// ---------------------------------------------------------------- creation and set-up

void TeamIntroListener::onWake() {
    CutsceneListenerBase::onWake();
    Share = selfAs<TeamIntroListener>();
    players = lockedCandidates();
    engine::Log::info("Locked players: " + std::to_string(players.size()));
    // Two fighters or none: with one left locked there is no team to offer.
    if (players.size() <= 1) Close();
}

void TeamIntroListener::onFirstFrame() {
    // onWake may already have closed the intro. setUp must not run then, because its draw needs at
    // least two locked fighters.
    if (handedOver()) return;
    setUp();
}

void TeamIntroListener::setUp() {
    showArena();
    if (const auto header = HeaderMenuListener::Share; header && header->hasObject()) header->object().setActive(false);
    setActive(nextCam, false);
    auto& random = engine().random();
    // Each fighter comes from its own half of the list, so the two always differ. With 5 locked,
    // half is 2: ch1 is drawn from indexes 0 to 1 and ch2 from 2 to 4.
    const int half = static_cast<int>(players.size() / 2);
    ch1 = players[static_cast<std::size_t>(random.range(0, half - 1))];
    ch2 = players[static_cast<std::size_t>(random.range(half, static_cast<int>(players.size()) - 1))];
    Player = spawnCandidate(ch1, p1Animator);
    if (avatar) avatar->sprite = kAvatarStem + std::to_string(ch1);
    SetCharacter("Player", Player);
    Player2 = spawnCandidate(ch2, p2Animator);
    SetCharacter("Player2", Player2);
    callLater("ChangeAvatar", kSecondAvatar);
    callLater("ActivateDialogue", kDialogue);
}

// The arena behind the two: the second or the third, whichever the header's other stages hide.
void TeamIntroListener::showArena() {
    const auto header = HeaderMenuListener::Share;
    if (!header) {
        engine::Log::warning("TeamIntroListener: no header; the intro plays without an arena");
        return;
    }
    // Every stage is switched off first, so the drawn arena is the only one of them left showing.
    // A header with too few stages ends up showing none.
    for (const auto& stage : header->stages) setActive(stage, false);
    const int arena = engine().random().range(kFirstArena, kLastArena);
    if (arena < static_cast<int>(header->stages.size())) setActive(header->stages[static_cast<std::size_t>(arena)], true);
    else engine::Log::warning("TeamIntroListener: the header has no arena " + std::to_string(arena));
}

Handle<Object> TeamIntroListener::spawnCandidate(int candidate, Handle<engine::Animator>& animatorOut) {
    const auto model = spawnResource(kModelStem + std::to_string(candidate), objectHandle());
    // animatorOut is left alone when there is no model; rootMotion and place skip empty handles,
    // so the dialogue can still open.
    if (!model) return {};
    animatorOut = model->get<engine::Animator>();
    if (!animatorOut) animatorOut = model->add<engine::Animator>();
    if (animator) animatorOut->setGraph(animator);
    else engine::Log::warning("TeamIntroListener: no animation controller for the fighters");
    return model;
}

// ---------------------------------------------------------------- the dialogue

void TeamIntroListener::ChangeAvatar() {
    if (avatar) avatar->sprite = kAvatarStem + std::to_string(ch2);
}

void TeamIntroListener::ActivateDialogue() {
    if (sequencer) {
        // The timer fires at 3.1 s, but the time is set to 3.5333 before the pause, so the shot
        // freezes at the same point however late the frame came.
        sequencer->setTime(kDialogueFrame);
        sequencer->pause();
    }
    if (avatar) setActive(avatar->object().parent(), false);
    setActive(nextCam, true);
    rootMotion(p1Animator, true);
    rootMotion(p2Animator, true);
    place(Player, kPlayerAtDialogue);
    place(Player2, kPlayer2AtDialogue);
    if (p2Animator) p2Animator->play(kArmStretching);
    // The order matches teamAvatars, first face ch1 and second ch2. Both have two entries, and a
    // third face would need a third number here or the loop would read past the end.
    const int offered[] = {ch1, ch2};
    for (std::size_t i = 0; i < teamAvatars.size(); ++i)
        if (teamAvatars[i]) teamAvatars[i]->sprite = kAvatarStem + std::to_string(offered[i]);
    setActive(bg, true);
}

void TeamIntroListener::SelectPlayer() {
    setButtonsInteractable(false);
    callLater("ButtonsActive", kButtonsBack);
    // The indexes are worked out now and captured by value, so the reward callback needs nothing
    // from this object, which may be gone by the time it runs.
    const int trial1 = trialIndexOf(ch1);
    const int trial2 = trialIndexOf(ch2);
    PluginCallBacksManager::RequestReward([trial1, trial2] { PluginCallBacksManager::TryTeam(trial1, trial2); });
}

void TeamIntroListener::ButtonsActive() { setButtonsInteractable(true); }

void TeamIntroListener::setButtonsInteractable(bool on) {
    if (!bg) return;
    // The lock covers the buttons under bg together, so the other choice is blocked as well during
    // the 0.35 s after a press.
    for (const auto& button : bg->getAllInChildren<engine::Button>(true)) button->interactable = on;
}

// ---------------------------------------------------------------- the two ways out

void TeamIntroListener::ResumeTimeline() {
    // The claim is made here and not in GoToMapMenu, so a Close during the 1.4 s before the map
    // does nothing.
    if (!beginHandOver()) return;
    setActive(nextCam, false);
    setActive(bg, false);
    // Root motion was switched on for the dialogue and is taken back before the sequence plays on.
    rootMotion(p1Animator, false);
    rootMotion(p2Animator, false);
    if (sequencer) sequencer->play();
    // Candidate 3 is stored as trial index 21. Close stores 0 in both instead, so no earlier trial
    // team stays behind.
    GameConstants::trialPlayer1 = trialIndexOf(ch1);
    GameConstants::trialPlayer2 = trialIndexOf(ch2);
    callLater("GoToMapMenu", kToMap);
    AnalyticsEvents::send(AnalyticsEvents::TeamIntro, {{AnalyticsEvents::PlayersSelected, offeredTrialIndexes()}});
}

// There is no beginHandOver here: ResumeTimeline has already claimed it before setting this timer,
// and a second claim would be refused and the map never reached.
void TeamIntroListener::GoToMapMenu() {
    goToMap("GoToMapMenu");
    object().destroy();
}

// onWake also calls this when fewer than two fighters are locked. Nothing has been drawn then, so
// the event carries no indexes.
void TeamIntroListener::Close() {
    if (!beginHandOver()) return;
    GameConstants::trialPlayer1 = 0;
    GameConstants::trialPlayer2 = 0;
    goToMap("Close");
    AnalyticsEvents::send(AnalyticsEvents::TeamIntro, {{AnalyticsEvents::PlayersNotSelected, offeredTrialIndexes()}});
    object().destroy();
}

void TeamIntroListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<TeamIntroListener, CutsceneListenerBase>::remapHandles(remap);
    remap(bg);
    remap(nextCam);
    remap(avatar);
    for (auto& face : teamAvatars) remap(face);
    remap(Player);
    remap(Player2);
    remap(p1Animator);
    remap(p2Animator);
}

// ChangeAvatar, ActivateDialogue, GoToMapMenu and ButtonsActive are also passed to callLater as
// strings, so renaming one means changing both places.
void TeamIntroListener::declareOperations(engine::Operations<TeamIntroListener>& ops) {
    ops.add("ChangeAvatar", &TeamIntroListener::ChangeAvatar);
    ops.add("ActivateDialogue", &TeamIntroListener::ActivateDialogue);
    ops.add("SelectPlayer", &TeamIntroListener::SelectPlayer);
    ops.add("ResumeTimeline", &TeamIntroListener::ResumeTimeline);
    ops.add("GoToMapMenu", &TeamIntroListener::GoToMapMenu);
    ops.add("Close", &TeamIntroListener::Close);
    ops.add("ButtonsActive", &TeamIntroListener::ButtonsActive);
}

} // namespace game
