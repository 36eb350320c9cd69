#pragma once
// EventTest: a target for wiring animation and button events while building a scene.
#include <string>

#include "platform/engine/Component.hpp"

namespace game {

class EventTest : public engine::ComponentOf<EventTest> {
public:
    void DebugTest(const std::string& unused);

    static void declareOperations(engine::Operations<EventTest>& ops);
};

} // namespace game
