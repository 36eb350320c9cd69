/*
 * Runs the gloves shop: it shows the state of each glove slot, previews a glove, and wears,
 * unlocks or sells gloves. Ownership, availability and the worn glove live in the store, and
 * UpdateUI redraws the slots from them. A tap on an owned glove goes to ChangePlayerGlove; one on
 * a glove not owned goes to OnClickAd, whose reward carries the glove number. gloveNum is the
 * glove previewed or being worn and tempGloveNum the one an ad is asked for, so both must be set
 * before the methods that read them. CloseThis leads on to the fight, backBtn to the main menu.
 */
#include "roster/GlovesMenuListener.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

#include "fight/FightBridgeScript.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/Purchaser.hpp"
#include "monetisation/ScreenPurchase.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/ScreenFade.hpp"
#include "roster/GloveTable.hpp"
#include "roster/PlayerMenuListener.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;
using fightkit::MatchMode;
using E = AnalyticsEvents;

// Which of the eight preview models shows a glove, and the bonus it reads with that model
// (none: the text stays as it was).
constexpr std::array<int, GlovesMenuListener::kGloves> kPreviewModel{0, 5, 1, 2, 0, 3, 4, 1, 0, 3, 2, 0, 4, 0, 6, 7};
// Display text only. The damage factor that is stored comes from the glove's GloveTable row, in
// ChangePlayerGlove.
constexpr std::array<const char*, GlovesMenuListener::kGloves> kPreviewText{
    "+ 0%", nullptr, "+ 35%", "+ 25%", "+ 15%", "+ 40%", "+ 50%", "+ 35%",
    "+ 15%", "+ 40%", "+ 25%", "+ 15%", "+ 50%", "+ 15%", nullptr, nullptr};

std::string gloveKey(int glove) { return GameConstants::key("Glove", glove); }
std::string availableKey(int glove) { return GameConstants::key("AvailableGlove", glove); }

// The map level glove i waits for: 0, 1, 3, 5 ... one entry more than there are gloves.
int unlockLevel(int glove) { return glove == 0 ? 0 : 2 * glove - 1; }

// An index outside the list or an empty entry is ignored, so a template may wire fewer slots than
// there are gloves.
void setActive(const std::vector<Handle<Object>>& list, int i, bool on) {
    if (i >= 0 && static_cast<std::size_t>(i) < list.size() && list[static_cast<std::size_t>(i)])
        list[static_cast<std::size_t>(i)]->setActive(on);
}

void show(const Handle<engine::Button>& b, bool on) {
    if (b) b->object().setActive(on);
}

