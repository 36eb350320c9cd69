#pragma once
// FindAdsPluginFolder: a marker the ad tools look for; it has no fields and does nothing.
#include "platform/engine/Component.hpp"

namespace game {

class FindAdsPluginFolder : public engine::ComponentOf<FindAdsPluginFolder> {};

} // namespace game
