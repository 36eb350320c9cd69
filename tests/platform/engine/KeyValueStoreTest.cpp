/*
 * Exercises a key-value store kept in an SQLite file: what reads back under which kind, what
 * survives a flush, a drop without flush, a kill or a full disk, who may open the folder, and what
 * happens to damaged files. Most tests write through one store, close it and open the same folder
 * again, because only a reopen shows what reached the file. The close matters, as a folder that is
 * still held refuses a second open. The last tests check how the data folder itself is chosen from
 * a flag and the environment.
 */
#include "platform/engine/DataDir.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <variant>

namespace {
namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    // The process id and the random number keep runs that go on side by side apart, and the
    // counter separates folders made within one process.
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() /
                ("dojo-store-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                 std::to_string(std::random_device{}()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The overload with an error code does not report a failed removal by throwing, which
        // would end the process from inside a destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string readFile(const fs::path& file) {
    // Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement and the caller may open it at once.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Database files that were moved aside, without their -wal/-shm companions.
std::vector<fs::path> movedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("store.db.corrupt-") && !companion) found.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

std::size_t countAtLevel(const LogCapture& log, LogLevel level) {
    // Each captured line is a pair of level and text, and only the level counts here.
    return static_cast<std::size_t>(
        std::count_if(log.lines().begin(), log.lines().end(), [level](const auto& line) { return line.first == level; }));
}

// Runs SQL on the store file behind the store's back, the way a damaged or foreign file would look.
void rawSql(const fs::path& file, const std::string& sql) {
    // A failed ASSERT leaves only this helper, so the calling test runs on with the failure
    // recorded.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message is copied before SQLite frees it, because the check that prints it comes last,
    // after the connection is closed. That order also means a failing statement leaves no
    // connection open on the file.
    const std::string why = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    fs::path dataDir() const { return temp.path() / "data"; } // not there yet: open creates it
    fs::path storeFile() const { return dataDir() / "store.db"; }
    std::unique_ptr<KeyValueStore> open() const { return KeyValueStore::open(dataDir()); }

    // Outlives every store a test body holds in a local, so the folder is removed only after those
    // stores have closed.
    TempDir temp;
};

// ---- values and kinds -------------------------------------------------------------------------

using Stored = std::variant<std::int32_t, float, std::string>;

// The alternative the variant holds decides which setter is used and which getter must find the
// value.
struct KindCase {
    std::string key;
    Stored value;
};

// Keys and texts with a nul inside are built with an explicit length, 10 and 14 bytes, since a
// plain literal would end at the nul. The floats include values that a detour through text or a
// loose comparison could change, such as 0.1f, negative zero and the smallest denormal. NaN is a
// hard case of its own, because SQLite turns a NaN bound as a double into NULL.
const std::vector<KindCase>& kindCases() {
    static const std::vector<KindCase> cases = {
        {"coins", 250},
        {"Coins", -7}, // keys are case-sensitive: a different entry from "coins"
        {"zero", 0},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"player name", std::string("Daniel-san")},
        {"trailing blank ", std::string("differs from no blank")},
        {"trailing blank", std::string("differs from one blank")},
        {" leading blank", 1},
        {"punct.:;,!?'\"%_*[]{}()/\\|<>=+-#@&^~`", 3},
        {"Robert'); DROP TABLE entries;--", std::string("'); DELETE FROM entries;--")},
        {"", std::string("the empty key is a key too")},
        {"tab\tand\nnewline", 2.5f},
        {std::string("nul\0inside", 10), std::string("value\0with nul", 14)},
        {"unicode \xc3\xa9\xe2\x80\x94\xf0\x9f\xa5\x8b", std::string("\xe7\xa9\xba\xe6\x89\x8b")},
        {"empty text", std::string()},
        {"long text", std::string(100000, 'k')},
        {"volume", 0.75f},
        {"awkward float", 0.1f},
        {"negative zero", -0.0f},
        {"float max", std::numeric_limits<float>::max()},
        {"float lowest", std::numeric_limits<float>::lowest()},
        {"float tiny", std::numeric_limits<float>::denorm_min()},
        {"float inf", std::numeric_limits<float>::infinity()},
        {"float -inf", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
    };
    return cases;
}

// Shows a nul as a backslash and a zero, and the quotes make leading and trailing blanks visible
// in a failure message.
std::string printable(const std::string& key) {
    std::string out;
    for (const char c : key) out += (c == '\0') ? std::string("\\0") : std::string(1, c);
    return "'" + out + "'";
}

// A variant holds one alternative at a time, so exactly one of these setters runs.
void write(KeyValueStore& store, const KindCase& c) {
    if (const auto* i = std::get_if<std::int32_t>(&c.value)) store.setInt(c.key, *i);
    if (const auto* f = std::get_if<float>(&c.value)) store.setFloat(c.key, *f);
    if (const auto* s = std::get_if<std::string>(&c.value)) store.setString(c.key, *s);
}

// Compares bits, because 0.0f == -0.0f would hide a lost sign. NaN is tested apart, as any NaN
// will do whatever its bits.
void expectSameFloat(float actual, float expected) {
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else
        EXPECT_EQ(std::bit_cast<std::uint32_t>(actual), std::bit_cast<std::uint32_t>(expected)) << actual << " vs " << expected;
}

// The value reads back under its own kind, and both other kinds give their fallback.
void expectHolds(const KeyValueStore& store, const KindCase& c) {
    SCOPED_TRACE("key " + printable(c.key));
    EXPECT_TRUE(store.has(c.key));
    if (const auto* i = std::get_if<std::int32_t>(&c.value)) {
        EXPECT_EQ(store.getInt(c.key, 12345), *i);
        EXPECT_EQ(store.getFloat(c.key, -3.5f), -3.5f);
        EXPECT_EQ(store.getString(c.key, "fallback"), "fallback");
    }
    if (const auto* f = std::get_if<float>(&c.value)) {
        expectSameFloat(store.getFloat(c.key, -3.5f), *f);
        EXPECT_EQ(store.getInt(c.key, 12345), 12345);
        EXPECT_EQ(store.getString(c.key, "fallback"), "fallback");
    }
    if (const auto* s = std::get_if<std::string>(&c.value)) {
        EXPECT_EQ(store.getString(c.key, "fallback"), *s);
        EXPECT_EQ(store.getInt(c.key, 12345), 12345);
        EXPECT_EQ(store.getFloat(c.key, -3.5f), -3.5f);
    }
}

TEST_F(KeyValueStoreTest, EveryKindRoundTripsUnderExactKeysBeforeAndAfterReopen) {
    // A sorted set, so it also states the order in which keys() must list them after the reopen.
    std::set<std::string> expectedKeys;
    {
        auto store = open();
        for (const auto& c : kindCases()) {
            write(*store, c);
            expectedKeys.insert(c.key);
        }
        // Runs only after all writes are done, so a key that overwrote a near twin, such as
        // "coins" and "Coins", would show up here.
        for (const auto& c : kindCases()) expectHolds(*store, c);
        store->flush();
    }
    LogCapture log;
    auto reopened = open();
    for (const auto& c : kindCases()) expectHolds(*reopened, c);
    EXPECT_EQ(reopened->keys(), std::vector<std::string>(expectedKeys.begin(), expectedKeys.end()));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().second;
}

TEST_F(KeyValueStoreTest, AbsentKeysGiveTheFallback) {
    auto store = open();
    store->setInt("present", 1);
    // Each differs from the stored key only by case or a blank, apart from the plainly absent one.
    for (const std::string key : {"absent", "Present", "present ", " present"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store->has(key));
        EXPECT_EQ(store->getInt(key, -9), -9);
        EXPECT_EQ(store->getFloat(key, 4.25f), 4.25f);
        EXPECT_EQ(store->getString(key, "none"), "none");
    }
    EXPECT_EQ(store->getInt("absent"), 0);
    EXPECT_EQ(store->getFloat("absent"), 0.f);
    EXPECT_EQ(store->getString("absent"), "");
}

TEST_F(KeyValueStoreTest, WritingAnotherKindReplacesTheValue) {
    {
        auto store = open();
        store->setInt("slot", 5);
        store->setString("slot", "five");
        // The key exists but now holds text, so asking for an int gives the fallback and not the
        // old 5.
        EXPECT_EQ(store->getInt("slot", -1), -1);
        EXPECT_EQ(store->getString("slot"), "five");
        store->setFloat("slot", 2.5f);
        EXPECT_EQ(store->getString("slot", "gone"), "gone");
        EXPECT_EQ(store->pendingWrites(), 1u); // one key, however often it changed
        store->flush();
    }
    auto reopened = open();
    EXPECT_EQ(reopened->getFloat("slot"), 2.5f);
    EXPECT_EQ(reopened->getInt("slot", -1), -1);
    EXPECT_EQ(reopened->getString("slot", "gone"), "gone");
    EXPECT_EQ(reopened->keys(), std::vector<std::string>{"slot"});
}

// ---- flushing and losing ----------------------------------------------------------------------

TEST_F(KeyValueStoreTest, OnlyFlushedChangesSurviveAStoreDroppedWithoutFlush) {
    {
        auto store = open();
        store->setInt("level", 1);
        store->setString("name", "Ken");
        EXPECT_EQ(store->getInt("level"), 1); // visible before any flush
        EXPECT_EQ(store->pendingWrites(), 2u);
        store->flush();
        EXPECT_EQ(store->pendingWrites(), 0u);

        // One overwrite, one new key and one removal after the flush. The next open must show all
        // three undone.
        store->setInt("level", 10);
        store->setInt("unsaved", 2);
        store->remove("name");
        EXPECT_EQ(store->getInt("level"), 10);
        EXPECT_FALSE(store->has("name"));
    } // destroyed without flush, as a crash would
    {
        auto store = open();
        EXPECT_EQ(store->getInt("level"), 1);
        EXPECT_EQ(store->getString("name"), "Ken");
        EXPECT_FALSE(store->has("unsaved"));
        store->removeAll();
        EXPECT_TRUE(store->keys().empty());
    } // the removeAll is lost too
    auto store = open();
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"level", "name"}));
}

