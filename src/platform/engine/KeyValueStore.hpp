#pragma once
// The player's saved values: int, float and text under exact keys. Every value lives in memory
// from the moment the store opens; SQLite in one file under the data directory only sees the
// changes when the engine flushes (on pause, on quit, on an explicit save).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Another running copy of the game holds the store. We leave its file alone; the game says so and exits.
class StoreLockedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The store cannot be opened at all (folder not creatable, a full or read-only disk). A damaged
// or foreign file is not this: that one is moved aside and the game starts fresh.
class StoreOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Main thread only. Keys are exact bytes: case, blanks, trailing blanks and punctuation all count.
class KeyValueStore {
public:
    // Opens dataDir/store.db (creating the folder and the file when missing) and holds
    // dataDir/store.lock for the store's lifetime. Throws StoreLockedError when another process
    // (or another open store in this one) holds the lock, StoreOpenError when nothing can be opened.
    static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& dataDir);
    // No file behind it: for tests of classes that only need somewhere to put values.
    static std::unique_ptr<KeyValueStore> openInMemory();

    // Does NOT flush. The engine decides when progress is saved (pause and quit); a store torn
    // down by a crash or a test must lose exactly what was never flushed.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A write replaces whatever the key held, of any kind, and is visible at once.
    void setInt(const std::string& key, std::int32_t value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // The fallback comes back when the key is absent or holds another kind.
    std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    bool has(const std::string& key) const;
    void remove(const std::string& key);
    void removeAll();

    // Commits every pending change in one transaction; true once they are on disk (or nothing
    // was pending). On failure it logs one error line, keeps the changes pending for the next
    // flush and returns false; it never throws.
    bool flush();
    // Why the last flush failed, in one line; empty after one that succeeded.
    const std::string& lastFlushError() const { return flushError_; }
    // Changes a flush would commit: repeated writes to one key count once, removeAll counts once.
    std::size_t pendingWrites() const;

    // Every key, sorted; for debugging and tests.
    std::vector<std::string> keys() const;

private:
    struct Connection;
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value>;

    KeyValueStore(std::unique_ptr<Connection> connection, Values values);
    void put(const std::string& key, Value value);
    template <class T> const T* find(const std::string& key) const;

    std::unique_ptr<Connection> connection_;             // null for the in-memory store
    Values values_;                                      // what every read sees
    std::map<std::string, std::optional<Value>> pending_; // per key: the new value, or nullopt to delete
    bool removeAllPending_ = false;                      // wipe the table before applying pending_
    std::string flushError_;                             // the last failed flush's reason
};

} // namespace engine
