/*
 * Runs the card screen that comes before a fight: it deals up to three combo cards and up to three
 * gloves the player does not own yet, and asks for a rewarded ad before one is handed over, except
 * for the free first card. On the first frame the stored lists become remainingCards, which the
 * deal shuffles, and each slot's result is kept in cardIndexes, dealtCards_ and dealtGloves_. Taps
 * go by those records, so the deal has to come before any claim. Skipping, taking the free card or
 * having nothing to offer ends in DestroyMe, which picks the next scene and destroys the root
 * object.
 */
#include "roster/ComboCardListener.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "fight/FightBridgeScript.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "roster/ComboCardLists.hpp"
#include "roster/GloveTable.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;
using fightkit::MatchMode;

// Indexed by card id, as ComboNameText is: card 3 shows 210 and "Stormbreaker".
const std::array<int, 10> ComboCardListener::DamageCombos{130, 150, 180, 210, 240, 270, 300, 330, 360, 390};
const std::array<const char*, 10> ComboCardListener::ComboNameText{
    kFreeCaption,     "Cyclone Heel",   "Iron Mountain", "Stormbreaker",  "Tiger Fang Rush",
    "Crane Lightning", "Dragon Spiral", "Falling Cedar", "Thousand Fists", "Thousand Fists"};
// Entry n is the level the player must have passed before glove n can be offered. The test in
// dealCards is strict, so glove 2, with entry 3, opens at level 4.
const std::array<int, 13> ComboCardListener::gloveUnlockLevels{0, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23};

namespace {

constexpr float kButtonsBack = 0.3f;
constexpr int kBonusStep = 5;  // glove n shows 5 * (n + 1) percent

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

// Scene references may be unset, so this helper and those below skip an empty handle.
void setActive(const Handle<Object>& o, bool on) {
    if (o) o->setActive(on);
}

void setInteractable(const Handle<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

// An index outside the list gives an empty handle, which the setters above and below ignore, so
// callers can pass a slot without checking how many entries the scene filled in.
template <class T>
Handle<T> at(const std::vector<Handle<T>>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : Handle<T>{};
}

void setText(const Handle<engine::Text>& t, std::string text) {
    if (t) t->text = std::move(text);
}

void clickSound() {
    if (auto music = BackgroundMusicController::instance()) music->playSound(music->buttonClickSound);
}

bool isMode(MatchMode mode) { return FightFramework::matchMode == mode; }

bool owns(int glove) { return GameConstants::isItemUnlocked(GameConstants::key("Glove", glove)); }

// The boss levels of the map: every fifth level of episode 1, level 5 of episode 2, level 10 of
// episodes 3 to 9.
bool bossLevel(int episode, int level) {
    if (episode == 1) return level % 5 == 0;
    if (episode == 2) return level == 5;
    return episode >= 3 && episode <= 9 && level == 10;
}

// "CurrentGlove", "Glove" and "Gloves" for glove g, then the template dressed; a template that
// cannot be dressed is logged and the stored glove stays worn.
} // namespace

// ---------------------------------------------------------------- lifecycle

void ComboCardListener::onWake() {
    Share = selfAs<ComboCardListener>();
    AdController::TryHideBannerAd(AdController::BannerAdTypes::BANNER);
}

void ComboCardListener::onDestroyed() {
    // Cleared only while it still points here: a screen destroyed after a newer one woke must not
    // wipe the newer one's Share.
    if (Share.get() == this) Share = {};
}

void ComboCardListener::onFirstFrame() {
    findFighter();
    if (store().has(ComboCardLists::ClaimedCardsKey)) ComboCardLists::loadClaimedForFight();
    // The first map level and the knockout fights never show the cards; the deal below still
    // runs, as it always has, on a screen that is closing.
    if (isMode(MatchMode::MapMode) && GameConstants::MapLevelNo == 1) looseBtn();
    else if (isMode(MatchMode::KnockoutMode)) DestroyMe();
    ComboCardLists::loadClaimedForFight();
    if (!GameConstants::claimedCards.empty()) GameConstants::comboGet = true;
    // The list has to be loaded before the deal, because dealCards takes its length as the number
    // of combos left and closes the screen when there is neither a combo nor a glove.
    loadCards();
    dealCards();
}

void ComboCardListener::findFighter() {
    try {
        player = GloveTable::currentFighterTemplate();
        // The glove handles are set only after findArms returns. If it throws, player is already
        // set, both glove handles keep their old values, and the screen carries on after the log
        // line.
        const auto arms = GloveTable::findArms(player);
        rightGlove = arms.right;
        leftGlove = arms.left;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("ComboCardListener: ") + e.what());
    }
}

