#pragma once
// EpisodeMenuSelection: the belt menu, one button per championship from White to Black. An open
// belt sets the episode and the computer's strength of its championship and opens that episode's
// level map; a closed belt says, in the shared alert, which championship comes first.
//
// A belt is open while its stored episode key is 1; opening this menu always opens the first. The
// menu builds the keys with the numbers it gives the level map's progress store when it is
// created, so what it reads is what the after-battle screen and the purchases write.
//
// A button whose next screen is not there yet keeps the belt menu and logs.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/fightkit/AiDifficulty.hpp"

namespace game {

class EpisodeMenuSelection : public engine::ComponentOf<EpisodeMenuSelection> {
public:
    static constexpr const char* kTemplatePath = "Menus/EpisodeMenu";
    static constexpr const char* kMapPath = "Menus/MapMenu";
    static constexpr int kBelts = 9;
    static constexpr int kPlayerNumber = 17;
    static constexpr int kPlayerNumber2 = 25;
    // Where the belt row stands, by the highest episode reached: its start, its middle, its end.
    static constexpr float kRowAtStart = 1035.f;
    static constexpr float kRowInMiddle = -400.f;
    static constexpr float kRowAtEnd = -1130.f;

    // The open menu; stays readable after it closes, so callers test it before use.
    static inline engine::Handle<EpisodeMenuSelection> share{};

    // One championship: its button's operation, the computer's strength in its fights and what the
    // alert says while it is closed.
    struct Belt {
        const char* handler;
        fightkit::AiDifficulty difficulty;
        const char* closedText;  // the White belt is never closed
    };
    // Belts 1 to 9; any other number has no entry.
    static const Belt* belt(int number);
    // The belt row's local x for that highest episode.
    static float beltRowX(int maximumEpisode);
    static bool isBeltOpen(int number);

    std::vector<engine::Handle<engine::Object>> locks;  // one per belt, on its button
    std::vector<engine::Handle<engine::Object>> belts;  // the nine buttons, in order
    engine::Handle<engine::Object> unlockBtn;
    engine::Handle<engine::Object> currentImage;  // the marker of the current belt
    engine::Handle<engine::Object> tutorialPointer;
    engine::Handle<engine::Image> tutorialImage;
    engine::Handle<engine::Object> content;  // the scrolled row holding the belts
    engine::Handle<engine::Object> dummyUnlockBtn;
    engine::Handle<engine::Image> _cp_Icon;

    void onWake() override;
    void onFirstFrame() override;

    // --- Buttons ---
    void WhiteBeltButton();
    void YellowBeltButton();
    void OrangeBeltButton();
    void GreenBeltButton();
    void BlueBeltButton();
    void PurpleBeltButton();
    void BrownBeltButton();
    void RedBeltButton();
    void BlackBeltButton();
    void Back();
    void MoreGamesLink();
    void CrossPromoClick();
    void UnlockAllBelts();
    void onSuccessPurchaseBelts();
    void unlockAllBeltsDummy();

    // What every belt button does, for belt 1 to 9.
    void chooseBelt(int number);

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<EpisodeMenuSelection>& ops);

private:
    // The start steps, in order; each is guarded on its own so one failure skips only itself.
    void showTestingButton();
    void fillHeaderName();
    void openFirstEpisode();
    void showOpenBelts();
    void openBeltsOfPurchase();
    void startTutorial();
    void scrollBeltRow();
    void drawCrossPromotion();

    void openBelt(int number, const Belt& belt);
    void refuseBelt(int number, const Belt& belt);
    bool openMap(const std::string& who);
    void unlockEveryEpisode();
    void removeLock(std::size_t index);
    void markBelt(std::size_t index);
    void close();
};

} // namespace game
