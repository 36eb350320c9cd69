#pragma once
// PlayerPopUpListener: the new-fighter popup ("Menus/PlayerPopUp") that the after-battle screen
// opens when progress reveals the next fighter. It shows that fighter in a presentation pose and
// offers it for one rewarded ad; the claim strikes a victory pose and closes five seconds later,
// the decline closes at once. The after-battle screen hides while the popup is open and comes back,
// with its sound when sound is on, when it closes.
#include <memory>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class PlayerPopUpListener : public engine::ComponentOf<PlayerPopUpListener> {
public:
    static constexpr const char* kTemplatePath = "Menus/PlayerPopUp";
    static constexpr float kButtonsBack = 0.35f;
    static constexpr float kVictoryPose = 5.f;

    static inline engine::Handle<PlayerPopUpListener> Share{};

    engine::Handle<engine::Object> basePlayer, basePlayer2;
    engine::Handle<engine::Button> backBtn, claimBtn;
    engine::Handle<engine::Object> player1;
    engine::Handle<engine::Animator> anim1;
    std::vector<std::shared_ptr<engine::Material>> materials;  // by glove number
    engine::Handle<engine::Text> CharacterName, punchLinesText;
    // The fighter's portrait, for a window that draws no fighter model.
    engine::Handle<engine::Image> avatar;
    std::vector<engine::Handle<engine::Text>> CharactersNameText, PunchLines;

    void onWake() override;
    void onFirstFrame() override;
    void onDestroyed() override;

    // The fighter the popup shows: the fighter counter when it opened.
    int shownFighter() const { return fighter_; }

    void claimPlayerViaAd();
    void ActiveBtns();
    void setButtonsInteractable(bool on);
    // The stored glove on the current fighter's model template.
    void ChangePlayerGLove();
    // The victory pose, then the popup closes after five seconds.
    void DestroyMe();
    void DestroyPrefab1();
    void DestroyPrefab();
    void noThanks();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<PlayerPopUpListener>& ops);

private:
    void hideAfterBattleScreen();
    void showModel();
    void close();

    int fighter_ = 0;
    bool claimed_ = false;
};

} // namespace game