void ComboCardListener::loadCards() {
    const std::vector<int> claimed = ComboCardLists::storedClaimed();
    remainingCards.clear();
    // remainingCards is already empty here, so a player who has claimed the whole table gets a
    // deal with no combos.
    if (static_cast<int>(claimed.size()) >= ComboCardLists::kTableRows) return;
    for (const int id : ComboCardLists::storedRemaining()) {
        // Only cards the screen deals, and none the player owns already.
        if (id >= ComboCardLists::kDealtCards || std::find(claimed.begin(), claimed.end(), id) != claimed.end()) {
            engine::Log::info("ComboCardListener: card " + std::to_string(id) + " is not dealt");
            continue;
        }
        remainingCards.push_back(id);
    }
}

// ---------------------------------------------------------------- dealing

void ComboCardListener::dealCards() {
    // A player without glove 0 is given it and has it selected. That is why the search for gloves
    // to offer starts at 1.
    if (!owns(0)) {
        GameConstants::unlockItem("Glove0");
        store().setInt("CurrentGlove", 0);
    }
    // A best level of 0 counts as 1, which still opens glove 0, since 0 < 1.
    const int level = std::clamp(GameConstants::getMaximumLevelPlayed(), 1, kTopLevelForGloves);
    for (std::size_t glove = 0; glove < gloveUnlockLevels.size(); ++glove)
        if (gloveUnlockLevels[glove] < level) GameConstants::unlockItem(GameConstants::key("AvailableGlove", static_cast<int>(glove)));
    // "AvailableGlove" marks a glove whose level is reached, "Glove" one the player owns. Only
    // gloves with the first and without the second, and with an entry in materials, are offered.
    unlockedGloveIndexes.clear();
    for (int glove = 1; glove < static_cast<int>(materials.size()); ++glove)
        if (GameConstants::isItemUnlocked(GameConstants::key("AvailableGlove", glove)) && !owns(glove))
            unlockedGloveIndexes.push_back(glove);
    store().flush();

    const int n = static_cast<int>(unlockedGloveIndexes.size());
    const int r = static_cast<int>(remainingCards.size());
    // The order matters: dealGloves fills dealtGloves_, which showGloveBtn checks when dealCombos
    // or noCombosLeft calls up a glove card.
    dealGloves(n);
    hideCardsForGloves(n, r);
    if (r >= 1) dealCombos(n, r);
    else noCombosLeft(n);
    // Knockout is left out because onFirstFrame has already closed the screen in that mode.
    if (n == 0 && r == 0 && !isMode(MatchMode::KnockoutMode)) {
        engine::Log::info("ComboCardListener: nothing to offer");
        DestroyMe();
    }
}

void ComboCardListener::dealGloves(int n) {
    // -1 marks a slot without a glove; claimGlove and showGloveBtn both refuse such a slot.
    dealtGloves_.fill(-1);
    if (n == 0) {
        for (const auto& b : gloveBtns)
            if (b) b->object().setActive(false);
        return;
    }
    auto& random = engine::Engine::current().random();
    std::vector<int> drawn;
    // Capping the draws at n lets the loop below finish, since it draws again whenever a position
    // is already taken. With offers {2, 5, 6, 9} and positions 3, 0, 3, 1 the slots get gloves 9,
    // 2 and 5.
    const int draws = std::min(n, kSlots);
    if (n == 1) drawn.push_back(0);
    while (static_cast<int>(drawn.size()) < draws) {
        const int position = random.range(0, n - 1);
        if (std::find(drawn.begin(), drawn.end(), position) == drawn.end()) drawn.push_back(position);
    }
    // The table of pointers lets the loop write three separate fields by slot. Slots past the draw
    // keep their old glovenum value, so dealtGloves_ is the record to go by.
    int* const slots[kSlots] = {&glovenum1, &glovenum2, &glovenum3};
    for (std::size_t s = 0; s < drawn.size(); ++s) {
        *slots[s] = unlockedGloveIndexes[static_cast<std::size_t>(drawn[s])];
        // Every glove card that got a glove shows it: a glove card bared by hidden combo cards
        // never offers one glove under another's picture.
        showGloveCard(static_cast<int>(s), *slots[s]);
    }
    // A glove card without a glove would show through a combo card out of play.
    for (int s = draws; s < kSlots; ++s)
        if (const auto b = at(gloveBtns, s)) b->object().setActive(false);
}

