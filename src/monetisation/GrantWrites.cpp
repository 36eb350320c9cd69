/*
 * Writes integers straight to the store and remembers what they replaced, so undo can restore it.
 */
#include "monetisation/GrantWrites.hpp"

#include <algorithm>

#include "platform/engine/KeyValueStore.hpp"

namespace game {

int GrantWrites::getInt(const std::string& key, int fallback) const { return store_.getInt(key, fallback); }

void GrantWrites::setInt(const std::string& key, int value) {
    const bool seen = std::any_of(earlier_.begin(), earlier_.end(), [&](const Earlier& e) { return e.key == key; });
    // Recorded on the first write only: 50 changed to 60 and then 70 still goes back to 50.
    if (!seen) earlier_.push_back(Earlier{key, store_.has(key) ? std::optional<int>(store_.getInt(key)) : std::nullopt});
    store_.setInt(key, value);
}

void GrantWrites::undo() {
    for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it) {
        if (it->value) store_.setInt(it->key, *it->value);
        else store_.remove(it->key);
    }
    // Emptied, so a second undo changes nothing.
    earlier_.clear();
}

} // namespace game
