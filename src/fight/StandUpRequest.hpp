#pragma once
// StandUpRequest: the rewarded ad request of a stand-up offer, watched from the offer's frames. The
// hub waits on one ticket at a time and lets go of it however the request ends (paid, closed
// without paying, no video, the ad controller's watchdog), so the offer learns of every end by
// seeing the ticket go. A paid request closes the offer before it could look.
#include "monetisation/PluginCallBacksManager.hpp"

namespace game {

class StandUpRequest {
public:
    // Names the offer as the one the stand-up is for and asks the hub for its ad; true while the
    // request waits for an answer (false when the hub was busy or said at once there is no ad).
    bool ask(const engine::Handle<engine::Object>& offer);
    bool waiting() const { return ticket_ != 0; }
    // True once, on the first look after a waiting request ended.
    bool ended();

private:
    PluginCallBacksManager::RewardTicket ticket_ = 0;
};

} // namespace game
