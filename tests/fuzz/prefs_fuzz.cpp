// Stored preference values. The first byte picks the shape of the file the store opens:
//   even: a database of the store's schema whose rows come from the input (key, type code, and a
//         value stored as an integer, a real, a text, a blob or null), as another program could leave it;
//   odd:  the rest of the input as the file's bytes (not a database, a damaged one).
// The typed getters must agree with the stored type (anything else reads as the default), a set
// must survive a reopen, rows the store cannot read must be left as they were, and a file it cannot
// use must be moved aside, never lost.
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <variant>

#include "engine/log/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

namespace fs = std::filesystem;

struct Reader {
    const uint8_t* p;
    std::size_t n;
    bool empty() const { return n == 0; }
    uint8_t byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    std::string bytes(std::size_t count) {
        count = std::min(count, n);
        std::string s(reinterpret_cast<const char*>(p), count);
        p += count;
        n -= count;
        return s;
    }
    int64_t int64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | byte();
        return static_cast<int64_t>(v);
    }
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int64_t rowCount(const std::string& path) {
    sqlite3* db = nullptr;
    int64_t count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return count;
}

// Rows of the store's schema, keys and values bound as parameters.
void writeRows(const std::string& path, Reader& in) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) fuzz::fail("cannot make the database");
    sqlite3_exec(
        db,
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA user_version = 1;",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &st,
                       nullptr);
    for (int row = 0; row < 16 && !in.empty(); ++row) {
        const std::string key = in.bytes(in.byte() % 24);
        const uint8_t typeByte = in.byte();
        // mostly the store's own codes (0 int, 1 float, 2 string), sometimes anything
        const int64_t type = typeByte < 240 ? typeByte % 3 : in.int64();
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, type);
        switch (in.byte() % 5) {
            case 0:
                sqlite3_bind_int64(st, 3, in.int64());
                break;
            case 1: {
                const int64_t bits = in.int64();
                double d;
                std::memcpy(&d, &bits, sizeof d);
                sqlite3_bind_double(st, 3, d);
                break;
            }
            case 2: {
                const std::string text = in.bytes(in.byte() % 40);
                sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case 3: {
                const std::string blob = in.bytes(in.byte() % 40);
                sqlite3_bind_blob(st, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                sqlite3_bind_null(st, 3);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

bool sameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Every getter agrees with the stored type; other types read as the caller's default.
void checkGetters(const eng::PrefStore& s) {
    for (const std::string& key : s.keys()) {
        auto raw = s.raw(key);
        FUZZ_CHECK(raw && !std::holds_alternative<std::monostate>(*raw),
                   "a listed key without a value: " + key);
        FUZZ_CHECK(s.hasKey(key), key);
        if (const int* i = std::get_if<int>(&*raw)) {
            FUZZ_CHECK(s.getInt(key, 7) == *i, key);
        } else {
            FUZZ_CHECK(s.getInt(key, 7) == 7, key);
        }
        if (const float* f = std::get_if<float>(&*raw)) {
            FUZZ_CHECK(sameFloat(s.getFloat(key, 7.5f), *f), key);
        } else {
            FUZZ_CHECK(s.getFloat(key, 7.5f) == 7.5f, key);
        }
        if (const std::string* t = std::get_if<std::string>(&*raw)) {
            FUZZ_CHECK(s.getString(key, "def") == *t, key);
        } else {
            FUZZ_CHECK(s.getString(key, "def") == "def", key);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::clearScratch();
    const std::string path = fuzz::scratchDir() + "/prefs.db";
    Reader in{data + 1, size - 1};
    const bool asRows = data[0] % 2 == 0;
    std::string original;
    if (asRows) {
        writeRows(path, in);
    } else {
        original = in.bytes(in.n);
        fuzz::writeScratch("prefs.db", original);
    }
    const int64_t rowsBefore = asRows ? rowCount(path) : -1;

    eng::Log log;
    std::map<std::string, eng::PrefStore::Value> readable;
    {
        auto s = eng::PrefStore::open(path, log);
        checkGetters(*s);
        for (const std::string& key : s->keys())
            readable[key] = *s->raw(key);
        if (!asRows && !s->inMemory()) {
            // the file it could not use is kept aside, byte for byte
            const bool usedAsIs = fs::exists(path) && !fs::exists(path + ".corrupt-1");
            FUZZ_CHECK(usedAsIs || readFile(path + ".corrupt-1") == original,
                       "the unusable file was not kept");
        }
        s->setInt("fuzz.int", 42);
        s->setString("fuzz.text", "kept");
        readable["fuzz.int"] = 42;
        readable["fuzz.text"] = std::string("kept");
        FUZZ_CHECK(s->save() || s->inMemory(), "save failed on a usable file");
        if (s->inMemory()) return 0;
    }
    auto s = eng::PrefStore::open(path, log);
    checkGetters(*s);
    for (const auto& [key, value] : readable) {
        auto raw = s->raw(key);
        FUZZ_CHECK(raw && raw->index() == value.index(), "lost on reopen: " + key);
        if (const float* f = std::get_if<float>(&value)) {
            FUZZ_CHECK(sameFloat(std::get<float>(*raw), *f), key);
        } else {
            FUZZ_CHECK(*raw == value, key);
        }
    }
    if (asRows && rowsBefore >= 0) {
        // unreadable rows stay as they were; at most the two new keys were added
        const int64_t rowsAfter = rowCount(path);
        FUZZ_CHECK(rowsAfter >= rowsBefore && rowsAfter <= rowsBefore + 2, "rows lost");
    }
    return 0;
}