void ComboCardListener::hideCardsForGloves(int n, int r) {
    // Combo cards lie over the glove cards, so a combo card with nothing to deal is hidden to bare
    // a glove. Two gloves and one combo hide Card2 and Card3. Three gloves with one or two combos
    // match no branch here; dealCombos handles those through showGloveBtn.
    if (n >= 3 && r == 0) {
        for (int s = 0; s < kSlots; ++s) setActive(card(s), false);
    } else if (n == 2 && r <= 1) {
        setActive(Card2, false);
        setActive(Card3, false);
    } else if (n == 1 && r <= 2) {
        setActive(Card3, false);
    }
}

void ComboCardListener::dealCombos(int n, int r) {
    auto& random = engine::Engine::current().random();
    // Shuffles in place from the end: each round swaps the last unsettled entry with one at or
    // before it. It stops at 2 because a single entry has nothing to swap with.
    for (int i = r; i >= 2; --i) {
        const int j = random.range(0, i - 1);
        std::swap(remainingCards[static_cast<std::size_t>(j)], remainingCards[static_cast<std::size_t>(i - 1)]);
    }
    const bool freePending = GameConstants::getFirstCombo() == 0;
    // The free card is card 0: with it first, no slot for an ad ever deals it too.
    if (freePending) {
        const auto free = std::find(remainingCards.begin(), remainingCards.end(), kFreeCard);
        // Brings the free card to the front and keeps the shuffled order of the others: {4, 7, 0,
        // 2} becomes {0, 4, 7, 2}.
        if (free != remainingCards.end()) std::rotate(remainingCards.begin(), free, free + 1);
    }
    // Slots that get no card below stay false, and ComboCard then refuses to ask for an ad for
    // them.
    dealtCards_.fill(false);
    for (int s = 0; s < kSlots; ++s) {
        if (s == 0 && freePending) showFreeCard();
        else if (s < r) showCombo(s, remainingCards[static_cast<std::size_t>(s)]);
    }
    // With one combo left, slots 1 and 2 are empty. For one or two gloves hideCardsForGloves has
    // already bared the glove cards; for three or more, the two calls below hide Card3 and then
    // Card2.
    if (r == 1) {
        outOfPlay(1, 1);
        outOfPlay(2, 1);
        if (n >= 3) {
            showGloveBtn(0);
            showGloveBtn(1);
        }
        setActive(claimedBtn2, true);
        setActive(claimedBtn3, true);
    } else if (r == 2) {
        outOfPlay(2, 1);
        setActive(Card2, true);
        if (n >= 1) showGloveBtn(0);
        setActive(claimedBtn3, true);
    }
}

void ComboCardListener::noCombosLeft(int n) {
    // The loop starts at 1 because hideCardsForGloves has already hidden Card3, the card over
    // glove slot 0, whenever there is a glove and no combo.
    if (n >= 2) {
        for (int s = 1; s < std::min(n, kSlots); ++s) showGloveBtn(s);
    } else if (n == 1) {
        setInteractable(at(gloveBtns, 1), false);
        setInteractable(at(gloveBtns, 2), false);
    }
    // The badge is child 2 of the first card's button but child 1 of the other two, hence the
    // different second argument.
    outOfPlay(0, 2);
    outOfPlay(1, 1);
    outOfPlay(2, 1);
    for (int s = 0; s < kSlots; ++s) setActive(claimedMarker(s), true);
}

void ComboCardListener::showFreeCard() {
    // No sprite is set here, unlike in showCombo, so slot 0 keeps the picture it already has.
    cardIndexes[0] = kFreeCard;
    dealtCards_[0] = true;
    setText(at(ComboText, 0), std::to_string(DamageCombos[kFreeCard]));
    setText(at(ComboNames, 0), kFreeCaption);
    setActive(useBtn, true);
    setActive(freeBtn, false);
}

// Needs a slot from 0 to 2 and an id that indexes both ten-entry tables. loadCards keeps ids from
// kDealtCards upwards out of the list this is fed from.
void ComboCardListener::showCombo(int slot, int id) {
    cardIndexes[static_cast<std::size_t>(slot)] = id;
    dealtCards_[static_cast<std::size_t>(slot)] = true;
    if (const auto picture = at(comboCards, slot)) picture->sprite = kPicturePath + std::to_string(id);
    setText(at(ComboText, slot), std::to_string(DamageCombos[static_cast<std::size_t>(id)]));
    setText(at(ComboNames, slot), ComboNameText[static_cast<std::size_t>(id)]);
}