void setInteractable(const Handle<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

void setText(const Handle<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void sendGloves(const char* param, const std::string& value) { E::send(E::Gloves_Menu, {{param, value}}); }
void sendOptions(const char* param) { E::send(E::GlovesOptions, {{param, "1"}}); }

// Glove 0 is not checked. The first glove not owned returns before anything is stored, so the mark
// is only ever set here, never cleared.
void allUnlockedWhenNoneMissing(int lastGlove) {
    for (int glove = 1; glove <= lastGlove; ++glove)
        if (!GameConstants::isItemUnlocked(gloveKey(glove))) return;
    GameConstants::unlockItem("AllGlovesUnlocked");
}

} // namespace

// ---------------------------------------------------------------- the stored side

bool GlovesMenuListener::availableAt(int glove, int maximumLevel) {
    // The comparison is strict: glove 3 waits for 2 * 3 - 1 = 5 and so needs a counted level of 6.
    // Levels below 1 count as 1, which leaves just glove 0 available, since glove 1 waits for
    // level 1 to be passed.
    if (glove < 0 || glove >= kUnlockLevels) return false;
    return unlockLevel(glove) < std::clamp(maximumLevel, 1, kHighestCountedLevel);
}

// Uses no state of the shop, building its own materials, so the grant does not depend on what the
// open screen has loaded.
void GlovesMenuListener::GrantGlove(int glove) {
    GloveTable::grant(glove, GloveTable::makeMaterials(), "GlovesMenuListener.GrantGlove");
}

bool GlovesMenuListener::owned(int glove) const { return GameConstants::isItemUnlocked(gloveKey(glove)); }

void GlovesMenuListener::SelectGlove(int n) {
    engine().store().setInt("CurrentGlove", n);
    engine().store().flush();
}
int GlovesMenuListener::SelectedGlove() const { return engine().store().getInt("CurrentGlove", 0); }
void GlovesMenuListener::UnlockGlove(const std::string& key) { GameConstants::unlockItem(key); }

// ---------------------------------------------------------------- lifecycle

void GlovesMenuListener::onWake() {
    Share = selfAs<GlovesMenuListener>();
    AdController::TryHideBannerAd(AdController::BannerAdTypes::MREC_ADNETWORK);
}

void GlovesMenuListener::onFirstFrame() {
    try {
        // A fighter that cannot be found or dressed is logged and the shop opens all the same;
        // slots, ads and purchases do not need the model.
        findFighter();
        makePreviewCopy();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("GlovesMenuListener: no fighter to dress: ") + e.what());
    }
    // On a first visit glove 0 is neither owned nor chosen. It has to be both before UpdateUI
    // runs, which takes the worn glove as its starting point.
    if (!owned(0)) {
        UnlockGlove(gloveKey(0));
        SelectGlove(0);
    }
    // Set before UpdateUI, which takes the highlight off slot gloveNum when it finds a glove to
    // offer.
    gloveNum = SelectedGlove();
    UpdateUI();
    sendGloves(E::Gloves_Menu_Showed, "1");
    sendOptions(E::Showed);
    setPriceText();
}

void GlovesMenuListener::onDestroyed() {
    // If another shop has woken since, Share names that one and must not be cleared.
    if (Share.get() == this) Share = {};
}

void GlovesMenuListener::findFighter() {
    // These are the bones of the template that later copies are made from. The preview has its own
    // pair, found in makePreviewCopy, and ChangePlayerGlove dresses both.
    player = GloveTable::currentFighterTemplate();
    const GloveTable::Arms arms = GloveTable::findArms(player);
    rightGlove = arms.right;
    leftGlove = arms.left;
}

void GlovesMenuListener::makePreviewCopy() {
    // Removes the copy from an earlier call, so two fighters never stand in the preview at once.
    if (player1) player1->destroy();
    player1 = engine().clone(GloveTable::currentFighterTemplate(), basePlayer);
    player1->setLocalPosition({});
    player1->setLocalEulerAngles({});
    player1->setLocalScale({kPreviewScale, kPreviewScale, kPreviewScale});
    anim1 = player1->get<engine::Animator>();
    if (!anim1) anim1 = player1->add<engine::Animator>();
    anim1->setGraph(std::string_view(kPreviewController));
    anim1->play("Idle 1");
    // The template's bone handles point into the template, so the copy's bones have to be searched
    // for again.
    const GloveTable::Arms arms = GloveTable::findArms(player1);
    rightGlove1 = arms.right;
    leftGlove1 = arms.left;
}

// ---------------------------------------------------------------- slots and offer

void GlovesMenuListener::markAvailable() {
    const int level = GameConstants::getMaximumLevelPlayed();
    // Owned gloves are skipped, as availability matters just for what can still be offered. A mark
    // is added here and never taken back.
    for (int glove = 0; glove < kGloves; ++glove)
        if (availableAt(glove, level) && !owned(glove)) GameConstants::SetAvailableGlove(availableKey(glove));
}

// Sets the four layers of a slot together, so no layer from the former state stays on. The
// highlight in SelectedVideoBase is separate and is handled by SelectedImg.
void GlovesMenuListener::showSlot(int glove, bool selected, bool unselected, bool video, bool locked) {
    setActive(SelectedBase, glove, selected);
    setActive(UnselectedBase, glove, unselected);
    setActive(VideoBase, glove, video);
    setActive(LockedBase, glove, locked);
}

