/*
 * Checks the SQLite-backed preference store: typed values, transactions, survival of a killed
 * process, and recovery when the file cannot be used. Most tests write through one store, let it
 * close at the end of a block and open the same path again, so that the second half sees what
 * reached the disk and not what was held in memory. The crash tests fork a child that owns the
 * store and kill it, so nothing gets a chance to close cleanly. The recovery tests put a damaged,
 * foreign or unreachable file in place first, then look at the log, the files beside it and the
 * store that results.
 */
#include "engine/prefs/PrefStore.h"

#include <sys/wait.h>
#include <unistd.h>
#include <bit>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/log/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Value = PrefStore::Value;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file, zero bytes included. The stream closes on return, so the store opened
// next sees the full content.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs fixed SQL on a file with a plain SQLite connection, as another program would.
void sqlOn(const fs::path& p, const char* sql) {
    sqlite3* db = nullptr;
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    // Still null after a success, which sqlite3_free() accepts.
    sqlite3_free(err);
    // Closing here matters to the tests that open the store next, as an open connection could
    // still hold a lock on the file.
    sqlite3_close(db);
}

// Gives each test an empty folder of its own and a path in it at which no file exists yet. Stores
// are locals of the test body, so they are closed before TearDown() deletes the folder and before
// log_ goes away.
class PrefStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "prefstore-XXXXXX").string();
        // mkdtemp() replaces the X characters in place, so it needs a writable buffer, and the
        // string then holds the real folder name.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = (dir_ / "prefs.db").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<PrefStore> open() { return PrefStore::open(path_, log_); }
    // Looks at the Error level alone, so a test can expect a milder line and still require that
    // nothing failed. Lines from earlier open() calls count until log_ is cleared.
    bool errorLogged() const {
        for (const LogLine& l : log_.lines())
            if (l.level == LogLevel::Error) return true;
        return false;
    }

    fs::path dir_;
    std::string path_;
    Log log_;
};

// Plain comparison fails for floats at two points: NaN differs from itself, and -0 equals 0. Here
// two NaNs match whatever their bits, and other floats must agree bit for bit. For other pairs the
// variant compares the held type first, so int 1 is not float 1.
bool sameValue(const Value& a, const Value& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb && std::isnan(*fa)) return std::isnan(*fb);
    if (fa && fb) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(*fb);  // tells -0 from 0
    return a == b;
}

// Picks the setter by the type the variant holds. An empty value matches none of them and writes
// nothing.
void set(PrefStore& s, const std::string& key, const Value& v) {
    if (const int* i = std::get_if<int>(&v)) s.setInt(key, *i);
    if (const float* f = std::get_if<float>(&v)) s.setFloat(key, *f);
    if (const std::string* str = std::get_if<std::string>(&v)) s.setString(key, *str);
}

// Covers the ends of the int range, floats that are easily lost (the smallest subnormal, infinity,
// NaN, -0), and strings that are empty, long or contain a zero byte.
TEST_F(PrefStoreTest, TypedValuesSurviveReopenAndOtherTypesReadTheDefault) {
    const std::pair<std::string, Value> cases[] = {
        {"zero", 0},
        {"negative", -7},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"tenth", 0.1f},
        {"negZero", -0.0f},
        {"big", 3.4e38f},
        {"tiny", 1e-45f},
        {"inf", std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"empty", std::string()},
        {"utf8", std::string("h\xC3\xA9llo \xE2\x9C\x93")},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"numberText", std::string("42")},
    };
    {
        // This store closes at the end of the block, so the next one has to read from the file.
        auto s = open();
        for (const auto& [key, value] : cases)
            set(*s, key, value);
    }
    auto s = open();
    EXPECT_FALSE(errorLogged());
    // Together with the hasKey() checks this shows that no extra key was stored.
    EXPECT_EQ(s->keys().size(), std::size(cases));
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(s->hasKey(key));
        auto raw = s->raw(key);
        ASSERT_TRUE(raw);
        // Floats are checked here and not through getFloat() in the loop, since the NaN row would
        // fail a plain comparison.
        EXPECT_TRUE(sameValue(*raw, value));
        const bool isInt = std::holds_alternative<int>(value);
        const bool isFloat = std::holds_alternative<float>(value);
        const bool isString = std::holds_alternative<std::string>(value);
        // A getter of the wrong type returns the caller's default, with no conversion: "42" stored
        // as text reads as 5 below, the default passed in.
        EXPECT_EQ(s->getInt(key, 99), isInt ? std::get<int>(value) : 99);
        EXPECT_EQ(s->getString(key, "dflt"), isString ? std::get<std::string>(value) : "dflt");
        if (!isFloat) {
            EXPECT_EQ(s->getFloat(key, 9.5f), 9.5f);
        }
    }
    EXPECT_EQ(s->getFloat("tenth"), 0.1f);
    EXPECT_EQ(s->getInt("numberText", 5), 5);
}

