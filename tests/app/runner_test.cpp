#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace {

struct GameRun {
    int status;
    std::string output;
};

GameRun runGame(const std::string& args) {
    std::string data = std::string(NT_SOURCE_DIR) + "/tests/data/runner";
    // ctest runs the tests in parallel: a store of each test's own
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string db = std::string(NT_BINARY_DIR) + "/runner-" + test->name() + ".db";
    for (const char* end : {"", "-wal", "-shm"})
        std::remove((db + end).c_str());
    std::string cmd =
        std::string(NT_GAME_EXE) + " --scenes " + data + " --prefs " + db + " " + args + " 2>&1";
    GameRun r{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p))
        r.output += buf.data();
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string script(const char* name) {
    return std::string(NT_SOURCE_DIR) + "/tests/data/runner/" + name;
}

}  // namespace

TEST(PlayRunner, AScriptThatMeetsEveryExpectationExitsZero) {
    GameRun r = runGame("--script " + script("pass.play"));
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(PlayRunner, AFailedExpectationNamesTheLineAndWhatWasFound) {
    GameRun r = runGame("--script " + script("fail.play"));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("fail.play:4: expected /Root/Hidden active, got inactive"), std::string::npos)
        << r.output;
}

TEST(PlayRunner, AStepThatCannotBeTakenFailsWithItsReason) {
    GameRun r = runGame("--script " + script("fail_tap.play"));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("fail_tap.play:2: cannot tap /UI/Off:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("inactive"), std::string::npos) << r.output;
}

TEST(PlayRunner, MalformedScriptsAndArgumentsExitTwoBeforePlaying) {
    GameRun r = runGame("--script " + script("malformed.play"));
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("malformed.play:2: expected `frames N`"), std::string::npos) << r.output;
    for (const char* bad : {"--step 0", "--ads sometimes", "--frames", "--bogus", "--scene 9"}) {
        GameRun b = runGame(bad);
        EXPECT_EQ(b.status, 2) << bad << ": " << b.output;
    }
}

// A bad remote file logs an error as the game starts: a script must expect it.
TEST(PlayRunner, AWarningOrErrorNoExpectationMatchedFailsTheRun) {
    const std::string remote = " --remote " + script("no-such-remote.json");
    GameRun ok = runGame("--script " + script("log_expected.play") + remote);
    EXPECT_EQ(ok.status, 0) << ok.output;

    GameRun seen = runGame("--script " + script("log_unexpected.play") + remote);
    EXPECT_EQ(seen.status, 1) << seen.output;
    EXPECT_NE(
        seen.output.find("log_unexpected.play:2: expected no log \"cannot be read\", got \"remote values"),
        std::string::npos)
        << seen.output;
    EXPECT_NE(seen.output.find("log_unexpected.play: unexpected error \"remote values file"),
              std::string::npos)
        << seen.output;

    GameRun bare = runGame("--frames 1" + remote);
    EXPECT_EQ(bare.status, 1) << bare.output;
    EXPECT_NE(bare.output.find("unexpected error"), std::string::npos) << bare.output;
}

TEST(PlayRunner, WithoutAScriptItRunsForTheGivenTimeAndPrintsTheTranscript) {
    GameRun r = runGame("--frames 5 --transcript");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("scene 0 \"Start\" loaded"), std::string::npos) << r.output;
}
