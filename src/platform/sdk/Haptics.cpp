#include "platform/sdk/Haptics.hpp"

#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

void Haptics::pulse() {
    // The plug-in starts itself on first use; a pulse before initialise still buzzes.
    if (!initialised_) {
        engine::Log::debug("haptics: pulse before initialise; starting now");
        initialised_ = true;
    }
    pulses_.push_back(context_.now());
}

} // namespace sdk
