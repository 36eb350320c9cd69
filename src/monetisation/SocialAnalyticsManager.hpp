#pragma once
// SocialAnalyticsManager: kept on the managers' object for the social network's analytics, which
// the game does not use; it does nothing.
#include "platform/engine/Component.hpp"

namespace game {

class SocialAnalyticsManager : public engine::ComponentOf<SocialAnalyticsManager> {};

} // namespace game
