#include "platform/engine/KeyValueStore.hpp"

#include "platform/engine/Log.hpp"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

// On-disk tag of each kind; the numbers are part of the file format, never renumber them.
enum class Kind : int { Int = 1, Float = 2, Text = 3 };

constexpr const char* kStoreFile = "store.db";
constexpr const char* kLockFile = "store.lock";
// Nobody else should write our file while we hold the lock; this only rides out a debugger or the
// sqlite3 shell peeking at it, without stalling a frame for long.
constexpr int kBusyTimeoutMs = 250;

// Thrown while opening when the file's content is not a usable store; open() moves it aside.
struct CorruptFile {
    std::string reason;
};

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }

private:
    int fd_;
};

bool isCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// What a player can act on when the disk refuses us, rather than SQLite's "disk I/O error". The
// OS error only counts for a failure that came from the disk: it may be left over otherwise.
std::string plainCause(int rc, int osError) {
    const int primary = rc & 0xff;
    if (primary != SQLITE_IOERR && primary != SQLITE_FULL && primary != SQLITE_CANTOPEN && primary != SQLITE_READONLY)
        return {};
    switch (osError) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EFBIG: return "the file has reached the largest size this system allows";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    case EIO: return "the disk failed to read or write";
    default: break;
    }
    if (primary == SQLITE_FULL) return "the disk is full";
    if (primary == SQLITE_READONLY) return "the file or its folder is read-only";
    return {};
}

// SQLite keeps the OS error only for some failures (not for a refused write, which it reports as a
// plain I/O error); errno right after the failing call still holds it. Callers clear errno before
// the calls whose failure they explain.
int lastOsError(sqlite3* db) {
    const int recorded = db ? sqlite3_system_errno(db) : 0;
    return recorded ? recorded : errno;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) about "'" + string + "'" in Release.
std::string inQuotes(const fs::path& path) {
    std::string text = "'";
    text += path.string();
    text += '\'';
    return text;
}

// SQLite's integrity report spans lines; a log line must not.
std::string oneLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    for (std::size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "; ");
    return text;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The lock lives on its own file so it never interferes with SQLite's locks on the database.
// flock belongs to the open file description: a second open in this process conflicts too, and
// the OS drops it when a process dies, however it dies. O_CLOEXEC keeps a game started by the
// script runner from inheriting it. The file is never deleted: unlinking a lock file races with
// the next opener.
UniqueFd acquireLock(const fs::path& dataDir) {
    const fs::path lockPath = dataDir / kLockFile;
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw StoreOpenError("KeyValueStore.open: cannot open the lock file " + inQuotes(lockPath) + " (" +
                             std::strerror(errno) + ")");
    UniqueFd lock(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK)
            throw StoreLockedError("KeyValueStore.open: the store in " + inQuotes(dataDir) +
                                   " is in use by another running copy of the game (lock " + inQuotes(lockPath) +
                                   ")");
        throw StoreOpenError("KeyValueStore.open: cannot lock " + inQuotes(lockPath) + " (" + std::strerror(err) + ")");
    }
    return lock;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool anyExists(const std::string& base) {
    return fs::exists(base) || fs::exists(base + "-wal") || fs::exists(base + "-shm");
}

// Moves the database and its -wal/-shm companions to store.db.corrupt-<stamp>[-N], never over an
// earlier one; returns the new name of the database file.
fs::path moveAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + timestamp();
    std::string target = base;
    for (int n = 2; anyExists(target); ++n) target = base + "-" + std::to_string(n);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = file.string() + suffix;
        if (!fs::exists(from)) continue;
        std::error_code error;
        fs::rename(from, target + suffix, error);
        if (error)
            throw StoreOpenError("KeyValueStore.open: " + inQuotes(file) + " is unreadable and cannot be moved aside to " +
                                 inQuotes(target + suffix) + " (" + error.message() + ")");
    }
    return target;
}

} // namespace

