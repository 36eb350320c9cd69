#pragma once
// GlovesMenuListener: the gloves shop ("Menus/GlovesMenu", and the gloves panel of the player
// menu). Sixteen slots, one per glove: worn, owned, offered for an ad, or locked by map progress.
// The shop wears a glove on two models at once: the current fighter's template (so every later
// fight and scene shows it) and its own preview copy.
//
// Progress makes glove i available once the highest map level reached is above 2i - 1: the unlock
// levels 0, 1, 3 ... 31 against that level clamped to 1..30, for gloves not owned.
//
// A glove paid for by an ad belongs to the request that asked: `GrantGlove` stores it, saves and
// dresses the fighter's template even when the shop has closed before the ad paid; only the
// shop's own steps wait for an open shop.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

namespace game {

class GlovesMenuListener : public engine::ComponentOf<GlovesMenuListener> {
public:
    static constexpr const char* kTemplatePath = "Menus/GlovesMenu";
    static constexpr const char* kMainMenuPath = "Menus/MainMenu";
    static constexpr const char* kBossIntroPath = "SubMenus/BossCutscene";
    static constexpr const char* kWarmUpPath = "SubMenus/WarmUpPlayersMenu";
    static constexpr const char* kBoughtText = "You've Successfully Unlocked Gloves";
    static constexpr const char* kPreviewController = "MC_Controller";
    static constexpr int kGloves = 16;
    static constexpr int kUnlockLevels = 17;  // one more than the gloves: the last never qualifies
    static constexpr int kHighestCountedLevel = 30;
    static constexpr int kPreviewLayer = 9;
    static constexpr float kPreviewScale = 12.f;
    static constexpr float kAdButtonBack = 0.3f;
    static constexpr float kMenuButtonsBack = 0.4f;
    static constexpr float kStartingVolume = 0.15f;
    static constexpr float kFadeSeconds = 3.f;

    static inline engine::Handle<GlovesMenuListener> Share{};

    // --- The fighter: its template and the shop's preview copy ---
    engine::Handle<engine::Object> player, rightGlove, leftGlove;
    engine::Handle<engine::Object> basePlayer, player1, rightGlove1, leftGlove1;
    engine::Handle<engine::Animator> anim1;

    int gloveNum = 0;
    int tempGloveNum = 0;

    // --- The glove preview ---
    std::vector<engine::Handle<engine::Object>> gloves;  // the eight preview models
    engine::Handle<engine::Object> glove1, gloveParent1;
    engine::Handle<engine::Animator> animator;
    std::shared_ptr<engine::Material> blurMat;

    // --- Slots, by glove ---
    std::vector<engine::Handle<engine::Object>> SelectedBase, UnselectedBase, VideoBase, LockedBase, SelectedVideoBase;

    engine::Handle<engine::Button> AdBtn, SelectBtn, noThanksBtn, INAPP_glove_button;
    engine::Handle<engine::Text> gloveName, damageText, INAPP_priceText;

    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<std::string> names;
    std::vector<std::string> gloveDamagetxt;

    void onWake() override;
    void onFirstFrame() override;
    void onDestroyed() override;

    // The stored side of a paid glove: owned, worn ("CurrentGlove", "Glove", "Gloves"), saved, and
    // on the current fighter's template; the last missing glove makes all of them unlocked.
    static void GrantGlove(int glove);
    // Glove i is available at that highest map level (the shop's rule, owned or not).
    static bool availableAt(int glove, int maximumLevel);

    void UpdateUI();
    void InstantiateGloves();
    void SelectedImg(int n);
    void OnClickUnlockedGlove(int n);
    void OnClickLockedGlove(int n);
    void OnClickAd();
    void AfterAD() { AfterADFor(tempGloveNum, SelectedGlove()); }
    // The shop's steps after the ad paid for `glove`, the glove of the request; `wornBefore` is the
    // glove worn when the ad was asked for, whose slot stops showing worn.
    void AfterADFor(int glove, int wornBefore);
    void CheckIfAllUnlocked();
    void nothanks();
    void BuyGloves();
    void OnSuccessPurchaseGloves();
    void backBtn();
    void CloseThis();
    void SetStartingSound();
    void ChangePlayerGlove();
    void SelectGlove(int n);
    int SelectedGlove() const;
    void UnlockGlove(const std::string& key);
    void ItemButtonClicked() {}
    void adBtnActive();
    void NextButtonsDelay();

    // Points the shop at the current fighter's template again (the player menu does this).
    void findFighter();
    // A new preview copy of the current template under `basePlayer`.
    void makePreviewCopy();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<GlovesMenuListener>& ops);

private:
    void markAvailable();
    void showSlot(int glove, bool selected, bool unselected, bool video, bool locked);
    void showPreview(int glove, bool owned);
    void setDamageText(int n);
    void setPriceText();
    void setPlayerMenuButtons(bool on);
    std::string nameOf(int glove) const;
    bool owned(int glove) const;
};

} // namespace game
