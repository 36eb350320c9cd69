/*
 * Logs a fixed debug line when its operation is called, ignoring the text it receives.
 */
#include "state/EventTest.hpp"

#include "platform/engine/Log.hpp"

namespace game {

void EventTest::DebugTest(const std::string&) { engine::Log::debug("Event Triggered!"); }

void EventTest::declareOperations(engine::Operations<EventTest>& ops) { ops.add("DebugTest", &EventTest::DebugTest); }

} // namespace game
