#pragma once
// TrackingPromptStub: where the tracking prompt goes on phones that ask for one. This platform
// asks nothing, so every step does nothing; the first scene may carry it unchanged.
#include <string>

#include "platform/engine/Component.hpp"

namespace game {

class TrackingPromptStub : public engine::ComponentOf<TrackingPromptStub> {
public:
    void appTracking(const std::string&) {}

    static void declareOperations(engine::Operations<TrackingPromptStub>& ops) {
        ops.add("appTracking", &TrackingPromptStub::appTracking);
    }
};

} // namespace game