TEST_F(KeyValueStoreTest, RemoveAndRemoveAllPersistAfterFlush) {
    {
        auto store = open();
        store->setInt("a", 1);
        store->setInt("b", 2);
        store->setInt("c", 3);
        store->flush();
        store->remove("b");
        store->remove("never written");
        // Removing a key that was never written is no change, so only "b" counts.
        EXPECT_EQ(store->pendingWrites(), 1u);
        store->flush();
    }
    {
        auto store = open();
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"a", "c"}));
        store->removeAll();
        store->setString("after wipe", "kept"); // a write after removeAll in the same flush survives it
        store->setInt("a", 7);
        // "a" is in the file from the first flush, wiped, written again and removed. The flush
        // must not let any of these steps bring the old row back.
        store->remove("a");
        EXPECT_EQ(store->keys(), std::vector<std::string>{"after wipe"});
        store->flush();
    }
    auto store = open();
    EXPECT_EQ(store->keys(), std::vector<std::string>{"after wipe"});
    EXPECT_EQ(store->getString("after wipe"), "kept");
}

TEST_F(KeyValueStoreTest, FlushThatFailsKeepsTheChangesForTheNextFlush) {
    auto store = open();
    store->setInt("a", 1);
    store->flush();

    // Another connection holding the write lock makes our commit fail the way a busy disk would.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write and
    // leave the store's flush free to succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->setInt("b", 2);
    store->remove("a");
    {
        LogCapture log;
        EXPECT_FALSE(store->flush());
        ASSERT_EQ(countAtLevel(log, LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains("KeyValueStore.flush"));
        EXPECT_TRUE(log.contains(storeFile().string()));
        // The logged line carries the same reason the store hands out, so the two can't drift
        // apart.
        EXPECT_TRUE(log.contains(store->lastFlushError()));
    }
    // The failed flush still counts both changes, the write of "b" and the removal of "a", and
    // reads go on answering from them.
    EXPECT_EQ(store->pendingWrites(), 2u);
    EXPECT_EQ(store->getInt("b"), 2);
    EXPECT_FALSE(store->has("a"));

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    {
        LogCapture log;
        EXPECT_TRUE(store->flush());
        EXPECT_TRUE(log.lines().empty());
        // A flush that succeeds clears the reason left by the failed one.
        EXPECT_EQ(store->lastFlushError(), "");
    }
    EXPECT_EQ(store->pendingWrites(), 0u);
    // The store has to let go of the folder first, or the open below would be refused as locked.
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->keys(), std::vector<std::string>{"b"});
}

