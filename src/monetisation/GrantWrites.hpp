#pragma once
// GrantWrites: the stored changes of one purchase grant. Each goes into the store at once, where
// every read sees it, and is left for the purchaser's one flush; the earlier value of each key is
// kept, so a grant that fails half-way is undone and leaves nothing behind that a later flush
// could save without the grant's transaction.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace game {

class GrantWrites {
public:
    explicit GrantWrites(engine::KeyValueStore& store) : store_(store) {}

    int getInt(const std::string& key, int fallback) const;
    void setInt(const std::string& key, int value);
    // Puts every key written back as it was, the absent ones absent.
    void undo();
    std::size_t keysWritten() const { return earlier_.size(); }

private:
    struct Earlier {
        std::string key;
        std::optional<int> value;  // none: the key was absent
    };

    engine::KeyValueStore& store_;
    std::vector<Earlier> earlier_;  // one per key, as it was before the first write
};

} // namespace game
