/*
 * Answers preference reads from an in-memory map and writes each change through to a SQLite
 * database. Opening checks the file, moves a damaged one aside and falls back to a memory-only
 * database when the path cannot be used. A set goes through put(), which updates the map and
 * writes the row; settle() then files the key as committed, waiting for a commit, or unsaved.
 * save() retries unsaved keys and syncs the file. A second thread, woken by the commit hook,
 * copies the write-ahead log into the main file on its own connection.
 */
#include "engine/prefs/PrefStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>

#include <sqlite3.h>

#include "engine/log/Assert.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// Must equal the user_version that kCreateSchema writes, because tryOpen() rejects a non-fresh
// file with any other number.
constexpr int kSchemaVersion = 1;
// Stored type codes; never renumber.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// The log is folded back into the main file, off the main thread, once it holds this many pages.
constexpr int kCheckpointPages = 4000;
// The background checkpointer's pause between rounds while sets keep coming.
constexpr std::chrono::milliseconds kCheckpointPause{20};
// How long opening waits for another program's lock before leaving the file alone.
constexpr int kBusyTimeoutMs = 1000;

// The value column has no declared type, so SQLite keeps the storage class each value was bound
// with. loadRows() relies on that to compare it with the type code.
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

// Owns one prepared statement for a scope and keeps the latest result code, so that after a loop
// over step() the caller can use rc() to tell the end of the rows from an error. When preparing
// fails, stmt_ stays null, which sqlite3_finalize accepts.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return rc_ == SQLITE_OK; }
    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }
    void bindText(int index, std::string_view text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int step() { return rc_ = sqlite3_step(stmt_); }
    std::string text(int column) const {
        // The text is fetched before its byte count so that the count refers to the UTF-8 form.
        // Using the count instead of the terminator keeps embedded zero bytes, and a NULL column
        // reads as an empty string.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                 : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Damaged files are moved aside; Failed ones are left alone.
enum class Outcome { Ok, Damaged, Failed };

// The result of one opening: with Ok, an open connection and the loaded rows; otherwise a null db
// and a reason. Nothing here closes db on destruction, so whoever receives an Ok attempt must take
// over the connection.
struct Attempt {
    sqlite3* db = nullptr;
    Outcome outcome = Outcome::Ok;
    std::string reason;
    std::map<std::string, PrefStore::Value, std::less<>> values;
};

bool pathExists(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as a name already
    // taken.
    return fs::exists(fs::symlink_status(path, ec));
}

// A failed step either means the content is bad (move it aside) or the file or the moment is bad:
// locked, unreadable, out of space (leave it alone, so nothing stored in it is lost).
Outcome classify(int rc) {
    // Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return Outcome::Damaged;
        default:
            return Outcome::Failed;
    }
}

Attempt fail(Attempt a, Outcome outcome, std::string reason) {
    // db is still null when the header check failed before opening; closing null does nothing.
    sqlite3_close_v2(a.db);
    a.db = nullptr;
    a.outcome = outcome;
    a.reason = std::move(reason);
    return a;
}

Attempt failRc(Attempt a, int rc) {
    // The message is copied before fail() closes the connection that owns it.
    std::string reason = a.db ? sqlite3_errmsg(a.db) : sqlite3_errstr(rc);
    return fail(std::move(a), classify(rc), std::move(reason));
}

// Callers must look at rc when this returns false: SQLITE_OK there means the columns really
// differ, anything else that the query failed. A missing prefs table yields no rows and so counts
// as a mismatch.
bool schemaMatches(sqlite3* db, int& rc) {
    Statement info(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    if (!info.ok()) {
        rc = info.rc();
        return false;
    }
    std::vector<std::string> columns;
    while (info.step() == SQLITE_ROW)
        columns.push_back(info.text(0));
    rc = info.rc() == SQLITE_DONE ? SQLITE_OK : info.rc();
    return columns == std::vector<std::string>{"key", "type", "value"};
}

// A row is kept only when its type code and its storage class agree. One that does not fit is
// logged and skipped while the rest still load, so a single odd row does not condemn the whole
// file; only a failing step sets rc to an error.
void loadRows(Attempt& a, Log& log, int& rc) {
    Statement rows(a.db, "SELECT key, type, value FROM prefs");
    if (!rows.ok()) {
        rc = rows.rc();
        return;
    }
    while (rows.step() == SQLITE_ROW) {
        sqlite3_stmt* s = rows.get();
        std::string key = rows.text(0);
        const sqlite3_int64 type = sqlite3_column_int64(s, 1);
        const int storage = sqlite3_column_type(s, 2);
        std::optional<PrefStore::Value> value;
        if (type == kTypeInt && storage == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s, 2);
            // The range is checked before narrowing: a stored 3000000000 leaves value empty and
            // ends in the warning below.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                value = static_cast<int>(v);
        } else if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            value = static_cast<float>(sqlite3_column_double(s, 2));
        } else if (type == kTypeFloat && storage == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL
        } else if (type == kTypeString && storage == SQLITE_TEXT) {
            value = rows.text(2);
        }
        if (value) {
            a.values[key] = std::move(*value);
        } else {
            log.warning("Preference \"" + key + "\" has an unreadable stored value; it reads as the default");
        }
    }
    rc = rows.rc() == SQLITE_DONE ? SQLITE_OK : rows.rc();
}

