// Bad input of every kind the executable meets, end to end: what it says, what it exits with, and
// the safe default it goes on with. Other tables hold more cases of some kinds: flag values and step
// values (runner_test.cpp), scene field values (tests/engine/core/scene_test.cpp), every fault the
// checker reports (tests/data/check/), unusable preference files (store_errors_test.cpp).
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/GameRun.h"

namespace {

namespace fs = std::filesystem;

using test::GameRun;

GameRun runGame(const std::string& args) {
    return test::runCommand(std::string(NT_GAME_EXE) + " " + args + " 2>&1");
}

class BadInput : public testing::Test {
protected:
    void SetUp() override {
        // ctest runs the tests in parallel: a folder of each test's own
        dir_ = fs::path(NT_BINARY_DIR) / "bad-input" /
               testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    std::string write(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    // A scene folder whose build table names one scene file (which may be left unwritten).
    std::string scenes(const std::string& name, const char* sceneText) {
        write(name + "/build.json",
              R"({ "scenes": [ { "index": 0, "name": "Only", "file": "scene.json" } ] })");
        if (sceneText) write(name + "/scene.json", sceneText);
        return (dir_ / name).string();
    }
    std::string prefs() const { return (dir_ / "prefs.db").string(); }
    fs::path dir_;
};

// A store with one good row and rows whose stored value does not match their type.
void writeGarbageStore(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const char* sql =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA user_version = 1;"
        "INSERT INTO prefs VALUES('Good', 0, 5);"
        "INSERT INTO prefs VALUES('Cash', 0, 'lots');"               // an int stored as text
        "INSERT INTO prefs VALUES('Volume', 1, x'00ff');"            // a float stored as a blob
        "INSERT INTO prefs VALUES('Name', 2, 12);"                   // a string stored as a number
        "INSERT INTO prefs VALUES('Huge', 0, 9223372036854775807);"  // past an int
        "INSERT INTO prefs VALUES('Odd', 99, 1);";                   // a type of no version
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

std::string storedText(const std::string& path, const char* key) {
    sqlite3* db = nullptr;
    std::string out = "(missing)";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT quote(value) FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

TEST_F(BadInput, EachKindGetsAClearErrorOrASafeDefault) {
    const std::string runner = std::string(NT_SOURCE_DIR) + "/tests/data/runner";
    const std::string play = " --prefs " + prefs() + " --scenes " + runner + " --script ";
    struct Case {
        const char* kind;
        std::string args;
        int status;
        std::string says;
    };
    const std::vector<Case> cases = {
        // scene files: nothing is built, the run stops with the file and what is wrong
        {"truncated scene", "--frames 1 --scenes " + scenes("truncated", R"({ "objects": [ { "name": "A", )"),
         2, "scene.json: [json.exception.parse_error.101] parse error"},
        {"scene of the wrong type", "--frames 1 --scenes " + scenes("array", R"([ { "name": "A" } ])"), 2,
         "scene.json: expected {\"objects\": [...]} or one object"},
        {"field of the wrong type", "--frames 1 --scenes " + scenes("type", R"({ "objects": [ { "name": "A",
             "components": [ { "class": "Text", "text": 3 } ] } ] })"),
         2, "scene.json: /A: Text.text: expected a string"},
        {"number out of range", "--frames 1 --scenes " + scenes("range", R"({ "objects": [ { "name": "A",
             "components": [ { "class": "Text", "fontSize": 1e300 } ] } ] })"),
         2, "scene.json: /A: Text.fontSize: 1e+300 is out of range"},
        {"unknown component", "--frames 1 --scenes " + scenes("class", R"({ "objects": [ { "name": "A",
             "components": [ { "class": "Lamp" } ] } ] })"),
         2, "scene.json: /A: Lamp: unknown class Lamp"},
        {"bad reference", "--frames 1 --scenes " + scenes("ref", R"({ "objects": [ { "name": "A",
             "components": [ { "class": "Button", "targetGraphic": "/Nowhere" } ] } ] })"),
         2, "scene.json: /A: Button.targetGraphic: no object at path /Nowhere"},
        {"missing prefab",
         "--frames 1 --scenes " + scenes("prefab", R"({ "objects": [ { "name": "A", "prefab": "Gone" } ] })"),
         2, "scene.json: /A: prefab: "},
        {"missing scene file", "--frames 1 --scenes " + scenes("noscene", nullptr), 2,
         "scene.json: cannot open file"},
        {"missing build table", "--frames 1 --scenes " + (dir_ / "nothing").string(), 2,
         "/nothing/build.json: cannot open file"},
        // play scripts: nothing plays, the line and what is wrong
        {"unknown script verb", play + write("verb.play", "frames 1\ndance /Root\n"), 2,
         "verb.play:2: unknown step `dance`"},
        {"unknown expectation", play + write("expect.play", "expect colour /Root red\n"), 2,
         "expect.play:1: unknown step `expect colour`"},
        {"bad number in a script", play + write("number.play", "frames 1e3\n"), 2,
         "number.play:1: expected `frames N`: 1e3 is not a whole number >= 0"},
        {"unterminated text", play + write("quote.play", "expect text /UI/Label \"Hello\n"), 2,
         "quote.play:1: unterminated quoted text"},
        {"missing script file", play + (dir_ / "gone.play").string(), 2, "gone.play: cannot open script"},
        // remote values: an error, and the game goes on with the defaults
        {"remote values not JSON",
         "--frames 1 --prefs " + prefs() + " --remote " + write("r1.json", "{\"AdInter\": "), 0,
         "error: remote values file '" + (dir_ / "r1.json").string() + "' is not valid JSON"},
        {"remote number past a double",
         "--frames 1 --prefs " + prefs() + " --remote " +
             write("r2.json", "{\"AdInter\": true, \"n\": 1e400}"),
         0, "is not valid JSON: [json.exception.out_of_range.406] number overflow"},
        {"remote value of the wrong type",
         "--frames 1 --prefs " + prefs() + " --remote " + write("r3.json", "{\"AdInter\": [true]}"), 0,
         "key \"AdInter\" holds array; values are true/false, numbers or texts"},
        {"missing remote file",
         "--frames 1 --prefs " + prefs() + " --remote " + (dir_ / "none.json").string(), 0,
         "none.json' cannot be read"},
        // absurd flag values: one line naming the flag
        {"seed past 64 bits", "--seed 18446744073709551616", 2,
         "--seed: 18446744073709551616 is not a whole number"},
        {"frames past a long", "--frames 99999999999999999999", 2,
         "--frames: 99999999999999999999 is not a whole"},
        {"step past a second", "--step 1e308", 2, "--step: 1e308 is not a step in [1e-6, 1] seconds"},
        {"memory in exponent form", "--memory 1e3", 2, "--memory: 1e3 is not a whole number of megabytes"},
        {"empty ads mode", "--ads ''", 2, "--ads:  not in {auto,off,script}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::remove(prefs());
        const GameRun r = runGame(c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

// Stored values that do not read as their type: each reads as its default with a warning, the good
// one reads as stored, and every row is left as it was.
TEST_F(BadInput, GarbageStoredValuesReadAsDefaultsAndStayStored) {
    writeGarbageStore(prefs());
    std::string text = "expect pref Good 5\n";
    for (const char* key : {"Cash", "Huge", "Name", "Odd", "Volume"}) {  // in the order they are read
        text += std::string("expect pref ") + key + " none\n";
        text += std::string("expect log \"Preference \\\"") + key + "\\\" has an unreadable stored value\"\n";
    }
    text += "pref Cash 7\nexpect pref Cash 7\n";
    const std::string runner = std::string(NT_SOURCE_DIR) + "/tests/data/runner";
    const GameRun r =
        runGame("--scenes " + runner + " --prefs " + prefs() + " --script " + write("garbage.play", text));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(storedText(prefs(), "Good"), "5");
    EXPECT_EQ(storedText(prefs(), "Cash"), "7");  // set by the script
    EXPECT_EQ(storedText(prefs(), "Volume"), "X'00FF'");
    EXPECT_EQ(storedText(prefs(), "Name"), "12");
    EXPECT_EQ(storedText(prefs(), "Huge"), "9223372036854775807");
    EXPECT_EQ(storedText(prefs(), "Odd"), "1");
}

}  // namespace