void ComboCardListener::showGloveCard(int slot, int glove) {
    // Recorded before anything is drawn, so a claim finds the right glove even where a text or
    // picture is not set in the scene.
    dealtGloves_[static_cast<std::size_t>(slot)] = glove;
    setText(at(GloveNameTxt, slot), gloveName(glove));
    if (const auto picture = at(gloveCardsImg, slot); picture && glove >= 0 && static_cast<std::size_t>(glove) < Gloveimgs.size())
        picture->sprite = Gloveimgs[static_cast<std::size_t>(glove)];
    // Glove 3 shows 20, from 5 * (3 + 1).
    setText(at(GloveDmgTxt, slot), std::to_string(kBonusStep * (glove + 1)));
}

// A slot without a card to deal: its button takes no tap and its ad badge goes.
void ComboCardListener::outOfPlay(int slot, std::size_t child) {
    const auto b = cardBtn(slot);
    if (!b) return;
    b->interactable = false;
    if (const auto badge = b->object().child(child)) badge->setActive(false);
}

std::string ComboCardListener::gloveName(int glove) const {
    // A glove without a name gives an empty string, which ends up on the card and in the analytics
    // event.
    return glove >= 0 && static_cast<std::size_t>(glove) < names.size() ? names[static_cast<std::size_t>(glove)] : std::string();
}

// ---------------------------------------------------------------- claims

void ComboCardListener::ComboCard(int slot) {
    clickSound();
    // Until the first combo is taken, slot 0 hands over its card with no ad and closes the screen,
    // so this path has no buttons to switch off and on again.
    if (slot == 0 && GameConstants::getFirstCombo() == 0) {
        GameConstants::comboGet = true;
        std::erase(remainingCards, kFreeCard);
        ComboCardLists::claim(kFreeCard);
        // Before the screen goes: a crash from here on never deals a second free card.
        GameConstants::SaveFirstCombo(1);
        AnalyticsEvents::send(AnalyticsEvents::CombosUnlock, {{AnalyticsEvents::Comboid, AnalyticsEvents::DefaultCombo}});
        DestroyMe();
        return;
    }
    // The buttons go dead before the ad is asked for, so a quick second tap does not ask for
    // another.
    BtnsInActive();
    callLater("BtnsActive", kButtonsBack);
    // BtnsActive switches all three card buttons back on, including those outOfPlay had switched
    // off, so an empty slot has to be refused here.
    if (slot < 0 || slot >= kSlots || !dealtCards_[static_cast<std::size_t>(slot)]) {
        engine::Log::warning("ComboCardListener.ComboCard: slot " + std::to_string(slot) + " holds no card; no ad asked for");
        return;
    }
    const int id = cardIndexes[static_cast<std::size_t>(slot)];
    // The callback holds a copy of the id and no pointer to this screen, so it does not need the
    // listener to be alive when the reward arrives.
    PluginCallBacksManager::RequestReward([id] { PluginCallBacksManager::ComboCard(id); });
}

void ComboCardListener::claimGlove(int slot) {
    clickSound();
    BtnsInActive();
    GloveBtnsInActive();
    callLater("BtnsActive", kButtonsBack);
    callLater("GloveBtnsActive", kButtonsBack);
    if (slot < 0 || slot >= kSlots || dealtGloves_[static_cast<std::size_t>(slot)] < 0) {
        engine::Log::warning("ComboCardListener.claimGlove: slot " + std::to_string(slot) + " holds no glove; no ad asked for");
        return;
    }
    // AfterAD and ChangePlayerGlove work from gloveNum, so it is set before the ad is asked for.
    // The callback carries its own copy and is not affected if gloveNum changes meanwhile.
    gloveNum = dealtGloves_[static_cast<std::size_t>(slot)];
    const int glove = gloveNum;
    PluginCallBacksManager::RequestReward([glove] { PluginCallBacksManager::UnlockGloveCardMenu(glove); });
}

