#include "fight/StandUpRequest.hpp"

namespace game {

bool StandUpRequest::ask(const engine::Handle<engine::Object>& offer) {
    PluginCallBacksManager::pinUpOffer = offer;
    ticket_ = 0;
    if (!PluginCallBacksManager::RequestReward(&PluginCallBacksManager::PinupClicked)) return false;
    // An answer of "no ad" can come before the request returns; then nothing waits.
    ticket_ = PluginCallBacksManager::rewardTicket;
    return ticket_ != 0;
}

bool StandUpRequest::ended() {
    if (ticket_ == 0 || PluginCallBacksManager::rewardTicket == ticket_) return false;
    ticket_ = 0;
    return true;
}

} // namespace game
