#pragma once
// StartingCutsceneListner: what a returning player sees as the game starts
// ("SubMenus/Starting_Cutscene_Combo" + 1, 2 or 3, as the bridge drew it). Two random fighters play a
// combo, the logo swooshes, a loading bar counts to 100 % and the main menu opens.
#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {
class Image;
class SoundPlayer;
class Text;
} // namespace engine

namespace game {

class StartingCutsceneListner : public engine::ComponentOf<StartingCutsceneListner, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplateStem = "SubMenus/Starting_Cutscene_Combo";
    static constexpr int kScenes = 3;
    static constexpr const char* kPlayerStem = "PlayersGloves/";
    static constexpr const char* kOpponentStem = "Players/";
    static constexpr int kPlayerFirst = 1, kPlayerLast = 14;
    static constexpr int kOpponentFirst = 15, kOpponentLast = 27;
    static constexpr int kLoadingPanelChild = 6;
    static constexpr float kLoadingStep = 0.025f;
    static constexpr int kLoadingSteps = 100;
    static constexpr float kMenuAfterLoading = 3.3f;

    // When the logo sounds and when the loading starts, by the scene the bridge drew.
    struct Timing {
        float logo;
        float loading;
    };
    static Timing timingFor(int drawn);

    engine::Handle<engine::Object> player1, player2;
    engine::Handle<engine::Image> sliderBar;
    engine::Handle<engine::Text> loadingText;
    engine::Handle<engine::SoundPlayer> audioSource;

    void onWake() override;
    void onFirstFrame() override;
    void Sound_Logo();
    void TapToSkip();
    void GoToMainMenu();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<StartingCutsceneListner>& ops);

private:
    engine::Routine countLoading();
};

} // namespace game