// Gives the first column of the first row as text. A query without rows is not an error: it
// returns an empty string with rc at SQLITE_OK.
std::string firstRow(sqlite3* db, const char* sql, int& rc) {
    Statement st(db, sql);
    if (!st.ok()) {
        rc = st.rc();
        return {};
    }
    std::string out;
    if (st.step() == SQLITE_ROW) out = st.text(0);
    rc = (st.rc() == SQLITE_ROW || st.rc() == SQLITE_DONE) ? SQLITE_OK : st.rc();
    return out;
}

struct Problem {
    Outcome outcome;
    std::string reason;
};

// Looks at the file before SQLite does: SQLite may drop the side files of a main file it cannot read.
std::optional<Problem> headerProblem(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // A missing file is no problem, since SQLite will create it.
    if (!fs::exists(st)) return std::nullopt;
    if (!fs::is_regular_file(st)) return Problem{Outcome::Failed, "not a regular file"};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Problem{Outcome::Failed, std::string("cannot be read: ") + std::strerror(errno)};
    char header[16];
    const ssize_t n = ::read(fd, header, sizeof header);
    // Saved at once because close() may overwrite errno.
    const int readError = errno;
    ::close(fd);
    if (n < 0) return Problem{Outcome::Failed, std::string("cannot be read: ") + std::strerror(readError)};
    if (n == 0) return std::nullopt;  // empty: a new database
    // The 16 bytes compared are the 15 visible characters and the literal's terminating zero,
    // which belongs to the file header.
    if (n < 16 || std::memcmp(header, "SQLite format 3", 16) != 0)
        return Problem{Outcome::Damaged, "not a SQLite database"};
    return std::nullopt;
}