// One open database file with its prepared statements and the lock that makes it ours.
struct KeyValueStore::Connection {
    // The stored kind tag is the variant's index plus one.
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Int) - 1, Value>, std::int32_t>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Float) - 1, Value>, float>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Text) - 1, Value>, std::string>);
    static int kindOf(const Value& value) { return static_cast<int>(value.index()) + 1; }

    // Members are destroyed bottom-up: statements, then the database, and only then the lock, so the
    // next opener cannot get in while our connection still checkpoints its WAL.
    fs::path file;
    UniqueFd lock;
    std::unique_ptr<sqlite3, DatabaseCloser> db;
    Statement upsert, erase, eraseAll, begin, commit, rollback;

    Connection(fs::path path, UniqueFd heldLock) : file(std::move(path)), lock(std::move(heldLock)) {}

    // Turns a failed SQLite call while opening into the right exception for open() to handle.
    [[noreturn]] void failOpen(int rc, const std::string& step) const {
        const std::string message = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
        if (isCorruption(rc)) throw CorruptFile{message};
        const std::string cause = plainCause(rc, lastOsError(db.get()));
        if (!cause.empty())
            throw StoreOpenError("KeyValueStore.open: cannot open the store " + inQuotes(file) + ": " + cause + " (" +
                                 message + ")");
        throw StoreOpenError("KeyValueStore.open: " + inQuotes(file) + ": " + step + " failed (" + message + ")");
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        const int rc = sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr);
        if (rc != SQLITE_OK) failOpen(rc, std::string("prepare '") + sql + "'");
        return Statement(statement);
    }

    // Runs a statement that returns at most one row of interest and hands back its first column.
    std::string queryText(const char* sql) {
        Statement statement = prepare(sql);
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_ROW) return columnText(statement.get(), 0);
        if (rc != SQLITE_DONE) failOpen(rc, sql);
        return {};
    }

    void execute(const char* sql) {
        Statement statement = prepare(sql);
        int rc;
        while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {}
        if (rc != SQLITE_DONE) failOpen(rc, sql);
    }

    // Opens and checks the file, reading every entry. Nothing is written until the file has
    // passed the checks, so a damaged file is moved aside exactly as we found it.
    void open(Values& values) {
        // Our own files get their first page as soon as they are made; zero bytes is a file that
        // was cut short or made by someone else, not a store.
        std::error_code sizeError;
        if (fs::exists(file) && fs::file_size(file, sizeError) == 0 && !sizeError)
            throw CorruptFile{"the file is empty (zero bytes)"};
        errno = 0;
        sqlite3* opened = nullptr;
        const int rc = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db.reset(opened); // even a failed open hands back a handle to close
        if (rc != SQLITE_OK) failOpen(rc, "open");
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        // Until the file has passed every check, closing must not checkpoint: a checkpoint would
        // fold the WAL into the database and delete it, and both belong to the inspection copy.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        const std::string integrity = queryText("PRAGMA integrity_check(1)");
        if (integrity != "ok") throw CorruptFile{"integrity check failed: " + integrity};
        checkShape();
        checkOwner();

        // WAL keeps a half-written commit out of the database file, so a kill can only lose the
        // transaction in flight. synchronous=FULL syncs the WAL on every commit: flushes are rare
        // (pause, quit, save) so the fsync costs nothing a player notices, and a flushed save
        // then survives a power cut as well as a kill, which NORMAL does not promise.
        const std::string mode = queryText("PRAGMA journal_mode=WAL");
        if (mode != "wal")
            Log::warning("KeyValueStore.open: " + inQuotes(file) + " cannot use WAL journaling (got '" + mode +
                         "'); commits stay atomic with the rollback journal");
        execute("PRAGMA synchronous=FULL");
        // No type on 'value': the column keeps whatever storage class we bind (INTEGER, REAL or
        // TEXT), so nothing is converted behind our back.
        execute("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");

        load(values);
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        upsert = prepare("INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)");
        erase = prepare("DELETE FROM entries WHERE key = ?1");
        eraseAll = prepare("DELETE FROM entries");
        begin = prepare("BEGIN IMMEDIATE");
        commit = prepare("COMMIT");
        rollback = prepare("ROLLBACK");
    }

    // An 'entries' table we did not write (other columns, other key) is not ours to guess at.
    void checkShape() {
        Statement columns = prepare("PRAGMA table_info(entries)");
        std::vector<std::string> names;
        bool keyIsPrimary = false;
        int rc;
        while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
            names.push_back(columnText(columns.get(), 1));
            if (names.back() == "key") keyIsPrimary = sqlite3_column_int(columns.get(), 5) == 1;
        }
        if (rc != SQLITE_DONE) failOpen(rc, "PRAGMA table_info(entries)");
        if (names.empty()) return; // a new file: the table is created next
        if (names != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary)
            throw CorruptFile{"table 'entries' has an unexpected shape"};
    }

    // A database with tables but none of ours belongs to another program: adopting it would
    // write our table into someone else's file.
    void checkOwner() {
        if (!queryText("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'entries'").empty()) return;
        const std::string others = queryText("SELECT group_concat(name, ', ') FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'");
        if (!others.empty()) throw CorruptFile{"it is another program's database (" + others + "), without the store's table"};
    }

    void load(Values& values) {
        Statement rows = prepare("SELECT key, kind, value FROM entries");
        int rc;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            std::string key = columnText(rows.get(), 0);
            if (auto value = readValue(rows.get()))
                values.insert_or_assign(std::move(key), std::move(*value));
            else
                // One odd row is no reason to drop the player's whole save; removeAll clears it.
                Log::warning("KeyValueStore.open: skipped entry '" + key + "' in " + inQuotes(file) +
                             ": its kind and value do not match");
        }
        if (rc != SQLITE_DONE) failOpen(rc, "SELECT key, kind, value FROM entries");
    }

    static std::optional<Value> readValue(sqlite3_stmt* row) {
        const int type = sqlite3_column_type(row, 2);
        switch (static_cast<Kind>(sqlite3_column_int(row, 1))) {
        case Kind::Int: {
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (type != SQLITE_INTEGER || number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return Value(static_cast<std::int32_t>(number));
        }
        case Kind::Float:
            // SQLite cannot hold a NaN and stores NULL instead; that is how we wrote it.
            if (type == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            return Value(static_cast<float>(sqlite3_column_double(row, 2)));
        case Kind::Text:
            if (type != SQLITE_TEXT) return std::nullopt;
            return Value(columnText(row, 2));
        }
        return std::nullopt;
    }

    // Steps a prepared statement once and leaves it ready for reuse; returns the step's result code.
    static int run(sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc;
    }

    static void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
        // SQLITE_STATIC is safe: the string outlives the single step that reads it.
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    static void bindValue(sqlite3_stmt* statement, int index, const Value& value) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(statement, index, *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            if (std::isnan(*real))
                sqlite3_bind_null(statement, index);
            else
                sqlite3_bind_double(statement, index, static_cast<double>(*real));
        } else {
            bindText(statement, index, std::get<std::string>(value));
        }
    }

    // Applies every pending change in one transaction. Returns the failed step and SQLite's
    // reason, or nothing on success; on failure the transaction is rolled back untouched.
    std::optional<std::string> commitPending(const std::map<std::string, std::optional<Value>>& pending,
                                             bool removeAllFirst) {
        auto failed = [this](const char* step) {
            std::string why = std::string(step) + ": " + sqlite3_errmsg(db.get());
            const std::string cause = plainCause(sqlite3_extended_errcode(db.get()), lastOsError(db.get()));
            if (!cause.empty()) why = cause + "; " + why;
            if (!sqlite3_get_autocommit(db.get())) run(rollback.get());
            return why;
        };
        errno = 0;
        if (run(begin.get()) != SQLITE_DONE) return failed("begin");
        if (removeAllFirst && run(eraseAll.get()) != SQLITE_DONE) return failed("remove all");
        for (const auto& [key, value] : pending) {
            if (value) {
                bindText(upsert.get(), 1, key);
                sqlite3_bind_int(upsert.get(), 2, kindOf(*value));
                bindValue(upsert.get(), 3, *value);
                if (run(upsert.get()) != SQLITE_DONE) return failed("write");
            } else {
                bindText(erase.get(), 1, key);
                if (run(erase.get()) != SQLITE_DONE) return failed("remove");
            }
        }
        if (run(commit.get()) != SQLITE_DONE) return failed("commit");
        return std::nullopt;
    }
};