// Runs `body` in a child held to a file size limit (writes past it fail for real, even as root,
// where file modes would not) and hands back what it wrote to the pipe.
std::string underFileSizeLimit(rlim_t bytes, const std::function<std::string()>& body) {
    // The limit applies to a whole process, and lowering the hard limit can't be undone without
    // privileges, so it is set in a child and the test process stays unlimited.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // By default this signal kills the process that writes past the limit. Ignored, it lets
        // the write return an error that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        std::string said = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? body() : "no limit";
        // A pipe is not a regular file, so the limit does not stop this write. The child then
        // leaves through _exit, which skips the destructors and exit handlers it inherited, among
        // them the removal of the test's folder.
        const ssize_t written = ::write(pipeFds[1], said.data(), said.size());
        ::_exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[512];
    // The read returns 0 only when every write end is closed, which is why the parent closed its
    // own copy first. Otherwise this loop would wait forever.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

TEST_F(KeyValueStoreTest, AFullDiskAtStartAndAtAFlushIsSaidInPlainWords) {
    {
        // Written without a limit and closed again, so that the child can open the folder and
        // there is an old value to lose.
        auto store = open();
        store->setInt("kept", 1);
        ASSERT_TRUE(store->flush());
    }
    // 64 KiB leaves room to open the small store, but the text of 1 << 20 bytes, 1 MiB, cannot
    // fit.
    const std::string flushed = underFileSizeLimit(64 * 1024, [&] {
        auto store = open();
        store->setString("big", std::string(1 << 20, 'x'));
        if (store->flush()) return std::string("flushed");
        return store->lastFlushError() + (store->pendingWrites() == 1 ? " | pending" : " | lost");
    });
    EXPECT_NE(flushed.find("the file has reached the largest size this system allows"), std::string::npos) << flushed;
    EXPECT_NE(flushed.find("| pending"), std::string::npos) << flushed;
    // The value from before the failed flush is still there, and nothing of the big one.
    EXPECT_EQ(open()->keys(), std::vector<std::string>{"kept"});

    TempDir fresh;
    // With a limit of 0 not even the first byte of a new file can be written, so the failure comes
    // at open instead of at the flush.
    const std::string started = underFileSizeLimit(0, [&] {
        try {
            KeyValueStore::open(fresh.path() / "data");
            return std::string("opened");
        } catch (const engine::StoreOpenError& e) {
            return std::string(e.what());
        }
    });
    // rfind with start 0 looks at the beginning only, so a result of 0 means the message starts
    // with this text.
    EXPECT_EQ(started.rfind("KeyValueStore.open: cannot open the store ", 0), 0u) << started;
    EXPECT_NE(started.find("the file has reached the largest size this system allows"), std::string::npos) << started;
}

TEST_F(KeyValueStoreTest, AKilledProcessKeepsOnlyWhatItFlushed) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Everything is caught so that an exception in the child can't unwind into the test
        // runner's code. It ends with status 3 instead.
        try {
            auto store = open();
            store->setInt("A", 1);
            store->flush();
            store->setInt("B", 2);
            store->setString("A", "overwritten but never flushed");
            ::raise(SIGKILL); // dies holding the open store and its lock
        } catch (...) {
        }
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells the intended kill from a child that failed earlier and left with status 3.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    LogCapture log;
    auto store = open(); // also proves the OS freed the dead process's lock
    // Back to the flushed int: the text written over it and the new key "B" died with the process.
    EXPECT_EQ(store->getInt("A", -1), 1);
    EXPECT_FALSE(store->has("B"));
    EXPECT_EQ(countAtLevel(log, LogLevel::Error), 0u);
    EXPECT_TRUE(movedAside(dataDir()).empty());
}