void ComboCardListener::AfterAD() {
    // Grants whichever glove gloveNum names at this moment, so claimGlove has to have set it
    // first.
    GloveTable::grant(gloveNum, materials, "ComboCardListener.AfterAD");
    AnalyticsEvents::send(AnalyticsEvents::Gloves_Menu, {{AnalyticsEvents::ad_Rewarded_Glove, gloveName(gloveNum)}});
}

void ComboCardListener::ChangePlayerGlove() { GloveTable::wear(gloveNum, materials, "ComboCardListener.ChangePlayerGlove"); }

// ---------------------------------------------------------------- leaving

void ComboCardListener::skipButton() {
    // Reloaded before leaving because DestroyMe sets comboGet by whether claimedCards is empty.
    ComboCardLists::loadClaimedForFight();
    looseBtn();
}

void ComboCardListener::looseBtn() {
    GameConstants::CardIndex = -1;
    // CardIndex stays -1 only when KOMissionNo is 7 outside knockout mode. DestroyMe then sets it
    // to 0 anyway in modes other than map and multiplayer, so -1 reaches the fight from those two
    // alone.
    if (!(GameConstants::KOMissionNo == 7 && !isMode(MatchMode::KnockoutMode))) GameConstants::CardIndex = 0;
    DestroyMe();
}

// Leaves without opening a pre-fight scene or touching the stored state, unlike DestroyMe.
void ComboCardListener::Backbtn() { object().root()->destroy(); }

void ComboCardListener::DestroyMe() {
    // Several routes can close the screen in one go: on map level 1 with nothing to offer, both
    // looseBtn and dealCards get here. The flag makes the second call do nothing, so only one
    // scene opens.
    if (closing_) return;
    closing_ = true;
    bool opened = false;
    try {
        store().setInt("ActiveAd", 1);
        store().flush();
        GameConstants::isfirstAd = false;
        const MatchMode mode = FightFramework::matchMode;
        // In map and multiplayer mode this depends on having a claimed card; in other modes it is
        // true regardless.
        GameConstants::comboGet =
            !GameConstants::claimedCards.empty() || (mode != MatchMode::MapMode && mode != MatchMode::MultiplayerMode);
        const char* scene = kWarmUpPath;
        if (mode == MatchMode::MapMode) {
            // Episode 2, level 5 gets the boss intro, while level 6 keeps the warm-up chosen
            // above.
            if (bossLevel(GameConstants::EpisodeNumber, GameConstants::MapLevelNo)) scene = kBossIntroPath;
        } else if (mode != MatchMode::MultiplayerMode) {
            GameConstants::comboGet = true;
            GameConstants::CardIndex = 0;
        }
        // Raised before the call, because an exception from inside it may come after a scene was
        // spawned. closing_ then stays set and no second scene can open.
        opened = true;
        openPreFightScene(scene);
        object().root()->destroy();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("an error occured ") + e.what());
        // Nothing opened yet: the player can close the screen again.
        if (!opened) closing_ = false;
    }
}

// The pre-fight scenes start the fight themselves; until a scene is there the fight starts here.
void ComboCardListener::openPreFightScene(const char* path) {
    auto& eng = engine::Engine::current();
    if (eng.hasTemplate(path)) {
        eng.spawn(path);
        return;
    }
    engine::Log::info(std::string("ComboCardListener: no \"") + path + "\"; the fight starts without it");
    const auto bridge = FightBridgeScript::bInstance;
    // DestroyMe catches this and logs it; the root object is not destroyed, as that step comes
    // after this call.
    if (!bridge) throw std::runtime_error("there is no fight bridge to start the fight");
    bridge->selectEnemy();
    bridge->fightMenuCalled();
}

// ---------------------------------------------------------------- small steps

void ComboCardListener::SaveCards() {
    // Writes the list as it stands in memory: in its shuffled order and without the ids loadCards
    // dropped. Nothing is flushed here.
    store().setString(ComboCardLists::RemainingCardsKey, GameConstants::joinCardList(remainingCards));
}

void ComboCardListener::OnClickUnlockedGlove(int glove) {
    // A glove the player does not own leaves gloveNum alone, so a following ChangePlayerGlove
    // still uses the earlier choice.
    if (owns(glove)) gloveNum = glove;
}

void ComboCardListener::UnlockGlove(const std::string& key) { GameConstants::unlockItem(key); }
// Changes only the stored number; dressing the fighter is left to ChangePlayerGlove.
void ComboCardListener::SelectGlove(int glove) { store().setInt("CurrentGlove", glove); }
int ComboCardListener::SelectedGlove() const { return store().getInt("CurrentGlove", 0); }