void GlovesMenuListener::UpdateUI() {
    markAvailable();
    const int worn = SelectedGlove();
    // Starting from the worn glove lets "offer == worn" mean that there is nothing to offer. Each
    // available glove not owned overwrites it, so the highest number wins: with 2 worn and 3 and 4
    // available, the offer is 4, while slots 3 and 4 both show the video layer.
    int offer = worn;
    for (int glove = 0; glove < kGloves; ++glove) {
        const bool isOwned = owned(glove);
        // A slot that is neither owned nor available matches neither branch and keeps the layers
        // it has.
        if (!isOwned && GameConstants::IsGloveAvailable(availableKey(glove))) {
            showSlot(glove, false, false, true, false);
            offer = glove;
        } else if (isOwned) {
            showSlot(glove, false, true, false, false);
        }
    }
    if (offer == worn) {
        gloveNum = offer;
        setActive(SelectedBase, offer, true);
        setActive(UnselectedBase, offer, false);
        show(AdBtn, false);
        show(noThanksBtn, false);
        // Previews gloveNum, so it has to follow the assignment above.
        InstantiateGloves();
    } else {
        setActive(SelectedBase, gloveNum, false);
        setActive(UnselectedBase, gloveNum, true);
        gloveNum = offer;
        showSlot(offer, false, false, true, false);
        show(AdBtn, true);
        show(SelectBtn, false);
        showPreview(offer, false);
        tempGloveNum = offer;
        SelectedImg(offer);
        // Comes last because gloveNum is often the worn glove itself, as on the first frame. The
        // lines above have then taken its highlight away, and this puts it back.
        showSlot(worn, true, false, false, false);
    }
    // The bulk purchase is withdrawn once there is nothing left for it to unlock; until then its
    // price is refreshed on each redraw.
    const bool allOwned = engine().store().getInt("AllGlovesUnlocked", 0) == 1;
    setInteractable(INAPP_glove_button, !allOwned);
    if (allOwned) show(INAPP_glove_button, false);
    else setPriceText();
}

void GlovesMenuListener::SelectedImg(int n) {
    // Clearing the whole list first keeps at most one highlight lit; an n outside the list leaves
    // none.
    for (int glove = 0; glove < static_cast<int>(SelectedVideoBase.size()); ++glove) setActive(SelectedVideoBase, glove, false);
    setActive(SelectedVideoBase, n, true);
}

void GlovesMenuListener::setPriceText() {
    // Without a purchaser the label keeps its present text; a later UpdateUI tries again.
    const auto purchaser = Purchaser::Instance;
    if (purchaser && INAPP_priceText)
        INAPP_priceText->text = purchaser->GetProductInfo(purchaser->nonConsumableId(Purchaser::NonConsumable::Gloves));
}

// ---------------------------------------------------------------- previews

std::string GlovesMenuListener::nameOf(int glove) const {
    return glove >= 0 && static_cast<std::size_t>(glove) < names.size() ? names[static_cast<std::size_t>(glove)] : std::string{};
}

void GlovesMenuListener::InstantiateGloves() { showPreview(gloveNum, true); }

