/*
 * Turns whatever a callee throws into one logged line and a false result; only std::exception
 * types carry a message to log.
 */
#include "platform/engine/Guarded.hpp"

#include <exception>
#include <string>

#include "platform/engine/Log.hpp"

namespace engine {

bool guarded(std::string_view what, const std::function<void()>& callee) {
    try {
        callee();
        return true;
    } catch (const std::exception& e) {
        Log::error(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::error(std::string(what) + ": unknown error");
    }
    return false;
}

} // namespace engine
