#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

struct GameRun {
    int status;
    std::string output;
};

// With a store of the test's own unless store is false.
GameRun runGame(const std::string& args, bool store = true) {
    std::string data = std::string(NT_SOURCE_DIR) + "/tests/data/runner";
    // ctest runs the tests in parallel: a store of each test's own
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string db = std::string(NT_BINARY_DIR) + "/runner-" + test->name() + ".db";
    for (const char* end : {"", "-wal", "-shm"})
        std::remove((db + end).c_str());
    std::string cmd = std::string(NT_GAME_EXE) + " --scenes " + data + (store ? " --prefs " + db : "") + " " +
                      args + " 2>&1";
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

TEST(PlayRunner, AMalformedScriptExitsTwoBeforePlaying) {
    GameRun r = runGame("--script " + script("malformed.play"));
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("malformed.play:2: expected `frames N`"), std::string::npos) << r.output;
}

TEST(PlayRunner, HelpListsTheFlagsAndExitsZero) {
    GameRun r = runGame("--help");
    EXPECT_EQ(r.status, 0) << r.output;
    for (const char* flag :
         {"--script", "--scene", "--prefs", "--remote", "--seed", "--step", "--seconds", "--frames",
          "--memory", "--offline", "--ads", "--transcript", "--check", "--scenes"})
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

// Bad input: one clear error naming the flag (or the file and line) and what is wrong, exit 2.
struct BadInput {
    const char* args;
    const char* says;
};

TEST(PlayRunner, BadInputIsOneClearErrorAndExitsTwo) {
    const BadInput cases[] = {
        {"--bogus", "not expected: --bogus"},
        {"--frames", "--frames"},
        {"--ads sometimes", "--ads: sometimes not in {auto,off,script}"},
        {"--scene 9", "--scene 9: no such build index"},
        {"--seconds 1 --frames 2", "--seconds excludes --frames"},
        {"--check --scene 1", "--check does not play: it takes no --scene"},
        {"--check --transcript", "--check does not play: it takes no --transcript"},
        {"stray.json", "unexpected argument stray.json"},
        {"--frames 3 --script x.play", "--frames is for a run without a script"},
    };
    for (const BadInput& c : cases) {
        const bool check = std::string(c.args).find("--check") != std::string::npos;
        GameRun r = runGame(c.args, !check);
        EXPECT_EQ(r.status, 2) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << c.args << ": " << r.output;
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