void GlovesMenuListener::showPreview(int glove, bool isOwned) {
    // Both refusals come before the old preview is destroyed, so it stays on show.
    if (glove < 0 || glove >= kGloves) return;
    if (!isOwned && glove == 0) return;  // the default glove is never shown as locked
    if (glove1) glove1->destroy();
    // The handle is emptied at once, because the missing-model return below would otherwise leave
    // it naming a destroyed object.
    glove1 = {};
    // Gloves share models: 2 and 7 both use model 1 and are told apart by the material set below.
    const int model = kPreviewModel[static_cast<std::size_t>(glove)];
    if (static_cast<std::size_t>(model) >= gloves.size() || !gloves[static_cast<std::size_t>(model)]) {
        engine::Log::warning("GlovesMenuListener: no preview model " + std::to_string(model));
        return;
    }
    glove1 = engine().clone(gloves[static_cast<std::size_t>(model)], gloveParent1);
    glove1->setActive(true);
    if (const char* text = kPreviewText[static_cast<std::size_t>(glove)]) setText(damageText, text);
    setText(gloveName, nameOf(glove));
    auto renderer = glove1->get<engine::Renderer>();
    if (!renderer) renderer = glove1->add<engine::Renderer>();
    renderer->layer = kPreviewLayer;
    renderer->material = GloveTable::materialOf(materials, glove);
    // The clone may bring overlays from its source. They are cleared so that an owned glove shows
    // plain and a locked one carries just the blur.
    renderer->overMaterials.clear();
    if (!isOwned) {
        if (blurMat) renderer->overMaterials.push_back(blurMat);
        // A locked glove stops here and does not play the glove animation.
        return;
    }
    if (animator) animator->play("glove", 0.f);
}

// Replaces the text showPreview has just written, so the tap handlers call it after the preview.
void GlovesMenuListener::setDamageText(int n) {
    const std::string bonus =
        n >= 0 && static_cast<std::size_t>(n) < gloveDamagetxt.size() ? gloveDamagetxt[static_cast<std::size_t>(n)] : std::string{};
    setText(damageText, "+ " + bonus + "%");
}

// ---------------------------------------------------------------- wearing

void GlovesMenuListener::ChangePlayerGlove() {
    // Dresses the template first, then the preview copy if there is one. When dressing throws, the
    // factor stays as it was, but the choice below is still stored and shown.
    try {
        const auto material = GloveTable::materialOf(materials, gloveNum);
        const auto look = GloveTable::putOn({rightGlove, leftGlove}, gloveNum, material);
        if (rightGlove1 && leftGlove1) GloveTable::putOn({rightGlove1, leftGlove1}, gloveNum, material);
        if (look) GameConstants::setPowerDamage(look->damageFactor);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("GlovesMenuListener.ChangePlayerGlove: ") + e.what());
    }
    // Read before SelectGlove overwrites it, or the old slot could not lose its highlight. If the
    // same glove is chosen again, showSlot below lights it once more.
    const int previous = SelectedGlove();
    setActive(SelectedBase, previous, false);
    setActive(UnselectedBase, previous, true);
    SelectGlove(gloveNum);
    showSlot(gloveNum, true, false, false, false);
    GameConstants::SaveGloveNum(gloveNum);
    for (int glove = 0; glove < static_cast<int>(SelectedVideoBase.size()); ++glove) setActive(SelectedVideoBase, glove, false);
}

// ---------------------------------------------------------------- taps

void GlovesMenuListener::OnClickUnlockedGlove(int n) {
    if (!owned(n)) return;
    // InstantiateGloves and ChangePlayerGlove both take the glove from here and have no parameter
    // for it.
    gloveNum = n;
    InstantiateGloves();
    SelectedImg(n);
    if (const auto music = BackgroundMusicController::instance()) music->playSound(music->characterSelection);
    ChangePlayerGlove();
    show(SelectBtn, false);
    setDamageText(n);
}

// Kept as the shop always had it: a glove still locked by level is offered for an ad too.
void GlovesMenuListener::OnClickLockedGlove(int n) {
    if (owned(n)) return;
    showPreview(n, false);
    setDamageText(n);
    // OnClickAd reads this to know which glove the reward is for, so it is set before that call.
    tempGloveNum = n;
    SelectedImg(n);
    OnClickAd();
    show(SelectBtn, false);
}

void GlovesMenuListener::setPlayerMenuButtons(bool on) {
    const auto menu = PlayerMenuListener::Share;
    // The shop can also be open without the player menu, and then there are no buttons to switch.
    if (!menu || !menu->hasObject()) return;
    for (const auto& b : {menu->playersBtn, menu->gloveBtn, menu->backBtn1, menu->backBtn2}) setInteractable(b, on);
}

