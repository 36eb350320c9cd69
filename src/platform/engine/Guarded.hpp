#pragma once
// Every dispatch point of the engine runs its callees through guarded(), so one failing callee is
// logged and the loop goes on with the next.
#include <functional>
#include <string_view>

namespace engine {

// Runs a callee and logs what it throws as "<what>: <message>" instead of unwinding the loop.
// Returns false when it threw.
bool guarded(std::string_view what, const std::function<void()>& callee);

} // namespace engine
