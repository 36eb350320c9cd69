#pragma once
// AppOpenAds::AppOpenAdLauncher: the persistent component that starts the first app-open load when
// the second ad network is up and asks for an app-open ad whenever the game comes back to the
// foreground, unless the return comes from a full-screen ad. The return that ends an app-open ad's
// own show is ignored: it shows no other ad and starts no second load.
#include "platform/engine/Component.hpp"
#include "state/GenericSingletonClass.hpp"

namespace game::AppOpenAds {

class AppOpenAdLauncher : public engine::ComponentOf<AppOpenAdLauncher, GenericSingletonClass<AppOpenAdLauncher>> {
public:
    static void declareOperations(engine::Operations<AppOpenAdLauncher>& ops);

    void LoadAd();

    void onWake() override;
    void onDestroyed() override;

private:
    void onAppStateChanged(bool foreground);
    int appStateListener_ = 0;  // the network's id of our subscription; 0: none
};

} // namespace game::AppOpenAds
