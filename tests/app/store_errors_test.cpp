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

// Runs a few frames without a transcript; stdout is dropped, stderr kept.
GameRun runWithPrefs(const std::string& prefs) {
    const std::string data = std::string(NT_SOURCE_DIR) + "/tests/data/runner";
    const test::GameRun r = test::runCommand(std::string(NT_GAME_EXE) + " --scenes " + data + " --prefs " +
                                             prefs + " --frames 3 2>&1 >/dev/null");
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

}  // namespace