// Opens, checks and loads one database; on anything but Ok the connection is closed.
Attempt tryOpen(const std::string& path, bool memory, Log& log) {
    Attempt a;
    if (!memory) {
        if (auto problem = headerProblem(path)) return fail(std::move(a), problem->outcome, problem->reason);
    }
    const char* file = memory ? ":memory:" : path.c_str();
    // SQLite usually hands back a connection even when opening fails; failRc() takes the message
    // from it and closes it.
    int rc = sqlite3_open_v2(file, &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failRc(std::move(a), rc);
    // Set before the first query, so a lock held by another program is waited for. If it outlasts
    // the timeout, the busy code is classified as Failed and the file stays where it is.
    sqlite3_busy_timeout(a.db, kBusyTimeoutMs);

    if (!memory) {
        // The check answers with a single "ok" row, or with rows describing damage, the first of
        // which becomes the reason.
        std::string check = firstRow(a.db, "PRAGMA quick_check", rc);
        if (rc != SQLITE_OK) return failRc(std::move(a), rc);
        if (check != "ok") return fail(std::move(a), Outcome::Damaged, "damaged: " + check);
        // SQLite quietly opens a write-protected file read-only even when asked for read and
        // write, so success above does not prove that sets can be stored.
        if (sqlite3_db_readonly(a.db, "main") == 1) return fail(std::move(a), Outcome::Failed, "read-only");
    }

    // Recognise the file before changing anything in it.
    const std::string version = firstRow(a.db, "PRAGMA user_version", rc);
    if (rc != SQLITE_OK) return failRc(std::move(a), rc);
    const std::string objects = firstRow(a.db, "SELECT count(*) FROM sqlite_master", rc);
    if (rc != SQLITE_OK) return failRc(std::move(a), rc);
    // Both conditions are needed: a file at version 0 that already has tables belongs to something
    // else, and the version check then rejects it before a table is added to it.
    const bool fresh = version == "0" && objects == "0";
    if (!fresh) {
        if (version != std::to_string(kSchemaVersion))
            return fail(std::move(a), Outcome::Damaged, "unknown schema version " + version);
        if (!schemaMatches(a.db, rc)) {
            if (rc != SQLITE_OK) return failRc(std::move(a), rc);
            return fail(std::move(a), Outcome::Damaged, "unknown schema");
        }
    }

    if (!memory) {
        // small pages: a set writes one small frame to the log (the size only takes on a new file)
        if (fresh) {
            // Has to come before the switch to WAL, after which SQLite no longer changes the page
            // size.
            rc = sqlite3_exec(a.db, "PRAGMA page_size = 1024", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return failRc(std::move(a), rc);
        }
        std::string mode = firstRow(a.db, "PRAGMA journal_mode = WAL", rc);
        if (rc != SQLITE_OK) return failRc(std::move(a), rc);
        // When SQLite cannot switch, it reports the mode still in force instead of an error. The
        // store works in that mode too, so this is only a warning.
        if (mode != "wal")
            log.warning("Preference file " + path + " runs in journal mode " + mode + " instead of wal");
        // NORMAL: a commit is written to the log but not synced; checkpoints sync. The log file is cut
        // back to a few megabytes when it starts over.
        rc = sqlite3_exec(a.db, "PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = 4194304", nullptr,
                          nullptr, nullptr);
        if (rc != SQLITE_OK) return failRc(std::move(a), rc);
    }

    if (fresh) {
        // The table and the version number are committed together, so an interrupted creation
        // leaves a file that still counts as fresh next time. On an error, closing the connection
        // rolls the transaction back.
        rc = sqlite3_exec(a.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(a.db, kCreateSchema, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(a.db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failRc(std::move(a), rc);
        return a;
    }
    loadRows(a, log, rc);
    if (rc != SQLITE_OK) return failRc(std::move(a), rc);
    return a;
}

// Renames without ever replacing an existing file.
bool renameNoReplace(const std::string& from, const std::string& to) {
    // With this flag the kernel does the existence test and the rename as one step, so no other
    // process can slip a file in between.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only the codes for an unsupported flag or call lead to the fallback. Other failures keep
    // their errno, which moveAside() reads.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // the file system lacks the flag: check, then rename
    if (pathExists(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Moves the file and its SQLite side files to "<path>.corrupt-<n>" for the first free n.
std::optional<std::string> moveAside(const std::string& path, std::string& error) {
    for (int n = 1; n < 100000; ++n) {
        std::string target = path + ".corrupt-" + std::to_string(n);
        if (pathExists(target)) continue;
        if (!renameNoReplace(path, target)) {
            // The name was taken between the check and the rename, so the next number is tried.
            if (errno == EEXIST) continue;
            error = std::strerror(errno);
            return std::nullopt;
        }
        // SQLite finds side files by appending to the main file's name, so they must keep matching
        // names: with n = 2, "prefs.db-wal" becomes "prefs.db.corrupt-2-wal". It also keeps an old
        // log from lying beside the new database.
        for (const char* side : {"-wal", "-shm", "-journal"}) {
            if (pathExists(path + side)) renameNoReplace(path + side, target + side);
        }
        return target;
    }
    error = "no free name";
    return std::nullopt;
}

}  // namespace

namespace detail {

// Every statement a set, delete or transaction runs, prepared once.
struct PrefStatements {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    explicit PrefStatements(sqlite3* db) {
        prepare(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", upsert);
        prepare(db, "DELETE FROM prefs WHERE key = ?1", remove);
        prepare(db, "DELETE FROM prefs", removeAll);
        prepare(db, "BEGIN IMMEDIATE", begin);
        prepare(db, "COMMIT", commit);
        prepare(db, "ROLLBACK", rollback);
    }
    ~PrefStatements() {
        for (sqlite3_stmt* st : {upsert, remove, removeAll, begin, commit, rollback})
            sqlite3_finalize(st);
    }
    PrefStatements(const PrefStatements&) = delete;
    PrefStatements& operator=(const PrefStatements&) = delete;

    // run() returns false for a null statement, so a store that failed this check reports failed
    // writes and keeps the values as unsaved.
    bool ok() const { return upsert && remove && removeAll && begin && commit && rollback; }

    // Runs a statement to its end and makes it ready for the next run.
    static bool run(sqlite3_stmt* st) {
        if (!st) return false;
        const int rc = sqlite3_step(st);
        // The reset ends the statement so that it can run again. Clearing the bindings drops the
        // pointers that writeRow() binds without copying, before the caller's strings go away.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE;
    }

private:
    static void prepare(sqlite3* db, const char* sql, sqlite3_stmt*& out) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr) != SQLITE_OK) {
            sqlite3_finalize(out);
            out = nullptr;
        }
    }
};

// Folds the log back into the main file on a connection of its own, so the main thread never
// waits for the syncs a checkpoint makes. Passive: it never blocks a writer.
class PrefCheckpointer {
public:
    explicit PrefCheckpointer(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}
    ~PrefCheckpointer() {
        {
            // stop_ changes under the mutex so that the thread cannot miss it between testing its
            // condition and going to sleep. The join then waits for a checkpoint already in
            // progress.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    PrefCheckpointer(const PrefCheckpointer&) = delete;
    PrefCheckpointer& operator=(const PrefCheckpointer&) = delete;

    // Cheap while a checkpoint is under way: one atomic exchange, no lock.
    void request() {
        // exchange() returns the old value, so only the call that turns busy_ from false to true
        // goes on to wake the thread.
        if (busy_.exchange(true)) return;
        {
            std::lock_guard lock(mutex_);
            requested_ = true;
        }
        wake_.notify_one();
    }

private:
    // The mutex guards just the two flags and is released while SQLite works, so request() does
    // not wait behind disk writes.
    void run() {
        sqlite3* db = nullptr;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || requested_; });
            if (stop_) break;
            requested_ = false;
            lock.unlock();
            // The connection is opened at the first request and then kept. If opening fails, db
            // stays null, the rounds are skipped and the next request tries again.
            if (!db) db = openForCheckpoints();
            // Rounds until the whole log is in the main file, so the next set can start the log over;
            // writes during a round leave some behind. A failure only leaves the log longer; save()
            // reports what matters.
            while (db) {
                int logged = 0;
                int copied = 0;
                const int rc =
                    sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
                // logged counts the frames in the log and copied those already in the main file:
                // 4000 and 3950 lead to another round, 4000 and 4000 end it.
                if (rc != SQLITE_OK || copied >= logged) break;
                lock.lock();
                // Waiting on the condition variable instead of sleeping lets the destructor cut
                // the pause short.
                const bool stopping = wake_.wait_for(lock, kCheckpointPause, [this] { return stop_; });
                lock.unlock();
                if (stopping) break;
            }
            // Cleared before the lock is taken again. A request arriving in between sets
            // requested_, which the wait tests before sleeping, so it is not lost.
            busy_ = false;
            lock.lock();
        }
        lock.unlock();
        sqlite3_close_v2(db);
    }

    // A connection knows the file is in WAL mode only once it has read from it.
    sqlite3* openForCheckpoints() const {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
            return db;
        // A failed open can still return a connection, which has to be closed.
        sqlite3_close_v2(db);
        return nullptr;
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stop_ = false;
    std::atomic<bool> busy_{false};  // asked for and not yet done
    std::thread thread_;             // last: starts after the members above exist
};

}  // namespace detail

namespace {

// Bitwise for floats, so 0 and -0 differ and a NaN equals itself.
bool sameValue(const PrefStore::Value& a, const PrefStore::Value& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(*fb);
    return a == b;
}

}  // namespace

// The store gets an empty path_, which keeps the constructor from starting a checkpointer, and
// remembers the intended path for the message in save().
std::unique_ptr<PrefStore> PrefStore::inMemoryFallback(const std::string& intendedPath, Log& log) {
    Attempt a = tryOpen({}, true, log);
    auto store = std::unique_ptr<PrefStore>(new PrefStore(a.db, {}, log));
    store->intendedPath_ = intendedPath;
    return store;
}

std::unique_ptr<PrefStore> PrefStore::open(const std::string& path, Log& log) {
    if (path.empty() || path == ":memory:") return inMemoryFallback({}, log);

    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        // A folder that already exists is not an error here.
        fs::create_directories(parent, ec);
        if (ec) {
            log.error("Could not create the preference folder " + parent.string() + " (" + ec.message() +
                      "); preferences are kept in memory only");
            return inMemoryFallback(path, log);
        }
    }

    Attempt a = tryOpen(path, false, log);
    if (a.outcome == Outcome::Damaged) {
        std::string error;
        std::optional<std::string> aside = moveAside(path, error);
        if (!aside) {
            log.error("Preference file " + path + " is unreadable (" + a.reason +
                      ") and could not be moved aside (" + error + "); preferences are kept in memory only");
            return inMemoryFallback(path, log);
        }
        log.error("Preference file " + path + " is unreadable (" + a.reason + "); moved it to " + *aside +
                  " and started on defaults");
        // The name is free now, so this attempt starts a new database. There is no second move: if
        // this one fails as well, the check below switches to memory.
        a = tryOpen(path, false, log);
    }
    if (a.outcome != Outcome::Ok) {
        log.error("Could not open preference file " + path + " (" + a.reason +
                  "); left it as it is and kept preferences in memory only");
        return inMemoryFallback(path, log);
    }
    // The connection passes from the attempt to the store, whose destructor closes it.
    auto store = std::unique_ptr<PrefStore>(new PrefStore(a.db, path, log));
    store->cache_ = std::move(a.values);
    return store;
}

PrefStore::PrefStore(sqlite3* db, std::string path, Log& log)
    : db_(db), path_(std::move(path)), intendedPath_(path_), log_(log) {
    statements_ = std::make_unique<detail::PrefStatements>(db_);
    if (!statements_->ok())
        log_.error(std::string("Could not prepare the preference store: ") + sqlite3_errmsg(db_));
    if (!path_.empty()) {
        // checkpoints happen off the main thread, never inside a commit
        sqlite3_wal_autocheckpoint(db_, 0);
        checkpointer_ = std::make_unique<detail::PrefCheckpointer>(path_);
        // Must come after sqlite3_wal_autocheckpoint, which uses the same single hook slot and
        // would replace this one. The checkpointer already exists by now, since onWalCommit()
        // reaches it through this.
        sqlite3_wal_hook(db_, &PrefStore::onWalCommit, this);
    }
}

PrefStore::~PrefStore() {
    // The order matters: the hook goes first so that no commit calls into a checkpointer being
    // destroyed, then the thread is joined, and the statements are finalized before their
    // connection closes.
    if (db_) sqlite3_wal_hook(db_, nullptr, nullptr);
    checkpointer_.reset();
    statements_.reset();
    sqlite3_close_v2(db_);
}

int PrefStore::onWalCommit(void* self, sqlite3*, const char*, int pages) {
    // Called after a commit in WAL mode with the log's current length in pages, so a log past the
    // limit asks again at each commit. Any result other than SQLITE_OK would be reported as an
    // error of the statement that committed.
    auto* store = static_cast<PrefStore*>(self);
    if (pages >= kCheckpointPages && store->checkpointer_) store->checkpointer_->request();
    return SQLITE_OK;
}

int PrefStore::getInt(const std::string& key, int def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    // Types are not converted: after setFloat("v", 2), getInt("v", 7) returns 7. getFloat() and
    // getString() follow the same rule.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float PrefStore::getFloat(const std::string& key, float def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string PrefStore::getString(const std::string& key, const std::string& def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void PrefStore::setInt(const std::string& key, int value) {
    put(key, value);
}
void PrefStore::setFloat(const std::string& key, float value) {
    put(key, value);
}
void PrefStore::setString(const std::string& key, const std::string& value) {
    put(key, value);
}

bool PrefStore::hasKey(const std::string& key) const {
    return cache_.contains(key);
}

void PrefStore::deleteKey(const std::string& key) {
    // std::monostate stands for a deletion in put(), writeRow(), settle() and the observer call;
    // it is never stored in cache_.
    put(key, std::monostate{});
}

void PrefStore::deleteAll() {
    // The keys are collected before the cache is cleared because each one is settled on its own:
    // the observer hears of one deletion per key, or, if the statement fails, each key becomes an
    // unsaved deletion.
    std::vector<std::string> removed = keys();
    for (const auto& [key, value] : unsaved_)
        if (!cache_.contains(key)) removed.push_back(key);  // a delete that did not reach the file yet
    if (removed.empty()) return;
    cache_.clear();
    const bool written = detail::PrefStatements::run(statements_->removeAll);
    if (!written) log_.error(std::string("Could not delete the stored preferences: ") + sqlite3_errmsg(db_));
    for (const std::string& key : removed)
        settle(key, std::monostate{}, written);
}

void PrefStore::put(const std::string& key, Value value) {
    auto it = cache_.find(key);
    // A missing key is compared with "deleted", so deleting a key that is not there counts as
    // unchanged.
    const bool same =
        it == cache_.end() ? std::holds_alternative<std::monostate>(value) : sameValue(it->second, value);
    // an unchanged value writes nothing, unless its last write has not reached the file
    if (same && !unsaved_.contains(key)) return;
    if (std::holds_alternative<std::monostate>(value)) {
        cache_.erase(key);
    } else if (it != cache_.end()) {
        it->second = value;
    } else {
        cache_.emplace(key, value);
    }
    // The cache already has the new value and keeps it when the write fails, so reads see the
    // latest set while settle() holds the value back for save(). That is why value was copied into
    // the cache and not moved.
    const bool written = writeRow(key, value);
    if (!written) log_.error("Could not store preference \"" + key + "\": " + sqlite3_errmsg(db_));
    settle(key, std::move(value), written);
}

// Decides what becomes of one write. A failed one is parked in unsaved_ with its newest value; one
// inside a transaction waits in committing_, since a rollback can still undo it; otherwise it is
// committed, and the observer is told.
void PrefStore::settle(const std::string& key, Value value, bool written) {
    if (!written) {
        unsaved_.insert_or_assign(key, std::move(value));
    } else if (transactionDepth_ > 0) {
        committing_.emplace_back(key, std::move(value));
    } else {
        unsaved_.erase(key);
        notify(key, value);
    }
}

bool PrefStore::writeRow(const std::string& key, const Value& value) {
    const detail::PrefStatements& st = *statements_;
    if (std::holds_alternative<std::monostate>(value)) {
        if (!st.remove) return false;
        // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, which works because
        // key outlives run().
        sqlite3_bind_text(st.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return detail::PrefStatements::run(st.remove);
    }
    if (!st.upsert) return false;
    sqlite3_bind_text(st.upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(st.upsert, 2, kTypeInt);
        sqlite3_bind_int64(st.upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(st.upsert, 2, kTypeFloat);
        // A double holds every float value exactly, so narrowing it again in loadRows() gives back
        // the same number.
        sqlite3_bind_double(st.upsert, 3, static_cast<double>(*f));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(st.upsert, 2, kTypeString);
        sqlite3_bind_text(st.upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return detail::PrefStatements::run(st.upsert);
}

void PrefStore::notify(const std::string& key, const Value& value) {
    if (!observer_) return;
    // The row is already committed and the caller may have more keys to announce, so an exception
    // from the observer is logged and goes no further.
    try {
        observer_(key, value);
    } catch (const std::exception& e) {
        log_.error("Preference write observer failed on \"" + key + "\": " + e.what());
    } catch (...) {
        log_.error("Preference write observer failed on \"" + key + "\"");
    }
}

void PrefStore::transaction(const std::function<void()>& body) {
    // A nested call joins the outer transaction. Its writes are undone only if an exception leaves
    // the outermost body.
    if (transactionDepth_ > 0) {
        body();
        return;
    }
    ENG_ASSERT(committing_.empty(), "preference store");
    // transactionDepth_ is still 0 on this path, so settle() treats each write in the body as
    // committed by itself.
    if (!detail::PrefStatements::run(statements_->begin)) {
        // still committed one write at a time, just not all at once
        log_.error(std::string("Could not begin a preference transaction: ") + sqlite3_errmsg(db_));
        body();
        return;
    }
    // A SQL rollback restores only the database, so the maps are copied beforehand. The cost grows
    // with the number of stored preferences, once per outermost transaction.
    const auto cacheBefore = cache_;
    const auto unsavedBefore = unsaved_;
    ++transactionDepth_;
    try {
        body();
    } catch (...) {
        --transactionDepth_;
        detail::PrefStatements::run(statements_->rollback);
        cache_ = cacheBefore;
        unsaved_ = unsavedBefore;
        // Dropping the queue means the observer never hears of writes that were undone.
        committing_.clear();
        throw;
    }
    --transactionDepth_;
    // The queue is moved out, and the depth lowered, before any observer runs, so an observer may
    // set preferences or start a transaction of its own.
    auto done = std::move(committing_);
    committing_.clear();
    if (detail::PrefStatements::run(statements_->commit)) {
        // All keys leave unsaved_ before the first notification. In a single loop, a failed write
        // made by an observer could be erased again by a later key.
        for (auto& [key, value] : done)
            unsaved_.erase(key);
        for (auto& [key, value] : done)
            notify(key, value);
        return;
    }
    log_.error(std::string("Could not commit a preference transaction: ") + sqlite3_errmsg(db_));
    // A failed COMMIT may leave the transaction open or already rolled back. Autocommit being off
    // shows that it is still open and must be ended before the next BEGIN.
    if (!sqlite3_get_autocommit(db_)) detail::PrefStatements::run(statements_->rollback);
    // A key set twice is in the list twice; going through it in order leaves the later value for
    // save() to retry. The cache is not turned back here, unlike after an exception.
    for (auto& [key, value] : done)
        unsaved_.insert_or_assign(key, std::move(value));
}

bool PrefStore::save() {
    if (transactionDepth_ > 0) {
        log_.warning("Preference save inside a transaction does nothing");
        return false;
    }
    bool ok = true;
    if (fellBack()) {
        // the same every save (on quit, at the end of the run): said once
        if (!saidFellBack_)
            log_.error("Preferences not saved: " + intendedPath_ +
                       " could not be used; they are kept in memory only");
        saidFellBack_ = true;
        ok = false;
    }
    if (!unsaved_.empty()) {
        bool written = detail::PrefStatements::run(statements_->begin);
        // The first failed row makes the rest skip, and the commit with them, so the unsaved keys
        // reach the file together or not at all.
        for (const auto& [key, value] : unsaved_)
            written = written && writeRow(key, value);
        written = written && detail::PrefStatements::run(statements_->commit);
        if (written) {
            // Moved out first, because an observer may write preferences and so change unsaved_
            // during the loop.
            auto done = std::move(unsaved_);
            unsaved_.clear();
            for (const auto& [key, value] : done)
                notify(key, value);
        } else {
            log_.error(std::string("Preferences not saved: ") + sqlite3_errmsg(db_));
            // unsaved_ is left as it was, so the next save() tries the same keys again.
            if (!sqlite3_get_autocommit(db_)) detail::PrefStatements::run(statements_->rollback);
            ok = false;
        }
    }
    // Unlike the passive background rounds, this checkpoint waits for other users of the file, up
    // to the busy timeout. If it still cannot finish, the save counts as failed.
    if (!inMemory()) {
        // syncs the log, copies it into the main file, syncs that and empties the log
        const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            log_.error("Preferences not saved: could not sync " + path_ + ": " + sqlite3_errmsg(db_));
            ok = false;
        }
    }
    return ok;
}

std::vector<std::string> PrefStore::keys() const {
    std::vector<std::string> out;
    out.reserve(cache_.size());
    for (const auto& [key, value] : cache_)
        out.push_back(key);
    return out;
}

std::optional<PrefStore::Value> PrefStore::raw(const std::string& key) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    return it->second;
}

std::string defaultPrefsPath(std::string_view appName, std::string_view xdgDataHome, std::string_view home) {
    std::string base;
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask. With home
    // "/home/user" and the app name "Game", the result is "/home/user/.local/share/Game/prefs.db".
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
        base = xdgDataHome;
    } else {
        base = std::string(home) + "/.local/share";
    }
    return (fs::path(base) / std::string(appName) / "prefs.db").string();
}

std::string defaultPrefsPath(std::string_view appName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string homeDir = home ? home : "";
    if (homeDir.empty()) {
        // With HOME unset or empty, the home folder comes from the user's entry in the password
        // database.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) homeDir = pw->pw_dir;
    }
    return defaultPrefsPath(appName, xdg ? xdg : "", homeDir);
}

}  // namespace eng