void GlovesMenuListener::OnClickAd() {
    show(SelectBtn, false);
    playClickSound();
    // The button is blocked against a second request and returns on a timer, not on the ad's
    // result, so a failed or dismissed ad cannot leave it dead.
    setInteractable(AdBtn, false);
    callLater("adBtnActive", kAdButtonBack);
    // The glove travels with the request: a later tap or a closed shop cannot change what was paid for.
    const int glove = tempGloveNum;
    if (PlayerMenuListener::Share && PlayerMenuListener::Share->hasObject()) {
        // The player menu's buttons are held back for a while too, with their own timer to restore
        // them.
        setPlayerMenuButtons(false);
        callLater("NextButtonsDelay", kMenuButtonsBack);
    }
    PluginCallBacksManager::RequestReward([glove] { PluginCallBacksManager::UnlockGlove(glove); });
    sendOptions(E::Rewarded_Watched);
}

void GlovesMenuListener::adBtnActive() { setInteractable(AdBtn, true); }
void GlovesMenuListener::NextButtonsDelay() { setPlayerMenuButtons(true); }

void GlovesMenuListener::AfterADFor(int glove, int wornBefore) {
    // The former glove comes in as a parameter because GrantGlove already stores the new one as
    // worn. If the grant ran first, ChangePlayerGlove would read the new glove as the previous one
    // and the old slot would stay lit.
    setActive(SelectedBase, wornBefore, false);
    setActive(UnselectedBase, wornBefore, true);
    tempGloveNum = gloveNum = glove;
    // Ownership is stored before CheckIfAllUnlocked at the end, so that this glove counts when it
    // was the last one missing.
    UnlockGlove(gloveKey(gloveNum));
    ChangePlayerGlove();
    show(AdBtn, false);
    show(SelectBtn, false);
    InstantiateGloves();
    sendGloves(E::ad_Rewarded_Glove, nameOf(gloveNum));
    CheckIfAllUnlocked();
}

void GlovesMenuListener::CheckIfAllUnlocked() { allUnlockedWhenNoneMissing(static_cast<int>(materials.size()) - 1); }

// Reports the refusal and changes nothing on the screen or in the store.
void GlovesMenuListener::nothanks() {
    sendOptions(E::Rewarded_Skipped);
    sendGloves(E::No_Thanks, nameOf(gloveNum));
}

// ---------------------------------------------------------------- the purchase

void GlovesMenuListener::BuyGloves() {
    buyForScreen(Purchaser::NonConsumable::Gloves, selfAs<GlovesMenuListener>(), &GlovesMenuListener::OnSuccessPurchaseGloves,
                 "GlovesMenuListener.BuyGloves");
}

// The purchaser's product table has stored every glove already; this is the shop catching up.
void GlovesMenuListener::OnSuccessPurchaseGloves() {
    for (int glove = 0; glove < kGloves; ++glove) {
        UnlockGlove(gloveKey(glove));
        showSlot(glove, false, true, false, false);
    }
    // Set before UpdateUI below, which reads this mark to decide whether the purchase button stays
    // hidden.
    GameConstants::unlockItem("AllGlovesUnlocked");
    show(AdBtn, false);
    show(SelectBtn, false);
    show(noThanksBtn, false);
    setInteractable(INAPP_glove_button, false);
    show(INAPP_glove_button, false);
    PopUpDialog::ShowPurchaseNotice(kBoughtText);
    // The loop above has marked every slot unselected, the worn one too. With all gloves owned
    // UpdateUI finds nothing to offer, so it lights the worn slot again and previews that glove.
    UpdateUI();
}

// ---------------------------------------------------------------- leaving

void GlovesMenuListener::backBtn() {
    engine().spawn(kMainMenuPath);
    // Takes down the whole tree the shop belongs to, while CloseThis destroys just the shop's own
    // object.
    object().root()->destroy();
}

void GlovesMenuListener::SetStartingSound() {
    const auto music = BackgroundMusicController::instance();
    if (!music) return;
    music->play();
    if (const auto source = music->musicSource()) source->volume = kStartingVolume;
}