// With no default given, the getters fall back to 0, 0.0 and an empty string; raw() tells a
// missing key apart by returning nothing.
TEST_F(PrefStoreTest, MissingKeysReadDefaults) {
    auto s = open();
    EXPECT_FALSE(s->hasKey("nope"));
    EXPECT_EQ(s->getInt("nope"), 0);
    EXPECT_EQ(s->getInt("nope", -3), -3);
    EXPECT_EQ(s->getFloat("nope"), 0.0f);
    EXPECT_EQ(s->getFloat("nope", 2.5f), 2.5f);
    EXPECT_EQ(s->getString("nope"), "");
    EXPECT_EQ(s->getString("nope", "x"), "x");
    EXPECT_FALSE(s->raw("nope"));
}

// A key holds one value of one type, so after the string is set the int is gone, both at once and
// after reopening.
TEST_F(PrefStoreTest, SettingAnotherTypeReplacesTheValue) {
    {
        auto s = open();
        s->setInt("k", 5);
        s->setString("k", "five");
        EXPECT_EQ(s->getInt("k", -1), -1);
        EXPECT_EQ(s->getString("k"), "five");
    }
    auto s = open();
    EXPECT_EQ(s->getInt("k", -1), -1);
    EXPECT_EQ(s->getString("k"), "five");
}

// An observer learns of a deletion as a key with an empty value. Deleting a key that was never set
// is not reported, and deleteAll() reports each key it removes, here a and then c.
TEST_F(PrefStoreTest, DeleteAndDeleteAllAreDurableAndObserved) {
    std::vector<std::pair<std::string, Value>> seen;
    {
        auto s = open();
        s->setWriteObserver([&](const std::string& k, const Value& v) { seen.emplace_back(k, v); });
        s->setInt("a", 1);
        s->setFloat("b", 2.0f);
        s->setString("c", "3");
        s->deleteKey("b");
        s->deleteKey("never-set");
        EXPECT_FALSE(s->hasKey("b"));
        EXPECT_EQ(s->getFloat("b", -1.0f), -1.0f);
    }
    {
        auto s = open();
        EXPECT_EQ(s->keys(), (std::vector<std::string>{"a", "c"}));
        // The first observer went away with its store, so the new one needs its own; both append
        // to the same list.
        s->setWriteObserver([&](const std::string& k, const Value& v) { seen.emplace_back(k, v); });
        s->deleteAll();
        EXPECT_TRUE(s->keys().empty());
    }
    EXPECT_TRUE(open()->keys().empty());
    const std::vector<std::pair<std::string, Value>> expected = {
        {"a", 1},
        {"b", 2.0f},
        {"c", std::string("3")},
        {"b", std::monostate{}},
        {"a", std::monostate{}},
        {"c", std::monostate{}},
    };
    EXPECT_EQ(seen, expected);
}

// Observers hear of a write only once it is committed. Inside the transaction the list still holds
// just the first "kept"; afterwards the three changes follow in the order they were made, the
// nested deletion included.
TEST_F(PrefStoreTest, TransactionLandsTogetherAndNotifiesAfterCommit) {
    std::vector<std::string> seen;
    {
        auto s = open();
        s->setWriteObserver([&](const std::string& k, const Value&) { seen.push_back(k); });
        s->setInt("kept", 1);
        s->transaction([&] {
            s->setInt("coins", 100);
            s->setString("item", "key");
            s->transaction([&] { s->deleteKey("kept"); });      // nested joins the outer one
            EXPECT_EQ(s->getInt("coins"), 100);                 // reads see the writes at once
            EXPECT_EQ(seen, std::vector<std::string>{"kept"});  // nothing is durable yet
        });
        EXPECT_EQ(seen, (std::vector<std::string>{"kept", "coins", "item", "kept"}));
    }
    auto s = open();
    EXPECT_EQ(s->getInt("coins"), 100);
    EXPECT_EQ(s->getString("item"), "key");
    EXPECT_FALSE(s->hasKey("kept"));
}

