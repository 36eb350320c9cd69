#pragma once
// DefaultLevelsMenu: the level list of the map mode, inside the header's screen holder: 75 level
// cards, five to a page (one page per episode) in a snapping view, the episode index strip under
// it, the unlock-all-levels purchase and the way back to the mode selection. Only the page in view
// has its cards switched on.
//
// A way out whose next screen is not there keeps the list open and logs.
#include <string>

#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/LevelsScreen.hpp"

namespace engine {
class SnapScrollView;
}

namespace game {

class DefaultLevelsMenu : public engine::ComponentOf<DefaultLevelsMenu, fightkit::LevelsScreen> {
public:
    static constexpr const char* kTemplatePath = "Menus/LevelsMenuScreen";
    static constexpr const char* kModeSelection = "Menus/ModeSelectionMenu";
    // Where the very first run parks the index strip's row.
    static constexpr float kFirstRunStripX = 2048.5f;

    // The open list; stays readable after it closes.
    static inline engine::Handle<DefaultLevelsMenu> Share{};
    // True from the list's start until its back button; the roster screens read it.
    static inline bool isMaplevel = false;

    engine::Handle<engine::Object> previousScreen;  // the page now shown
    engine::Handle<engine::SnapScrollView> snapScrollRect;
    int levelsPerRegion = 5;
    engine::Handle<engine::Object> LevelsMenu;  // the list rebuilt after the purchase
    engine::Handle<engine::Object> backBtn;
    engine::Handle<engine::Object> FingerPointer;
    engine::Handle<engine::Object> tutorial;
    engine::Handle<engine::ScrollView> episodeSlider;
    engine::Handle<engine::Text> InAppText;
    engine::Handle<engine::Object> InAppBtn;
    engine::Handle<engine::Object> Level1;

    void onFirstFrame() override;

    // The snapping view's page-changed action.
    void ChangeSelection(engine::Handle<engine::Object> page);
    void Goback();
    void UnlockAllLevels();
    void onSuccessPurchaseLevels();

    // The page the list opens on: the first while "FirstPlay" (read with default 1) is 1, else
    // MapLevelNo div levelsPerRegion, within the pages there are.
    int startPage() const;
    // Closes this list, wherever it stands.
    void closeList();

    // Opens the mode selection at the roots; false (logged under `who`) when it is not there.
    static bool openModeSelection(const std::string& who);
    // Opens a new list filling the header's screen holder.
    static engine::Handle<engine::Object> openInHeader(const std::string& who);

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<DefaultLevelsMenu>& ops);

private:
    void showCards(const engine::Handle<engine::Object>& page, bool on);
    void firstRunLockDown();
    void firstPlayTutorial();
};

} // namespace game
