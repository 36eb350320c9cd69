#pragma once
// TestingAds: a panel for trying every ad kind by hand, one button per kind, a button that says
// whether a rewarded ad is ready, and a text field that shows the latest line of the log. Nothing
// in the game opens it. Its rewarded buttons ask for an ad with no reward behind it: whatever the
// ad pays grants nothing.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Log.hpp"

namespace engine {
class Text;
}

namespace game {

class TestingAds : public engine::ComponentOf<TestingAds> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/TestingAds";
    static constexpr const char* kSeparator = "\n======================================\n";

    engine::Handle<engine::Text> debugText;

    static void declareOperations(engine::Operations<TestingAds>& ops);
    void remapHandles(engine::HandleRemap& remap) override;

    void showBannerad();
    void hideBannerad();
    void showMrecBannerad();
    void hideMrecBannerad();
    void showAdNetworkBannerad();
    void hideAdNetworkBannerad();
    void showMrecAdNetworkBannerad();
    void hideMrecAdNetworkBannerad();
    void showIntersititial();
    void showRewarded();
    void showIntersititialAdNetwork();
    void showRewardedAdNetwork();
    void showStaticAdNetwork();
    void showRewardedIntersititialAdNetwork();
    void CheckAndShowRewardedAd();
    void ShowLogsOnText(const std::string& logString, const std::string& stackTrace, engine::LogLevel type);

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    void stopListening();
    int logListener_ = 0;  // the log's id of our subscription; 0: none
};

} // namespace game