std::unique_ptr<KeyValueStore> KeyValueStore::open(const fs::path& dataDir) {
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error || !fs::is_directory(dataDir))
        throw StoreOpenError("KeyValueStore.open: cannot create the data directory " + inQuotes(dataDir) + " (" +
                             (error ? error.message() : std::string("not a directory")) + ")");

    UniqueFd lock = acquireLock(dataDir);
    const fs::path file = dataDir / kStoreFile;
    auto connection = std::make_unique<Connection>(file, std::move(lock));
    Values values;
    try {
        connection->open(values);
    } catch (const CorruptFile& corrupt) {
        // Progress cannot be rebuilt from garbage; keep the file for inspection and start clean.
        lock = std::move(connection->lock);
        connection.reset();
        const fs::path moved = moveAside(file);
        Log::error("KeyValueStore.open: the store file " + inQuotes(file) + " is not a usable store (" + oneLine(corrupt.reason) +
                   "); moved it to " + inQuotes(moved) + " and started a fresh, empty store");
        connection = std::make_unique<Connection>(file, std::move(lock));
        values.clear();
        try {
            connection->open(values);
        } catch (const CorruptFile& again) {
            throw StoreOpenError("KeyValueStore.open: a fresh store at " + inQuotes(file) + " is unreadable too (" +
                                 again.reason + ")");
        }
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(connection), std::move(values)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::openInMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(nullptr, {}));
}

