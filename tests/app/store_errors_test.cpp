// An unusable preference store: the game goes on with defaults, exits 0 and says so on stderr.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/GameRun.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status;
    std::string stderrText;
};

// Runs a few frames of the runner's scenes (or `args`); stdout is dropped, stderr kept.
GameRun runWithPrefs(const std::string& prefs, const std::string& args = " --scenes " +
                                                                         std::string(NT_SOURCE_DIR) +
                                                                         "/tests/data/runner --frames 3") {
    const test::GameRun r =
        test::runCommand(std::string(NT_GAME_EXE) + args + " --prefs " + prefs + " 2>&1 >/dev/null");
    return {r.status, r.output};
}

TEST(StoreErrors, AreSaidOnStandardErrorAndTheGameGoesOnWithDefaults) {
    const fs::path dir = fs::path(NT_BINARY_DIR) / "store-errors";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "notadb.db") << "plain text, not a database";
    std::ofstream(dir / "plainfile") << "x";
    const struct {
        std::string prefs;
        std::string atOpen;  // what stderr says when the store opens
        bool saved;          // whether the final save still works (a fresh file in place)
    } cases[] = {
        {(dir / "notadb.db").string(), "is unreadable (not a SQLite database); moved it to", true},
        {(dir / "plainfile" / "prefs.db").string(), "Could not create the preference folder", false},
        {dir.string(), "(not a regular file); left it as it is", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefs);
        GameRun r = runWithPrefs(c.prefs);
        EXPECT_EQ(r.status, 0) << r.stderrText;
        EXPECT_NE(r.stderrText.find("error: "), std::string::npos) << r.stderrText;
        EXPECT_NE(r.stderrText.find(c.atOpen), std::string::npos) << r.stderrText;
        const bool saidNotSaved = r.stderrText.find("Preferences not saved: " + c.prefs) != std::string::npos;
        EXPECT_EQ(saidNotSaved, !c.saved) << r.stderrText;
    }
    EXPECT_TRUE(fs::exists(dir / "notadb.db.corrupt-1"));
}

// The player quits from the menu: the store is saved on the quit and at the end of the run, and the
// store that cannot be used is said once.
TEST(StoreErrors, AnUnusableStoreIsSaidOncePerRun) {
    const fs::path dir = fs::path(NT_BINARY_DIR) / "store-errors-quit";
    fs::remove_all(dir);
    fs::create_directories(dir / "prefs.db");
    std::ofstream(dir / "quit.play") << "expect log \"Could not open preference file\"\n"
                                        "tap /MenuCanvas/MainPanel/ExitBtn\n"
                                        "wait 1.1\n"
                                        "tap /MenuCanvas/ExitPanel/YesBtn\n";
    GameRun r =
        runWithPrefs((dir / "prefs.db").string(), " --scene 1 --script " + (dir / "quit.play").string());
    // (the quit ends the script at its last step, before an `expect log` could match the save's error)
    const std::string said = "error: Preferences not saved: " + (dir / "prefs.db").string();
    const std::size_t first = r.stderrText.find(said);
    ASSERT_NE(first, std::string::npos) << r.stderrText;
    EXPECT_EQ(r.stderrText.find(said, first + 1), std::string::npos) << r.stderrText;
}

}  // namespace
