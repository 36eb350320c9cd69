/*
 * Keeps the header in step with the stored coins, name and level, and picks the stage for a fight.
 * onFirstFrame() fills the labels, names the current fighter and switches all stages off;
 * onEnabled() redraws the level markers and the belt range from the highest level played. Other
 * code reaches the header through find() or the named operations. The player's name is held by the
 * store, the label, the input field and the fighter in the shared fight setup, so a change has to
 * be carried to each place that is read later.
 */
#include "menus/HeaderMenuListener.hpp"

#include <stdexcept>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {
namespace {

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

// The player's fighter in the framework's list. A stored current fighter past the roster (an old
// save, a hand-edited store) is reported once per run and fighter 0 stands in, so the header still
// shows the coins and sets its stages; the stored value stays as it is for whoever reads it next.
fightkit::FighterDefinition& currentFighterDefinition() {
    // Returns a reference into the shared fight setup, so a name written through it changes the
    // framework's own list. Without a fighter 0 nothing can stand in and it throws; updateCoins(),
    // onFirstFrame() and ChangeAvatar() call it inside a try for that reason.
    auto& characters = fightkit::FightFramework::fightConfig.characters;
    if (characters.empty() || !characters.front()) throw std::out_of_range("the roster has no fighters");
    const int index = GameConstants::getCurrentPlayer();
    if (index >= 0 && static_cast<std::size_t>(index) < characters.size() && characters[static_cast<std::size_t>(index)])
        return *characters[static_cast<std::size_t>(index)];
    if (!HeaderMenuListener::reportedStrayFighter) {
        HeaderMenuListener::reportedStrayFighter = true;
        engine::Log::error("HeaderMenuListener: the current fighter " + std::to_string(index) + " is not in the roster of " +
                           std::to_string(characters.size()) + "; fighter 0 stands in");
    }
    return *characters.front();
}

std::string testingName() {
    return engine::Engine::current().settings().textOr("game.testingName", "");
}

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

void setInteractable(const engine::Handle<engine::Object>& o, bool on) {
    if (!o) return;
    if (auto b = o->get<engine::Button>()) b->interactable = on;
}

} // namespace

void HeaderMenuListener::onWake() { Share = selfAs<HeaderMenuListener>(); }

engine::Handle<HeaderMenuListener> HeaderMenuListener::find() {
    // A tagged object without this component falls through to Share, which is empty until a header
    // has woken, so callers test the result.
    if (auto tagged = engine::Engine::current().findWithTag("Header"))
        if (auto h = tagged->get<HeaderMenuListener>()) return h;
    return Share;
}

void HeaderMenuListener::refreshCoins() {
    if (auto h = find()) h->updateCoins();
}

engine::Handle<engine::Object> HeaderMenuListener::nameFieldObject() const {
    if (!playerName) return {};
    return playerName->object().parent();
}

