#pragma once
// WatchAddAlertDialogEditePlayer: the profile screen's fighter-unlock dialog
// ("SubMenus/CharacterUnlock"). It shows the card the profile screen opened it for, with a preview,
// its coin price and the ads it still needs, and unlocks it for coins or a rewarded ad.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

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

    // The dialog's ad reward: counts the ad for card n's fighter, unlocks it once enough were
    // watched, and only then updates the screens that are still open.
    static void grantAdFor(int card);

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<WatchAddAlertDialogEditePlayer>& ops);

private:
    int card() const;
    void setButtons(bool on);
    void backToProfile();
};

} // namespace game