TEST_F(KeyValueStoreTest, InMemoryStoreKeepsValuesAndFlushClearsPending) {
    auto store = KeyValueStore::openInMemory();
    store->setInt("a", 1);
    store->setString("b", "two");
    EXPECT_EQ(store->pendingWrites(), 2u);
    store->flush();
    EXPECT_EQ(store->pendingWrites(), 0u);
    EXPECT_EQ(store->getInt("a"), 1);
    store->removeAll();
    // The wipe counts as one pending change although it drops two entries.
    EXPECT_EQ(store->pendingWrites(), 1u);
    store->flush();
    EXPECT_EQ(store->pendingWrites(), 0u);
    EXPECT_TRUE(store->keys().empty());
}

// ---- the lock ---------------------------------------------------------------------------------

TEST_F(KeyValueStoreTest, ASecondOpenOfTheSameFolderIsRefusedUntilTheFirstCloses) {
    auto first = open();
    first->setInt("a", 1);
    first->flush();
    try {
        open();
        FAIL() << "a second open of a held store succeeded";
    } catch (const engine::StoreLockedError& error) {
        EXPECT_NE(std::string(error.what()).find(dataDir().string()), std::string::npos) << error.what();
    }
    // The refused open left the holder's file and lock alone.
    first->setInt("b", 2);
    LogCapture log;
    first->flush();
    // The holder can still flush without a log line, so the refused attempt took nothing away from
    // it.
    EXPECT_TRUE(log.lines().empty());
    first.reset();

    auto second = open();
    EXPECT_EQ(second->keys(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(KeyValueStoreTest, AStoreHeldByAnotherProcessIsRefused) {
    auto held = open();
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child inherited `held`; only a fresh open tells whether the lock keeps it out.
        int code = 2;
        try {
            open();
        } catch (const engine::StoreLockedError&) {
            code = 0;
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    // The child reports through its exit status, because a failed expectation there would not
    // reach this process.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "0: refused as locked, 1: another error, 2: opened";
}

// ---- damaged files ----------------------------------------------------------------------------

struct CorruptCase {
    const char* name;
    // Leaves a damaged store.db (and maybe a -wal) in the folder.
    void (*damage)(const fs::path& dir);
};

// 300 values of 40 bytes and their keys come to 14590 bytes, so the table can't fit in three pages
// of 4096 bytes, the size the overwriting case needs.
void fillRealStore(const fs::path& dir) {
    auto store = KeyValueStore::open(dir);
    for (int i = 0; i < 300; ++i) store->setString("entry " + std::to_string(i), std::string(40, 'x'));
    store->flush();
}

const CorruptCase kCorruptCases[] = {
    {"garbage bytes with a garbage wal",
     [](const fs::path& dir) {
         std::string junk;
         for (int i = 0; i < 200; ++i) junk += "this is not a database, only bad luck\n";
         writeFile(dir / "store.db", junk);
         writeFile(dir / "store.db-wal", "stray journal bytes");
     }},
    {"header intact, rest garbage",
     [](const fs::path& dir) {
         // The length is given because the header text is 16 bytes with its closing nul, which a
         // plain literal would drop. The file then looks like SQLite at first sight and fails only
         // further in.
         std::string bytes("SQLite format 3\0", 16);
         bytes += std::string(8000, '\x5a');
         writeFile(dir / "store.db", bytes);
     }},
    {"real store with its table pages overwritten",
     [](const fs::path& dir) {
         fillRealStore(dir);
         std::string bytes = readFile(dir / "store.db");
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Starts at the second 4096-byte page, so the header stays whole and the damage lies
         // behind it. The first bytes written are 7 and 38, from 4096 * 31 + 7 and the next step,
         // each cut to its low 8 bits.
         for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
         writeFile(dir / "store.db", bytes);
     }},
    {"real store truncated mid-page",
     [](const fs::path& dir) {
         fillRealStore(dir);
         const auto size = fs::file_size(dir / "store.db");
         // Half of a whole number of pages plus 100 bytes ends inside a page: 24576 bytes, for
         // example, become 12388, which is three pages of 4096 and 100 bytes.
         fs::resize_file(dir / "store.db", size / 2 + 100);
     }},
    {"a table of the wrong shape",
     [](const fs::path& dir) {
         // The table has the store's own name but two columns where the store's rows have three,
         // so checking the name alone would not be enough.
         rawSql(dir / "store.db", "CREATE TABLE entries(name TEXT, score INTEGER); INSERT INTO entries VALUES('a', 1);");
     }},
    // Our files get their first page when they are made: zero bytes were cut short or are not ours.
    {"a zero-byte file", [](const fs::path& dir) { writeFile(dir / "store.db", ""); }},
    // Another program's database: moved aside as it was, never given our table.
    {"another program's database",
     [](const fs::path& dir) {
         rawSql(dir / "store.db", "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);"
                                  "CREATE INDEX by_points ON scores(points);");
     }},
};

TEST_F(KeyValueStoreTest, ACorruptFileIsMovedAsideAndAFreshStoreStarts) {
    for (const auto& c : kCorruptCases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const fs::path dir = caseDir.path();
        c.damage(dir);
        // Read before the store opens, so the comparison below proves the file was set aside byte
        // for byte.
        const std::string original = readFile(dir / "store.db");
        const bool hadWal = fs::exists(dir / "store.db-wal");
        const std::string originalWal = hadWal ? readFile(dir / "store.db-wal") : "";

        LogCapture log;
        auto store = KeyValueStore::open(dir);
        EXPECT_TRUE(store->keys().empty());

        const auto moved = movedAside(dir);
        // Fatal on purpose, as the lines below index moved[0].
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(readFile(moved[0]), original);
        if (hadWal) {
            // A journal belongs to its database, so it must move along under the matching name and
            // not stay beside the fresh store.
            EXPECT_EQ(readFile(moved[0].string() + "-wal"), originalWal);
        }

        ASSERT_EQ(countAtLevel(log, LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains((dir / "store.db").string()));
        EXPECT_TRUE(log.contains(moved[0].string()));

        // The fresh store is a working one.
        store->setInt("after", 1);
        store->flush();
        // Closing frees the folder for the next open, and clearing the log drops the error about
        // the damage, so the check at the end sees only what the reopen says.
        store.reset();
        log.clear();
        auto reopened = KeyValueStore::open(dir);
        EXPECT_EQ(reopened->getInt("after"), 1);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(KeyValueStoreTest, EachCorruptFileIsKeptUnderItsOwnName) {
    // The damaged file is put down before any store has opened, so the folder has to be made by
    // hand.
    fs::create_directories(dataDir());
    LogCapture log;
    writeFile(storeFile(), std::string(600, '1'));
    open().reset();
    // Overwrites the fresh store that the open above left in place of the first damaged file.
    writeFile(storeFile(), std::string(600, '2'));
    open().reset(); // most likely within the same second as the first: needs the counter

    const auto moved = movedAside(dataDir());
    ASSERT_EQ(moved.size(), 2u);
    // A set, because the test cares that both contents survived and not which name each one got.
    std::set<std::string> contents;
    for (const auto& file : moved) contents.insert(readFile(file));
    EXPECT_EQ(contents, (std::set<std::string>{std::string(600, '1'), std::string(600, '2')}));
}

TEST_F(KeyValueStoreTest, RowsWhoseValueDoesNotMatchTheirKindAreSkipped) {
    {
        // Opened once so the table exists for the raw inserts, and closed again before they run.
        auto store = open();
        store->setInt("good", 5);
        store->flush();
    }
    // 1099511627776 is 2 to the 40th: it fits SQLite's 64-bit integers but not the store's 32
    // bits, where plain truncation would turn it into 0.
    rawSql(storeFile(), "INSERT INTO entries VALUES('unknown kind', 9, 1);"
                        "INSERT INTO entries VALUES('int as text', 1, 'x');"
                        "INSERT INTO entries VALUES('int too wide', 1, 1099511627776);"
                        "INSERT INTO entries VALUES('text as int', 3, 4);");
    LogCapture log;
    auto store = open();
    EXPECT_EQ(store->keys(), std::vector<std::string>{"good"});
    EXPECT_EQ(store->getInt("good"), 5);
    // One warning for each bad row. A bad row is no reason to give up the file, so there is no
    // error and nothing is moved aside.
    EXPECT_EQ(countAtLevel(log, LogLevel::Warning), 4u);
    for (const char* key : {"unknown kind", "int as text", "int too wide", "text as int"}) EXPECT_TRUE(log.contains(key)) << key;
    EXPECT_EQ(countAtLevel(log, LogLevel::Error), 0u);
    EXPECT_TRUE(movedAside(dataDir()).empty());
}

// ---- where the data lives ---------------------------------------------------------------------

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may not survive the change
        // made next.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again and not left behind as an empty one.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

struct DataDirCase {
    const char* name;
    std::optional<std::string> flag; // relative parts are under the test's temp folder
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;
};

TEST(KeyValueStoreDataDir, ResolvesFlagThenXdgThenHomeAndCreatesTheFolder) {
    const DataDirCase cases[] = {
        {"flag wins over everything", "flagged/dir", "xdg", "home", "flagged/dir"},
        {"XDG_DATA_HOME", std::nullopt, "xdg", "home", "xdg/dojo"},
        {"empty XDG_DATA_HOME falls back to HOME", std::nullopt, "", "home", "home/.local/share/dojo"},
        {"unset XDG_DATA_HOME falls back to HOME", std::nullopt, std::nullopt, "home", "home/.local/share/dojo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        // A missing part and an empty one pass through unchanged. Joined to the temp folder, the
        // empty one would become a real path and its case would test nothing.
        auto under = [&](const std::optional<std::string>& part) -> std::optional<std::string> {
            if (!part || part->empty()) return part;
            return (temp.path() / *part).string();
        };
        // Restored at the end of each pass, before the temp folder is removed, so no case sees the
        // variables of the one before.
        ScopedEnv xdg("XDG_DATA_HOME", under(c.xdg));
        ScopedEnv home("HOME", under(c.home));
        const fs::path resolved = engine::resolveDataDir(under(c.flag));
        // A flag is used as it is, while the two fallbacks add their own tail: "home" becomes
        // home/.local/share/dojo under the temp folder.
        EXPECT_EQ(resolved, temp.path() / c.expected);
        EXPECT_TRUE(fs::is_directory(resolved));
    }
}

TEST(KeyValueStoreDataDir, ARelativeXdgDataHomeIsIgnored) {
    TempDir temp;
    ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");
    ScopedEnv home("HOME", temp.path().string());
    // HOME decides here, as if the relative value were not set at all.
    EXPECT_EQ(engine::resolveDataDir(std::nullopt), temp.path() / ".local/share/dojo");
}

TEST(KeyValueStoreDataDir, FailuresNameTheProblem) {
    TempDir temp;
    // A plain file where a folder is wanted: the first case asks for a folder below it, the second
    // for the file's own path.
    writeFile(temp.path() / "a file", "not a folder");
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    // With both variables unset the case without a flag has nothing left to fall back on and must
    // name HOME. An empty flag is an error of its own and blames the option.
    ScopedEnv home("HOME", std::nullopt);
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {(temp.path() / "a file" / "data").string(), (temp.path() / "a file" / "data").string()},
        {(temp.path() / "a file").string(), (temp.path() / "a file").string()},
        {std::string(), "--data-dir"},
        {std::nullopt, "HOME"},
    };
    for (const auto& [flag, mentioned] : cases) {
        SCOPED_TRACE(flag.value_or("(no flag)"));
        try {
            engine::resolveDataDir(flag);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(mentioned), std::string::npos) << error.what();
        }
    }
}

} // namespace