KeyValueStore::KeyValueStore(std::unique_ptr<Connection> connection, Values values)
    : connection_(std::move(connection)), values_(std::move(values)) {}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::put(const std::string& key, Value value) {
    pending_.insert_or_assign(key, value);
    values_.insert_or_assign(key, std::move(value));
}

void KeyValueStore::setInt(const std::string& key, std::int32_t value) { put(key, value); }
void KeyValueStore::setFloat(const std::string& key, float value) { put(key, value); }
void KeyValueStore::setString(const std::string& key, const std::string& value) { put(key, value); }

template <class T> const T* KeyValueStore::find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t KeyValueStore::getInt(const std::string& key, std::int32_t fallback) const {
    const auto* value = find<std::int32_t>(key);
    return value ? *value : fallback;
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    const auto* value = find<float>(key);
    return value ? *value : fallback;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : fallback;
}

bool KeyValueStore::has(const std::string& key) const { return values_.contains(key); }

void KeyValueStore::remove(const std::string& key) {
    // Absent in memory means absent in the file once pending changes land: nothing to delete.
    if (values_.erase(key) > 0) pending_.insert_or_assign(key, std::nullopt);
}

void KeyValueStore::removeAll() {
    // Always wipes the table, so rows skipped as unreadable at open go too.
    values_.clear();
    pending_.clear();
    removeAllPending_ = true;
}

bool KeyValueStore::flush() {
    if (pending_.empty() && !removeAllPending_) {
        flushError_.clear();
        return true;
    }
    if (connection_) {
        if (const auto failure = connection_->commitPending(pending_, removeAllPending_)) {
            flushError_ = "could not commit " + std::to_string(pendingWrites()) + " pending change(s) to " +
                          inQuotes(connection_->file) + " (" + *failure + "); they stay pending for the next flush";
            Log::error("KeyValueStore.flush: " + flushError_);
            return false;
        }
    }
    pending_.clear();
    removeAllPending_ = false;
    flushError_.clear();
    return true;
}

std::size_t KeyValueStore::pendingWrites() const { return pending_.size() + (removeAllPending_ ? 1 : 0); }

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> result;
    result.reserve(values_.size());
    for (const auto& entry : values_) result.push_back(entry.first);
    return result;
}

} // namespace engine