void GlovesMenuListener::CloseThis() {
    const int level = GameConstants::MapLevelNo;
    // In map mode levels 3, 7, 10, 15 and 20 lead to the boss intro, while 5 is excluded by name
    // and leads to the warm-up. Outside map mode the level does not matter and the warm-up is
    // used.
    const bool bossLevel = level == 3 || level == 7 || level == 10 || (level % 5 == 0 && level != 5);
    const char* scene = bossLevel && FightFramework::matchMode == MatchMode::MapMode ? kBossIntroPath : kWarmUpPath;
    if (engine().hasTemplate(scene)) {
        engine().spawn(scene);
    } else if (const auto bridge = FightBridgeScript::bInstance) {
        // Until the pre-fight scenes are in the game, the fight starts as they would start it.
        engine::Log::info(std::string("GlovesMenuListener.CloseThis: no \"") + scene + "\"; the fight starts at once");
        bridge->selectEnemy();
        bridge->fightMenuCalled();
    } else {
        // Even with nothing to start, the steps below still run and the shop closes.
        engine::Log::warning(std::string("GlovesMenuListener.CloseThis: no \"") + scene + "\" and no fight bridge");
    }
    SetStartingSound();
    fightkit::ScreenFade::StartFade(true, kFadeSeconds, 0.f, FightFramework::fightConfig.screenOptions.roundFadeColor);
    object().destroy();
}

// ---------------------------------------------------------------- engine plumbing

void GlovesMenuListener::remapHandles(engine::HandleRemap& r) {
    // Handles are passed on one by one, so a handle field added to the class has to be added here
    // by hand as well.
    r(player), r(rightGlove), r(leftGlove), r(basePlayer), r(player1), r(rightGlove1), r(leftGlove1), r(anim1);
    r(glove1), r(gloveParent1), r(animator);
    for (auto* list : {&gloves, &SelectedBase, &UnselectedBase, &VideoBase, &LockedBase, &SelectedVideoBase})
        for (auto& h : *list) r(h);
    r(AdBtn), r(SelectBtn), r(noThanksBtn), r(INAPP_glove_button), r(gloveName), r(damageText), r(INAPP_priceText);
}

void GlovesMenuListener::declareOperations(engine::Operations<GlovesMenuListener>& ops) {
    using G = GlovesMenuListener;
    // Operations are registered under text names. A method renamed in the code keeps working for
    // callers by name only while its string here is unchanged.
    ops.add("UpdateUI", &G::UpdateUI);
    ops.add("InstantiateGloves", &G::InstantiateGloves);
    ops.add("SelectedImg", &G::SelectedImg);
    ops.add("OnClickUnlockedGlove", &G::OnClickUnlockedGlove);
    ops.add("OnClickLockedGlove", &G::OnClickLockedGlove);
    ops.add("OnClickAd", &G::OnClickAd);
    ops.add("AfterAD", &G::AfterAD);
    ops.add("CheckIfAllUnlocked", &G::CheckIfAllUnlocked);
    ops.add("nothanks", &G::nothanks);
    ops.add("BuyGloves", &G::BuyGloves);
    ops.add("OnSuccessPurchaseGloves", &G::OnSuccessPurchaseGloves);
    ops.add("backBtn", &G::backBtn);
    ops.add("CloseThis", &G::CloseThis);
    ops.add("SetStartingSound", &G::SetStartingSound);
    ops.add("ChangePlayerGlove", &G::ChangePlayerGlove);
    ops.add("SelectGlove", &G::SelectGlove);
    ops.add("UnlockGlove", &G::UnlockGlove);
    ops.add("ItemButtonClicked", &G::ItemButtonClicked);
    // OnClickAd schedules this and the next operation by these exact strings; if they differ, the
    // buttons it disabled would not come back.
    ops.add("adBtnActive", &G::adBtnActive);
    ops.add("NextButtonsDelay", &G::NextButtonsDelay);
}

} // namespace game