// The exception must reach the caller, and the writes before it must vanish from the open store as
// well as from the file.
TEST_F(PrefStoreTest, ThrowingTransactionKeepsNothing) {
    {
        auto s = open();
        s->setInt("coins", 5);
        EXPECT_THROW(s->transaction([&] {
            s->setInt("coins", 500);
            s->setString("item", "key");
            throw std::runtime_error("boom");
        }),
                     std::runtime_error);
        // Read from the same store that held 500 a moment ago, so a value kept in memory has to be
        // rolled back too.
        EXPECT_EQ(s->getInt("coins"), 5);
        EXPECT_FALSE(s->hasKey("item"));
        s->setInt("after", 1);  // the store still works
    }
    auto s = open();
    EXPECT_EQ(s->getInt("coins"), 5);
    EXPECT_FALSE(s->hasKey("item"));
    EXPECT_EQ(s->getInt("after"), 1);
}

// The child opens the store, writes, tells the parent and is killed at once: no close, no checkpoint.
class KilledProcessTest : public PrefStoreTest {
protected:
    // `writes` receives the store and the pipe's writing end. It must send one byte when it is
    // ready to be killed and may then block for good. The caller must not have the store open
    // itself, as an SQLite connection must not be carried across fork().
    template <typename Writes>
    void runAndKill(Writes writes) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            try {
                Log log;
                auto s = PrefStore::open(path_, log);
                writes(*s, fds[1]);
            } catch (...) {
                // _exit() ends the child here; returning would let it run on through the parent's
                // tests.
                _exit(1);  // the parent reads end-of-file and fails
            }
            for (;;)
                pause();
        }
        // The parent's copy must be closed, or the read below would wait forever when the child
        // dies without sending its byte.
        close(fds[1]);
        char byte = 0;
        ASSERT_EQ(read(fds[0], &byte, 1), 1);
        // SIGKILL cannot be caught, so no destructor runs and the store is left as it was at that
        // moment.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, and with it its locks on the database.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(fds[0]);
        // A child that ended by itself would have proved nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
};