void HeaderMenuListener::updateCoins() {
    try {
        if (coinsLabel) {
            auto label = coinsLabel->objectHandle();
            auto& tweens = engine::Tweens::current();
            label->setLocalScale({0, 0, 0});
            tweens.scale(label, {1, 1, 1}, 0.6f).ease(engine::Ease::OutBounce).unscaled();
            tweens.scale(label, {1, 1, 1}, 0.2f).ease(engine::Ease::OutBounce).unscaled().delay(0.05f);
            coinsLabel->text = std::to_string(GameConstants::getCoins());
        }
        currentFighterDefinition().characterName = GameConstants::getPlayerName();
        // Only an empty label is filled, so a coin refresh leaves a shown name alone, while the
        // fighter's name above is set on each refresh.
        if (playerName && playerName->text.empty()) {
            const std::string name = GameConstants::getPlayerName();
            if (auto field = nameFieldObject())
                if (auto input = field->get<engine::InputField>()) input->setText(name);
            playerName->text = name;
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in updateCoins(): ") + e.what());
        if (coinsLabel) coinsLabel->text = "0";
        auto& characters = fightkit::FightFramework::fightConfig.characters;
        // An empty roster is one way to get here, so fighter 0 is tested again before it takes the
        // default name. The label shows 0 even if the count was written before the failure.
        if (!characters.empty() && characters.front()) characters.front()->characterName = GameConstants::kDefaultPlayerName;
        if (playerName) playerName->text = GameConstants::kDefaultPlayerName;
        engine::Log::info("Default values applied after exception.");
    }
}

void HeaderMenuListener::onFirstFrame() {
    try {
        updateCoins();
        // updateCoins() catches its own failures and may have left "0" here, so the count is
        // written again.
        if (coinsLabel) coinsLabel->text = std::to_string(GameConstants::getCoins());
        const std::string name = GameConstants::getPlayerName();
        if (auto field = nameFieldObject())
            if (auto input = field->get<engine::InputField>()) input->setText(name);
        if (playerName) playerName->text = name;
        // A fresh install has no temporary name yet; a fighter without a name would fight as "".
        const std::string temp = GameConstants::getTempPlayerName();
        currentFighterDefinition().characterName = temp.empty() ? name : temp;
        // Comes after the fighter has taken the earlier temporary name; written sooner, it would
        // replace that name before it was read.
        store().setString("tempPlayerName", playerName ? playerName->text : name);
        if (store().getInt("FirstPlay", 0) == 0) setInteractable(plusBtn, false);
        // ChooseEnv() switches one stage on and none off, so they all have to start switched off.
        for (auto& s : stages) setActive(s, false);
        openTestingToolsIfTester();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception :") + e.what());
    }
}

void HeaderMenuListener::onEnabled() {
    CheckActivation();
    ChangeBelt();
}

void HeaderMenuListener::CheckActivation() {
    lvl = GameConstants::getMaximumLevelPlayed();
    // Gives the place of the highest level in its group of five. Level 7 gives 2: marker 0 is
    // unlocked, 1 is current and 2 to 4 are locked. Level 10 gives 0, which becomes 5, so marker 4
    // is current; left at 0, all five would show as locked.
    int count = lvl % 5;
    if (count == 0) count = 5;
    for (int i = 0; i < 5; ++i) {
        const bool done = i < count - 1;
        const bool atFrontier = i == count - 1;
        auto look = [&](const std::vector<engine::Handle<engine::Object>>& looks, bool on) {
            if (static_cast<std::size_t>(i) < looks.size()) setActive(looks[static_cast<std::size_t>(i)], on);
        };
        look(unlocked, done);
        look(current, atFrontier);
        look(locked, !done && !atFrontier);
    }
}

void HeaderMenuListener::ChangeBelt() {
    lvl = GameConstants::getMaximumLevelPlayed();
    engine::Log::debug("Level No : " + std::to_string(lvl));
    // Both ends are indexes into BeltRenders, which needs entries 0 to 14. Level 23 gives 22 / 5 =
    // 4, so the range runs from 4 to 5; level 70 gives 13 and 14, and above 70 both ends stay at
    // 14.
    int first = 14, second = 14;
    if (lvl <= 70) {
        const int k = lvl <= 5 ? 0 : (lvl - 1) / 5;
        first = k;
        second = k + 1;
    }
    auto show = [&](const engine::Handle<engine::Object>& target, int entry) {
        if (!target) return;
        if (entry < 0 || static_cast<std::size_t>(entry) >= BeltRenders.size()) {
            engine::Log::warning("HeaderMenuListener.ChangeBelt: no belt sprite " + std::to_string(entry));
            return;
        }
        if (auto img = target->get<engine::Image>()) img->sprite = BeltRenders[static_cast<std::size_t>(entry)];
    };
    show(startBelt, first);
    show(endBelt, second);
}

void HeaderMenuListener::ChooseEnv() {
    using fightkit::MatchMode;
    const int all = static_cast<int>(stages.size()) - 1;
    if (all < 0) {
        engine::Log::warning("HeaderMenuListener.ChooseEnv: no stages");
        return;
    }
    auto& random = engine().random();
    if (store().getInt("FirstPlay", 0) == 1) {
        rand = random.range(4, 5);
    } else {
        const MatchMode mode = fightkit::FightFramework::matchMode;
        const int episode = GameConstants::EpisodeNumber;
        const int level = GameConstants::MapLevelNo;
        // Counts only in the last branch below, where these three levels narrow the draw to the
        // first five stages. Knockout and multiplayer fights use the whole list whatever the
        // level.
        const bool bossLevel = (episode == 2 && level == 5) || (episode == 5 && level == 10) || (episode == 8 && level == 10);
        if (mode == MatchMode::MultiEnimies) rand = random.range(0, 4);
        else if (mode == MatchMode::KnockoutMode || mode == MatchMode::MultiplayerMode) rand = random.range(0, all);
        else rand = bossLevel ? random.range(0, 4) : random.range(0, all);
    }
    // The draws 4 to 5 and 0 to 4 do not look at the list's length. With five stages, all is 4, so
    // a drawn 5 ends here and no stage is switched on.
    if (rand > all) {
        engine::Log::warning("HeaderMenuListener.ChooseEnv: no stage " + std::to_string(rand));
        return;
    }
    setActive(stages[static_cast<std::size_t>(rand)], true);
}

void HeaderMenuListener::ChangeAvatar() {
    try {
        if (!PlayerAvatar) throw std::runtime_error("no avatar image");
        PlayerAvatar->sprite = currentFighterDefinition().profilePictureSmall;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in CreateSprite: ") + e.what() + "\n" + "(no stack trace)");
    }
}

void HeaderMenuListener::LockInput(engine::Handle<engine::Object> field) {
    engine::Handle<engine::InputField> input = field ? field->get<engine::InputField>() : engine::Handle<engine::InputField>();
    if (!input) {
        engine::Log::warning("HeaderMenuListener.LockInput: no input field");
        return;
    }
    // The default goes into the field itself before the name is read back, so field, label and
    // store hold the same text.
    if (input->text().empty() || input->text() == " ") input->setText(GameConstants::kDefaultPlayerName);
    const std::string name = input->text();
    store().setString("playerName", name);
    // The label is what the header shows and what the next start copies into "tempPlayerName"; both
    // follow the edit now rather than after a restart.
    if (playerName) playerName->text = name;
    store().setString("tempPlayerName", name);
    // The store has said why; the name stays pending and goes with the next save that works.
    if (!store().flush()) engine::Log::warning("HeaderMenuListener.LockInput: the new name is not saved yet");
    // Comes after the store has the new name, because the check asks for the player's name again.
    openTestingToolsIfTester();
}

void HeaderMenuListener::OnGetCoins() {
    if (auto music = BackgroundMusicController::instance()) music->playSound(music->buttonClickSound);
    engine().spawn("SubMenus/StoreMenu");
    // Switched off once the store menu is spawned, so a second press cannot open another one.
    setInteractable(plusBtn, false);
}

void HeaderMenuListener::openTestingToolsIfTester() {
    const std::string tester = testingName();
    if (!tester.empty() && GameConstants::getPlayerName() == tester) engine().spawn("SubMenus/TestingTools");
}

void HeaderMenuListener::remapHandles(engine::HandleRemap& r) {
    r(coinsLabel);
    r(playerName);
    r(levelCounter);
    r(PlayerAvatar);
    r(stages);
    r(plusBtn);
    r(CoinsImage);
    r(belt);
    r(startBelt);
    r(endBelt);
    r(locked);
    r(unlocked);
    r(current);
}

void HeaderMenuListener::declareOperations(engine::Operations<HeaderMenuListener>& ops) {
    // The texts are the names the operations are registered under; renaming a method does not
    // change them.
    ops.add("updateCoins", &HeaderMenuListener::updateCoins);
    ops.add("CheckActivation", &HeaderMenuListener::CheckActivation);
    ops.add("ChangeBelt", &HeaderMenuListener::ChangeBelt);
    ops.add("ChooseEnv", &HeaderMenuListener::ChooseEnv);
    ops.add("ChangeAvatar", &HeaderMenuListener::ChangeAvatar);
    ops.add("LockInput", &HeaderMenuListener::LockInput);
    ops.add("OnGetCoins", &HeaderMenuListener::OnGetCoins);
}

} // namespace game