void ComboCardListener::BtnsInActive() {
    setInteractable(skipBtn, false);
    for (int s = 0; s < kSlots; ++s) setInteractable(cardBtn(s), false);
    setInteractable(LooseBtn, false);
}

void ComboCardListener::BtnsActive() {
    setInteractable(skipBtn, true);
    for (int s = 0; s < kSlots; ++s) setInteractable(cardBtn(s), true);
    setInteractable(LooseBtn, true);
}

void ComboCardListener::GloveBtnsInActive() {
    setInteractable(skipBtn, false);
    for (const auto& b : gloveBtns) setInteractable(b, false);
}

void ComboCardListener::GloveBtnsActive() {
    // skipBtn belongs to both button groups, so after claimGlove whichever of the two delayed
    // calls runs first brings it back.
    setInteractable(skipBtn, true);
    for (const auto& b : gloveBtns) setInteractable(b, true);
}

void ComboCardListener::skipButtonActive() {
    if (skipBtn) skipBtn->object().setActive(true);
}

// A glove card called up takes its place from the combo card over it.
void ComboCardListener::showGloveBtn(int slot) {
    const auto b = at(gloveBtns, slot);
    // With no glove in the slot the combo card above stays where it is, so an empty glove card is
    // never bared from here.
    if (!b || dealtGloves_[static_cast<std::size_t>(slot)] < 0) return;
    b->object().setActive(true);
    // Glove slots run opposite to card slots: glove slot 0 lies under card slot 2, which is Card3,
    // since 3 - 1 - 0 = 2.
    setActive(card(kSlots - 1 - slot), false);
}

Handle<Object> ComboCardListener::card(int slot) const {
    switch (slot) {
        case 0: return Card1;
        case 1: return Card2;
        case 2: return Card3;
        default: return {};
    }
}

Handle<engine::Button> ComboCardListener::cardBtn(int slot) const {
    switch (slot) {
        case 0: return card1Btn;
        case 1: return card2Btn;
        case 2: return card3Btn;
        default: return {};
    }
}

Handle<Object> ComboCardListener::claimedMarker(int slot) const {
    switch (slot) {
        case 0: return claimedBtn1;
        case 1: return claimedBtn2;
        case 2: return claimedBtn3;
        default: return {};
    }
}

void ComboCardListener::remapHandles(engine::HandleRemap& r) {
    // A handle field added to this class needs a place in this list to be remapped with the rest.
    // The list fields are passed whole.
    r(Card1), r(Card2), r(Card3), r(card1Btn), r(card2Btn), r(card3Btn);
    r(comboCards), r(ComboText), r(ComboNames);
    r(claimedBtn1), r(claimedBtn2), r(claimedBtn3);
    r(gloveBtns), r(gloveCardsImg), r(GloveNameTxt), r(GloveDmgTxt);
    r(skipBtn), r(LooseBtn), r(useBtn), r(freeBtn);
    r(player), r(rightGlove), r(leftGlove);
}

void ComboCardListener::declareOperations(engine::Operations<ComboCardListener>& ops) {
    using C = ComboCardListener;
    // These names are plain strings, and callLater uses "BtnsActive" and "GloveBtnsActive", so
    // renaming one means changing it in both places; the compiler will not notice a mismatch.
    ops.add("ComboCard", &C::ComboCard);
    ops.add("claimGlove", &C::claimGlove);
    ops.add("AfterAD", &C::AfterAD);
    ops.add("skipButton", &C::skipButton);
    ops.add("looseBtn", &C::looseBtn);
    ops.add("Backbtn", &C::Backbtn);
    ops.add("DestroyMe", &C::DestroyMe);
    ops.add("SaveCards", &C::SaveCards);
    ops.add("OnClickUnlockedGlove", &C::OnClickUnlockedGlove);
    ops.add("UnlockGlove", &C::UnlockGlove);
    ops.add("SelectGlove", &C::SelectGlove);
    ops.add("BtnsInActive", &C::BtnsInActive);
    ops.add("BtnsActive", &C::BtnsActive);
    ops.add("GloveBtnsInActive", &C::GloveBtnsInActive);
    ops.add("GloveBtnsActive", &C::GloveBtnsActive);
    ops.add("skipButtonActive", &C::skipButtonActive);
    ops.add("ChangePlayerGlove", &C::ChangePlayerGlove);
}

} // namespace game
