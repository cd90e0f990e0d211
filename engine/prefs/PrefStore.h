#pragma once
// The preference store: int (32-bit), float and string values by key on SQLite.
//
// - Every value is stored with its type; a missing key, or a key stored as another type, reads as the
//   caller's default.
// - Reads come from an in-memory cache loaded at open.
// - Every set is committed when it returns (WAL, synchronous=NORMAL, one commit per set), so a killed
//   process loses nothing that was set; no set waits for the disk (a power loss may cost the last
//   few). A set of the value already stored writes nothing. Sets inside transaction() land together.
// - save() is the one barrier that syncs to disk; it reports failure. The log file is folded back
//   into the main file by a background connection once it grows past a few megabytes, so a set never
//   waits for that either.
// - SQL is fixed text, prepared once; keys and values are always bound parameters.
// - A file that is not a SQLite database, is damaged or has another schema is renamed to
//   "<path>.corrupt-<n>" (never deleted), an error naming both paths is logged and the store starts
//   empty on a fresh file. A file that is locked, cannot be read or is not a regular file is left
//   alone: an error is logged and the store runs in memory. Stored rows of an unknown type are
//   skipped with a warning and left as they are.
// - Single-threaded: use it from the main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace eng {

class Log;
namespace detail {
struct PrefStatements;
class PrefCheckpointer;
}  // namespace detail

class PrefStore {
public:
    // monostate stands for "no value" (a deleted key) in write notifications.
    using Value = std::variant<std::monostate, int, float, std::string>;
    using WriteObserver = std::function<void(const std::string& key, const Value& value)>;

    // Opens or creates the store at `path`, creating missing parent folders. "" or ":memory:" give an
    // in-memory store. Never returns null: when no file can be used at all (an error is logged) the
    // store runs in memory.
    static std::unique_ptr<PrefStore> open(const std::string& path, Log& log);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Runs `body`; every set and delete inside it commits together when it returns. If body throws,
    // nothing it did is kept (cache included) and the exception propagates. Nested calls join the outer.
    void transaction(const std::function<void()>& body);

    // The barrier: writes that failed earlier are retried, then the log is checkpointed into the main
    // file and synced. False (with an error in the log) when anything could not be stored, also when
    // the store runs in memory because its file could not be used (that error is logged once).
    bool save();

    // Every key, in sorted order.
    std::vector<std::string> keys() const;
    // The stored value with its type; nullopt for a missing key (never a monostate).
    std::optional<Value> raw(const std::string& key) const;
    // Called after each set or delete is durable (after the commit inside a transaction); deletes pass
    // a monostate, deleteAll once per key it removed.
    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

    // The file in use; empty when the store runs in memory.
    const std::string& path() const { return path_; }
    bool inMemory() const { return path_.empty(); }
    // Meant for a file, but running in memory because the file could not be used.
    bool fellBack() const { return !intendedPath_.empty() && path_.empty(); }

private:
    PrefStore(sqlite3* db, std::string path, Log& log);
    static std::unique_ptr<PrefStore> inMemoryFallback(const std::string& intendedPath, Log& log);

    void put(const std::string& key, Value value);
    // Books a write that reached the file (or not): notify now, at commit, or keep it for save().
    void settle(const std::string& key, Value value, bool written);
    bool writeRow(const std::string& key, const Value& value);
    void notify(const std::string& key, const Value& value);
    static int onWalCommit(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* db_;
    std::string path_;
    std::string intendedPath_;  // the file asked for (also when running in memory instead)
    Log& log_;
    std::unique_ptr<detail::PrefStatements> statements_;
    std::unique_ptr<detail::PrefCheckpointer> checkpointer_;
    std::map<std::string, Value, std::less<>> cache_;
    // Keys whose last write did not reach the file (monostate = a delete); save() retries them.
    std::map<std::string, Value, std::less<>> unsaved_;
    WriteObserver observer_;
    int transactionDepth_ = 0;
    bool saidFellBack_ = false;                              // save() has said the store runs in memory
    std::vector<std::pair<std::string, Value>> committing_;  // written inside the open transaction
};

// "<data dir>/<appName>/prefs.db", the data dir being $XDG_DATA_HOME when it is an absolute path,
// else $HOME/.local/share.
std::string defaultPrefsPath(std::string_view appName);
std::string defaultPrefsPath(std::string_view appName, std::string_view xdgDataHome, std::string_view home);

}  // namespace eng
