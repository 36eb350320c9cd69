#pragma once
// HighscoreMenuListener: the simulated world ranking after a claimed reward. The player's row
// climbs past generated names, earns a crown, and in map mode a bar shows the progress through the
// current belt. A rewarded ad offers the tripled result, shown on the board's second template,
// which closes by itself. Closing goes on through the framework's next-battle option.
//
// Nothing in the ranking is real: the rows are made up from the player's stored rank and crowns.
#include <array>
#include <string>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/fightkit/AfterBattleScreen.hpp"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}

namespace game {

class HighscoreMenuListener : public engine::ComponentOf<HighscoreMenuListener, fightkit::AfterBattleScreen> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/HighscoreMenu";
    static constexpr const char* kTripledTemplatePath = "SubMenus/HighscoreMenuNew";
    static inline engine::Handle<HighscoreMenuListener> Share{};

    // Generated names are drawn from these.
    static const std::array<const char*, 23> kGivenNames;
    static const std::array<const char*, 13> kEpithets;
    static const std::array<const char*, 19> kNicknames;

    engine::Handle<engine::Object> table, column;
    engine::Handle<engine::ScrollView> scrollView;
    engine::Handle<engine::Button> nextButton3x, closeBtn, nextButton;
    engine::Handle<engine::Text> text, text3x;
    int progress = 0;
    int arrSize = 15;
    engine::Handle<engine::Object> playerCol;
    engine::SoundClip slider, end;
    engine::Handle<engine::Object> backbtn, sfx;
    int Rank1x = 0, Rank2x = 0;
    bool x3 = false;
    bool isArcadeMenu = false;
    engine::Handle<engine::Image> cover;
    engine::Handle<engine::Image> fillImage;
    engine::Handle<engine::Text> fillText;
    float duration = 3.f;
    float elapsedTime = 0.f;
    bool animationComplete = true;
    float targetFillAmount = 0.f;
    int targetTextValue = 0;
    int currentLevel = 1;
    engine::Handle<engine::Object> Title, BaseBottom, BeltImage;

    void onWake() override;
    void onFirstFrame() override;

    void SetValuesForLevel(int level);
    void SetLevelValues(float startFill, const std::string& startText, float targetFill, int targetText);
    engine::Routine AnimateBar();
    void tablemenu();
    void claim();
    engine::Routine setRank();
    engine::Routine setOnRank();
    void claim3x();
    void close();
    void close1();
    void BeltPopup();
    void ClaimbtnActive();
    void AnimatorFalse();
    void DestroyMe();
    static std::string NameGenerator();

    // This board came from the tripled template.
    bool isTripled() const;

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<HighscoreMenuListener>& ops);

private:
    void placeBelt();
    void levelOfBelt();
    engine::Handle<engine::Object> row(std::size_t index) const;
    void finishArrival(int rank);
    void stackRows();
};

} // namespace game