// The child sets keys in a loop and reports each set that returned; it is killed while writing.
TEST_F(KilledProcessTest, EverySetThatReturnedSurvives) {
    // A multiple of 4, so i % 4 picks the same type each time a key comes round: key5 is a float
    // at 5, 305 and 605.
    constexpr int kKeys = 300;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        Log log;
        auto s = PrefStore::open(path_, log);
        for (int i = 0;; ++i) {
            const std::string key = "key" + std::to_string(i % kKeys);
            switch (i % 4) {
                case 0:
                    s->setInt(key, i);
                    break;
                case 1:
                    s->setFloat(key, static_cast<float>(i));
                    break;
                case 2:
                    s->setString(key, std::to_string(i));
                    break;
                default:
                    // Both halves get the same number, so a torn transaction would show as two
                    // different values.
                    s->transaction([&] {
                        s->setInt("pair.a", i);
                        s->setInt("pair.b", i);
                    });
            }
            // Sent only after the set has returned, so a number in the pipe is a promise that its
            // value will survive. Writes this small go into a pipe whole, so the parent does not
            // see half a number.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(fds[1]);
    // read a few thousand reports, then kill the child in the middle of its loop
    std::map<std::string, int> lastReported;
    // Mirrors the child's choice of key: 7 goes to pair.a, and 302 goes to key2.
    auto book = [&](int i) { lastReported[i % 4 == 3 ? "pair.a" : "key" + std::to_string(i % kKeys)] = i; };
    int i = -1;
    int reports = 0;
    // 3000 reports take the child ten times round its 300 numbers, so keys have been overwritten
    // before the kill.
    while (reports < 3000 && read(fds[0], &i, sizeof i) == sizeof i) {
        book(i);
        ++reports;
    }
    ASSERT_EQ(reports, 3000);
    kill(child, SIGKILL);
    // These sets returned before the kill too, so they have to be counted. The loop ends because
    // no writing end is open any more.
    while (read(fds[0], &i, sizeof i) == sizeof i)
        book(i);  // reports already in the pipe
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto s = open();
    EXPECT_FALSE(errorLogged());
    // The two defaults differ, so a missing pair fails here instead of comparing equal.
    EXPECT_EQ(s->getInt("pair.a", -1), s->getInt("pair.b", -2));  // the pair landed together
    for (const auto& [key, reported] : lastReported) {
        SCOPED_TRACE(key + " last reported at " + std::to_string(reported));
        // the stored value is the one reported, or a later set that returned before the kill
        int stored = -1;
        switch (reported % 4) {
            case 0:
                stored = s->getInt(key, -1);
                break;
            case 1:
                stored = static_cast<int>(s->getFloat(key, -1.0f));
                break;
            case 2:
                stored = std::stoi(s->getString(key, "-1"));
                break;
            default:
                stored = s->getInt(key, -1);
        }
        // The child may have finished a set and died before reporting it, so a newer value is
        // allowed and an older one is not. A key's next value lies a multiple of 300 higher, such
        // as 3005 after 2705 for key5. The pair is written at each fourth number, so only the
        // order is checked there.
        if (stored != reported) {
            EXPECT_GT(stored, reported);
            if (key != "pair.a") {
                EXPECT_EQ(stored % kKeys, reported % kKeys);
            }
        }
    }
}

// Setting the value already held must neither notify the observer nor add to the write-ahead log,
// not even inside a transaction.
TEST_F(PrefStoreTest, AnUnchangedValueWritesNothing) {
    auto s = open();
    int notified = 0;
    s->setWriteObserver([&](const std::string&, const Value&) { ++notified; });
    s->setInt("i", 3);
    s->setFloat("f", 0.0f);
    s->setString("s", "text");
    s->deleteKey("gone");
    ASSERT_EQ(notified, 3);
    // Measured while the store is open, since SQLite normally removes this file when the last
    // connection closes.
    const auto walBefore = fs::file_size(path_ + "-wal");
    for (int n = 0; n < 50; ++n) {
        s->setInt("i", 3);
        s->setFloat("f", 0.0f);
        s->setString("s", "text");
        s->deleteKey("gone");
        s->transaction([&] { s->setInt("i", 3); });
    }
    EXPECT_EQ(notified, 3);
    EXPECT_EQ(fs::file_size(path_ + "-wal"), walBefore);
    // a change that compares equal as a number is still a change
    s->setFloat("f", -0.0f);
    s->setString("s", "text ");
    // -0 is a change although it equals 0, and so is a trailing space.
    EXPECT_EQ(notified, 5);
    EXPECT_GT(fs::file_size(path_ + "-wal"), walBefore);
    // Closes the store so that the sign is read back from the file.
    s.reset();
    EXPECT_TRUE(std::signbit(open()->getFloat("f", 1.0f)));
}

// The child signals from inside the transaction, with both writes made but not committed, and is
// killed there. The first block has closed the parent's store before the fork.
TEST_F(KilledProcessTest, UnfinishedTransactionLeavesNoPart) {
    {
        auto s = open();
        s->setInt("coins", 5);
    }
    runAndKill([](PrefStore& s, int signal) {
        s.transaction([&] {
            s.setInt("coins", 500);
            s.setString("item", "key");
            (void)!write(signal, "x", 1);
            for (;;)
                pause();
        });
    });
    auto s = open();
    EXPECT_EQ(s->getInt("coins"), 5);
    EXPECT_FALSE(s->hasKey("item"));
}

// A way to spoil the file. `make` is a plain function pointer, so the rows below can use only
// lambdas without captures.
struct Corruption {
    const char* name;
    void (*make)(const fs::path&);
};

const Corruption kCorruptions[] = {
    {"garbage bytes",
     [](const fs::path& p) { writeBytes(p, std::string("not a database\x01\x02\xff\x00 at all", 22)); }},
    {"garbage page",
     [](const fs::path& p) {
         // A correct 16-byte signature and 4080 bytes of junk make 4096 bytes, so a look at the
         // signature alone would accept this file.
         writeBytes(p, std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f'));
     }},
    {"foreign database", [](const fs::path& p) { sqlOn(p, "CREATE TABLE saves(id INTEGER, blob BLOB)"); }},
    {"prefs table of another shape",
     [](const fs::path& p) { sqlOn(p, "CREATE TABLE prefs(k TEXT, v TEXT); PRAGMA user_version = 1;"); }},
    {"newer schema version",
     [](const fs::path& p) {
         // The table is declared in full and the version number is set to 9, so this row is about
         // the version.
         sqlOn(
             p,
             "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
             "PRAGMA user_version = 9;");
     }},
};

TEST_F(PrefStoreTest, UnusableFileIsMovedAsideAndTheStoreStartsOnDefaults) {
    for (const Corruption& c : kCorruptions) {
        SCOPED_TRACE(c.name);
        // With an empty folder for each row, the file moved aside gets the number 1 each time.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        log_.clear();
        c.make(path_);
        // Must be read before the store opens, as the path then leads to a fresh file.
        const std::string before = readBytes(path_);
        const std::string aside = path_ + ".corrupt-1";
        {
            auto s = open();
            EXPECT_TRUE(s->keys().empty());
            EXPECT_EQ(s->getInt("coins", 3), 3);
            EXPECT_FALSE(s->inMemory());
            s->setInt("coins", 10);
        }
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(readBytes(aside), before);  // moved, untouched
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_EQ(log_.lines()[0].level, LogLevel::Error);
        // The space after the path matters: the name of the moved file starts with the same path
        // and would match without it.
        EXPECT_NE(log_.lines()[0].text.find(path_ + " "), std::string::npos) << log_.lines()[0].text;
        EXPECT_NE(log_.lines()[0].text.find(aside), std::string::npos) << log_.lines()[0].text;
        // Opening once more shows that the new file is accepted and the value set above was saved
        // in it.
        EXPECT_EQ(open()->getInt("coins"), 10);  // the fresh file is a working store
    }
}

// The number goes up when a name is taken, so earlier evidence is not overwritten.
TEST_F(PrefStoreTest, EachCorruptFileGetsItsOwnName) {
    writeBytes(path_, "first garbage");
    // The returned store is dropped at once, which closes it before the file is replaced below.
    open();
    writeBytes(path_ + "-wal", "stale log");
    fs::remove(path_);
    writeBytes(path_, "second garbage");
    open();
    EXPECT_EQ(readBytes(path_ + ".corrupt-1"), "first garbage");
    EXPECT_EQ(readBytes(path_ + ".corrupt-2"), "second garbage");
    // Left behind, the stale log would lie under the very name that the fresh database uses for
    // its own.
    EXPECT_EQ(readBytes(path_ + ".corrupt-2-wal"), "stale log");  // its side file goes along
    EXPECT_TRUE(log_.contains(path_ + ".corrupt-2"));
}

// A bad row costs only itself. The three rows hold text marked as an int, 2 to the power of 40,
// which does not fit an int, and a type number the store does not know.
TEST_F(PrefStoreTest, UnreadableRowsReadDefaultAndAreKept) {
    open()->setInt("good", 1);
    sqlOn(path_,
          "INSERT INTO prefs VALUES('intAsText', 0, 'abc');"
          "INSERT INTO prefs VALUES('tooBig', 0, 1099511627776);"
          "INSERT INTO prefs VALUES('unknownType', 7, 1);");
    {
        auto s = open();
        EXPECT_EQ(s->getInt("good"), 1);
        EXPECT_EQ(s->getInt("intAsText", -1), -1);
        // The text is not handed out as a string either, since the row is marked as an int.
        EXPECT_EQ(s->getString("intAsText", "d"), "d");
        EXPECT_EQ(s->getInt("tooBig", -1), -1);
        EXPECT_FALSE(s->hasKey("unknownType"));
        EXPECT_TRUE(log_.contains("\"tooBig\""));
        // The bad row is logged, but below the Error level.
        EXPECT_FALSE(errorLogged());
        // Writing another key must not drop the rows that could not be read.
        s->setInt("other", 2);
    }
    EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
    // the rows are still in the file
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The good row, the three bad ones and the key set above.
    EXPECT_EQ(sqlite3_column_int(st, 0), 5);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Quotes, comment marks, parameter markers and format directives are used as keys and as values,
// and must come back unchanged without touching other rows. The count shows that nothing was
// deleted or merged.
TEST_F(PrefStoreTest, SqlLookingTextIsStoredVerbatim) {
    const std::string texts[] = {
        "'; DROP TABLE x; --", "'; DROP TABLE prefs; --", "Robert'); DELETE FROM prefs; --",
        "\" OR 1=1 --",        "?1 ?2 :name @x $y",       "%s%n%x",
    };
    {
        auto s = open();
        for (const std::string& t : texts)
            s->setString(t, t + " value");
        s->setInt("'; UPDATE prefs SET value = 0; --", 7);
    }
    auto s = open();
    EXPECT_EQ(s->keys().size(), std::size(texts) + 1);
    for (const std::string& t : texts)
        EXPECT_EQ(s->getString(t), t + " value");
    EXPECT_EQ(s->getInt("'; UPDATE prefs SET value = 0; --"), 7);
}

TEST_F(PrefStoreTest, FileIsInWalModeAndSaveCheckpoints) {
    auto s = open();
    for (int i = 0; i < 20; ++i)
        s->setInt("k" + std::to_string(i), i);
    // The log file is there only while the store is open, so the checks run before it closes.
    ASSERT_TRUE(fs::exists(path_ + "-wal"));
    EXPECT_GT(fs::file_size(path_ + "-wal"), 0u);
    EXPECT_TRUE(s->save());
    // An ordinary checkpoint would leave the file at its old length, so a size of 0 shows that
    // save() also truncates it.
    EXPECT_EQ(fs::file_size(path_ + "-wal"), 0u);
    EXPECT_EQ(readBytes(path_)[18], 2);  // header: WAL write version
}

TEST_F(PrefStoreTest, MissingFoldersAreCreated) {
    // Neither folder exists, so the store has to create both levels.
    path_ = (dir_ / "a" / "b" / "prefs.db").string();
    open()->setString("x", "y");
    EXPECT_TRUE(fs::exists(path_));
    EXPECT_EQ(open()->getString("x"), "y");
    EXPECT_FALSE(errorLogged());
}

TEST_F(PrefStoreTest, InMemoryStores) {
    for (const char* p : {"", ":memory:"}) {
        auto s = PrefStore::open(p, log_);
        EXPECT_TRUE(s->inMemory());
        s->setInt("a", 1);
        s->transaction([&] { s->setFloat("b", 2.0f); });
        EXPECT_EQ(s->getInt("a"), 1);
        EXPECT_EQ(s->getFloat("b"), 2.0f);
        // Memory was asked for here, so save() succeeds; a store that fell back to memory reports
        // failure instead.
        EXPECT_TRUE(s->save());
    }
    // The name must not end up as a real file in the working directory.
    EXPECT_FALSE(fs::exists(":memory:"));
    EXPECT_TRUE(log_.lines().empty());
}

// A store that cannot use its file goes on in memory with an error, and save() says so; a file whose
// content is not a store is moved aside; a file that is only out of reach is left as it is.
TEST_F(PrefStoreTest, UnusableFilesStartOnDefaultsAndLoseNothingStored) {
    // Keeps a second connection, and so its lock, alive until the end of the block. Closing a null
    // pointer does nothing, which suits the rows that open none.
    struct Holder {
        sqlite3* db = nullptr;
        ~Holder() { sqlite3_close(db); }
    };
    struct Case {
        const char* name;
        // Prepares the trouble; returns the path to open. May keep a connection open in `holder`.
        std::function<std::string(const fs::path& dir, Holder& holder)> make;
        bool movedAside;    // content that is not a store
        bool fileBacked;    // the store then runs on a fresh file, not in memory
        const char* error;  // part of the error logged at open
    };
    // Has a log of its own, so log_ shows only what the store under test writes. The store closes
    // at the end of the statement and its lock goes with it.
    auto storeWithCoins = [](const std::string& path) {
        Log log;
        PrefStore::open(path, log)->setInt("coins", 7);
    };
    const Case cases[] = {
        {"a file that is not a database",
         [](const fs::path& dir, Holder&) {
             writeBytes(dir / "prefs.db", "plain text, not a database");
             return (dir / "prefs.db").string();
         },
         true, true, "is unreadable (not a SQLite database); moved it to"},
        {"a folder that is a file",
         [](const fs::path& dir, Holder&) {
             writeBytes(dir / "plainfile", "x");
             return (dir / "plainfile" / "prefs.db").string();
         },
         false, false, "Could not create the preference folder"},
        {"a path that is a folder",
         [](const fs::path& dir, Holder&) {
             fs::create_directories(dir / "prefs.db" / "inside");
             return (dir / "prefs.db").string();
         },
         false, false, "(not a regular file); left it as it is"},
        {"a file another program holds locked",
         [&](const fs::path& dir, Holder& holder) {
             std::string path = (dir / "prefs.db").string();
             storeWithCoins(path);
             EXPECT_EQ(sqlite3_open(path.c_str(), &holder.db), SQLITE_OK);
             // In exclusive mode SQLite keeps the lock after the insert has finished, until the
             // connection closes. The inserted row is committed and is looked for at the end.
             EXPECT_EQ(sqlite3_exec(holder.db,
                                    "PRAGMA locking_mode = EXCLUSIVE;"
                                    "INSERT OR REPLACE INTO prefs VALUES('other', 0, 1)",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             return path;
         },
         false, false, "left it as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        log_.clear();
        std::string before;
        {
            // Declared before the store, so it is destroyed after it; the lock then goes at the
            // end of this block, ahead of the reopening below.
            Holder holder;
            path_ = c.make(dir_, holder);
            // Skips the rows where the path is a folder or cannot exist; their `before` stays
            // empty.
            if (fs::is_regular_file(path_)) before = readBytes(path_);
            auto s = open();
            ASSERT_TRUE(errorLogged());
            EXPECT_TRUE(log_.contains(c.error)) << log_.lines().front().text;
            EXPECT_EQ(s->inMemory(), !c.fileBacked);
            // Also true for the locked file, whose stored 7 is out of reach.
            EXPECT_EQ(s->getInt("coins", 3), 3);
            s->setInt("coins", 10);  // goes on working
            EXPECT_EQ(s->getInt("coins"), 10);
            log_.clear();
            // Succeeds only with a file behind the store; otherwise the caller has to learn that
            // the 10 will be lost.
            EXPECT_EQ(s->save(), c.fileBacked);
            EXPECT_EQ(errorLogged(), !c.fileBacked);
            if (!c.fileBacked) {
                EXPECT_TRUE(log_.contains("Preferences not saved: " + path_));
                // a second save (the quit's, then the run's last) still fails, and says nothing new
                log_.clear();
                EXPECT_FALSE(s->save());
                EXPECT_FALSE(errorLogged());
            }
        }
        if (c.movedAside) {
            EXPECT_EQ(readBytes(path_ + ".corrupt-1"), before);
            EXPECT_EQ(open()->getInt("coins"), 10);
        } else {
            EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
            // Of the rows that are not moved aside, only the locked one had content to read. It
            // must still hold 7, not the 10 set in memory, along with the other program's row.
            if (!before.empty()) {
                // what was stored is still there once the file can be reached again
                auto s = open();
                EXPECT_EQ(s->getInt("coins"), 7);
                EXPECT_EQ(s->getInt("other"), 1);
            }
        }
    }
}

// The data folder is used if it is an absolute path. An empty or relative one is passed over in
// favour of .local/share under the home folder.
TEST(DefaultPrefsPath, DataFolderChoice) {
    EXPECT_EQ(defaultPrefsPath("game", "/data", "/home/u"), "/data/game/prefs.db");
    EXPECT_EQ(defaultPrefsPath("game", "", "/home/u"), "/home/u/.local/share/game/prefs.db");
    EXPECT_EQ(defaultPrefsPath("game", "relative/dir", "/home/u"), "/home/u/.local/share/game/prefs.db");
    // Here the folders depend on the machine, so only a non-empty result can be expected.
    EXPECT_FALSE(defaultPrefsPath("game").empty());
}

}  // namespace
}  // namespace eng
