#pragma once
// WatchAddAlertDialogEditePlayer: the profile screen's fighter-unlock dialog
// ("SubMenus/CharacterUnlock"). It shows the card the profile screen opened it for, with a preview,
// its coin price and the ads it still needs, and unlocks it for coins or a rewarded ad (the reward
// hub's CharacterUnlock, carrying the card's fighter).
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

namespace game {

class WatchAddAlertDialogEditePlayer : public engine::ComponentOf<WatchAddAlertDialogEditePlayer> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/CharacterUnlock";
    static constexpr const char* kStorePath = "SubMenus/StoreMenu";
    static inline engine::Handle<WatchAddAlertDialogEditePlayer> Share{};
    static constexpr const char* kPreviewController = "Players/Karatte";
    static constexpr const char* kPreviewState = "PlayAction";
    static constexpr const char* kPoseParameter = "Blend";
    static constexpr engine::Vec3 kPreviewAt{-220.f, -50.f, 0.f};
    static constexpr engine::Vec3 kUnlockedPreviewAt{-214.f, -50.f, 0.f};
    static constexpr float kPreviewScale = 3.f;
    static constexpr float kPreviewYaw = 174.f;

    engine::Handle<engine::Text> price, NumberOfAdds, title;
    engine::Handle<engine::Slider> TotalAdds;
    engine::Handle<engine::Button> coinBtn, videoBtn;
    engine::Handle<engine::Object> lockImage, PlayerPostion, Player, renderTextureParent;

    void onWake() override;
    void onEnabled() override;
    void onFirstFrame() override;
    void onDestroyed() override;

    void UpdateStatus();
    void UnlockPlayerWithCoins();
    void UnlockPlayerWithAdds();
    void DisableButton();
    void Closed();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<WatchAddAlertDialogEditePlayer>& ops);

private:
    int card() const;
    void showPreview(int n);
    void setButtons(bool on);
    void backToProfile();
};

} // namespace game
