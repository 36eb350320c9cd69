#pragma once
// InGameEffectsMenuManager: the full-screen overlays over the fight: a flash of blood when either
// fighter is hurt, which fades in to half opacity and goes again, and the low-power overlay of
// the player's side. The fighters' animation events and the layout call it; one per scene.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class InGameEffectsMenuManager : public engine::ComponentOf<InGameEffectsMenuManager> {
public:
    static constexpr float kShowDelay = 0.2f;
    static constexpr float kFlashAlpha = 0.5f;
    static constexpr float kFlashSeconds = 0.7f;

    static inline engine::Handle<InGameEffectsMenuManager> mInstance{};
    static engine::Handle<InGameEffectsMenuManager> instance() { return mInstance; }

    engine::Handle<engine::Object> ownPlayerBlood;
    engine::Handle<engine::Object> opponentPlayerBlood;
    engine::Handle<engine::Object> ownPlayerLowPowerBlood;

    void onWake() override;

    void displayOwnPlayerBoold();
    void showOwnPlayerBoold();
    void hideOwnPlayerBoold();
    void displayOpponentPlayerBoold();
    void showOpponentPlayerBoold();
    void hideOpponentPlayerBoold();
    void displayOwnLowPowerSprite();
    void hideOwnLowPowerSprite();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<InGameEffectsMenuManager>& ops);

private:
    void flash(const engine::Handle<engine::Object>& overlay, const char* hideOperation);
    static void hide(const engine::Handle<engine::Object>& overlay);
};

} // namespace game
