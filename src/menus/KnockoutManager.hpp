#pragma once
// KnockoutManager: the dialog between knockout fights. After a lost fight it offers no next fight;
// after a won one it offers the next fight, or only the way out after mission 4.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class KnockoutManager : public engine::ComponentOf<KnockoutManager> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/KnockoutDialog";
    static constexpr int kLastMissionBeforeQuit = 4;

    engine::Handle<engine::Object> resumeBtn;  // nothing reads it
    engine::Handle<engine::Object> quitBtn;
    engine::Handle<engine::Object> nextLevelBtn;

    void onFirstFrame() override;

    void playNextLevelBtnClicked();
    void quitBtnClicked();
    void restartBtnClicked() {}

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<KnockoutManager>& ops);

private:
    void close();
};

} // namespace game
