/*
 * Keeps one table per asset type, so the same path can name assets of different kinds.
 */
#include "platform/engine/Assets.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

namespace engine {

Assets& Assets::current() { return Engine::current().system<Assets>(); }

// The kind must be the exact type used in add(), because find() casts the untyped pointer back on
// that basis.
std::shared_ptr<const void> Assets::lookup(const std::type_info& kind, std::string_view path, bool logMissing) const {
    if (auto t = tables_.find(std::type_index(kind)); t != tables_.end())
        if (auto it = t->second.find(path); it != t->second.end()) return it->second;
    if (logMissing) Log::error("resource not found: '" + std::string(path) + "' (" + plainTypeName(kind) + ")");
    return nullptr;
}

} // namespace engine
