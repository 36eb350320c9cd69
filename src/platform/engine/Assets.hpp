#pragma once
// Assets: data assets registered by resource path, one table per kind (animation graphs, sound
// clips, sequences, animation clips). The game's set-up registers them; code loads them by the path
// it spells. A registered asset is shared, read-only, by everything that loads it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/engine/EngineSystem.hpp"

namespace engine {

class Assets : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    static Assets& current();

    // Adds or replaces the asset of that kind under the path.
    template <class T>
    std::shared_ptr<const T> add(std::string path, T asset) {
        auto p = std::make_shared<const T>(std::move(asset));
        table(typeid(T)).insert_or_assign(std::move(path), p);
        return p;
    }
    // The asset, or null and a log line naming the path.
    template <class T>
    std::shared_ptr<const T> find(std::string_view path) const {
        return std::static_pointer_cast<const T>(lookup(typeid(T), path, true));
    }
    template <class T>
    bool has(std::string_view path) const {
        return lookup(typeid(T), path, false) != nullptr;
    }

private:
    using Table = std::map<std::string, std::shared_ptr<const void>, std::less<>>;
    Table& table(std::type_index kind) { return tables_[kind]; }
    std::shared_ptr<const void> lookup(const std::type_info& kind, std::string_view path, bool logMissing) const;

    std::map<std::type_index, Table> tables_;
};

} // namespace engine
