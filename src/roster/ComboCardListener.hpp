#pragma once
// ComboCardListener: the cards before a fight ("SubMenus/ComboCard"). Up to three slots, each a
// combo card (a special move for the fights to come) over a glove card (a glove progress has made
// available but the player does not own). The player's first combo card is free; every other card
// costs one rewarded ad. Claiming, skipping or having nothing to offer closes the screen towards the
// pre-fight scene: the boss intro on the map's boss levels, else the warm-up.
//
// Layout: glove card s sits in the place of slot 2 - s, under the combo cards, so hiding combo
// cards from the right shows the glove cards in their places.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class ComboCardListener : public engine::ComponentOf<ComboCardListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/ComboCard";
    static constexpr const char* kBossIntroPath = "BossIntro3";
    static constexpr const char* kWarmUpPath = "WarmupCutscen";
    static constexpr const char* kPicturePath = "ComboCards/";
    static constexpr int kSlots = 3;
    static constexpr int kFreeCard = 0;
    static constexpr const char* kFreeCaption = "Thunderstorm Fury ";

    static inline engine::Handle<ComboCardListener> Share{};

    // The card table: the damage shown and the name of each id, 0 to 9 (9 is never dealt).
    static const std::array<int, 10> DamageCombos;
    static const std::array<const char*, 10> ComboNameText;
    // Gloves the card screen can offer: glove i once the clamped maximum level is above entry i.
    static const std::array<int, 13> gloveUnlockLevels;
    static constexpr int kTopLevelForGloves = 24;

    // The combo card of each slot.
    engine::Handle<engine::Object> Card1, Card2, Card3;
    engine::Handle<engine::Button> card1Btn, card2Btn, card3Btn;
    std::vector<engine::Handle<engine::Image>> comboCards;
    std::vector<engine::Handle<engine::Text>> ComboText, ComboNames;
    engine::Handle<engine::Object> claimedBtn1, claimedBtn2, claimedBtn3;
    // The glove card of each slot.
    std::vector<engine::Handle<engine::Button>> gloveBtns;
    std::vector<engine::Handle<engine::Image>> gloveCardsImg;
    std::vector<engine::Handle<engine::Text>> GloveNameTxt, GloveDmgTxt;
    std::array<int, kSlots> cardIndexes{};

    engine::Handle<engine::Button> skipBtn, LooseBtn;
    engine::Handle<engine::Object> useBtn, freeBtn;
    std::vector<int> remainingCards;
    std::vector<int> unlockedGloveIndexes;
    int glovenum1 = 0, glovenum2 = 0, glovenum3 = 0;
    int gloveNum = 0;

    std::vector<std::shared_ptr<engine::Material>> materials;  // by glove number
    std::vector<std::string> names;                            // by glove number
    std::vector<std::string> Gloveimgs;                        // glove pictures, by glove number
    engine::Handle<engine::Object> player, rightGlove, leftGlove;

    void onWake() override;
    void onFirstFrame() override;
    void onDestroyed() override;

    // ---------------------------------------------------------------- claims
    void ComboCard(int slot);
    void claimGlove(int slot);
    // The glove card's ad paid: own and wear `gloveNum`.
    void AfterAD();

    // ---------------------------------------------------------------- leaving
    void skipButton();
    void looseBtn();
    void Backbtn();
    // Towards the fight; once per showing.
    void DestroyMe();
    bool closing() const { return closing_; }

    // ---------------------------------------------------------------- small steps the template calls
    void SaveCards();
    void OnClickUnlockedGlove(int glove);
    void UnlockGlove(const std::string& key);
    void SelectGlove(int glove);
    int SelectedGlove() const;
    void BtnsInActive();
    void BtnsActive();
    void GloveBtnsInActive();
    void GloveBtnsActive();
    void skipButtonActive();
    // Puts `gloveNum` on the current fighter's model template.
    void ChangePlayerGlove();

    // The name of glove `glove`, or "" past the table.
    std::string gloveName(int glove) const;

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<ComboCardListener>& ops);

private:
    void findFighter();
    void loadCards();
    void dealCards();
    void dealGloves(int n);
    void hideCardsForGloves(int n, int r);
    void dealCombos(int n, int r);
    void noCombosLeft(int n);
    void showFreeCard();
    void showCombo(int slot, int id);
    void showGloveCard(int slot, int glove);
    void outOfPlay(int slot, std::size_t child);
    void showGloveBtn(int slot);
    void openPreFightScene(const char* path);

    engine::Handle<engine::Object> card(int slot) const;
    engine::Handle<engine::Button> cardBtn(int slot) const;
    engine::Handle<engine::Object> claimedMarker(int slot) const;
    engine::Handle<engine::Button> gloveBtn(int slot) const;

    bool closing_ = false;
    std::array<bool, kSlots> dealtCards_{};  // slots holding a combo card
    std::array<int, kSlots> dealtGloves_{-1, -1, -1};  // the glove of each glove card, -1 none
};

} // namespace game
