/*
 * Runs the built game as a child process with different flags and play scripts, then checks its
 * exit status and the text it printed. runGame() builds the shell line, deletes the test's old
 * preference store and hands over to runCommand(); script() names a stored play script and
 * writeScript() makes one on the spot. In these tests status 0 means the run went through, 1 that
 * a script failed while playing, and 2 that the input was refused before play. Standard error is
 * folded into the output, so the checks see both streams as one text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/GameRun.h"

namespace {

using ::test::GameRun;

// With a store of the test's own unless store is false; on the runner's test scenes unless
// testScenes is false (then the game's own); `env` is NAME=VALUE settings (or -u NAME) for `env`.
GameRun runGame(const std::string& args, bool store = true, bool testScenes = true,
                const std::string& env = "") {
    std::string data = std::string(NT_SOURCE_DIR) + "/tests/data/runner";
    // ctest runs the tests in parallel: a store of each test's own
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The name is the test's, not the call's: several runs in one test use the same path, and each
    // starts empty because of the loop below.
    std::string db = std::string(NT_BINARY_DIR) + "/runner-" + test->name() + ".db";
    // SQLite can keep a write-ahead log and a shared-memory file beside the database, and a stale
    // one must not be paired with a new store. A file that is not there only makes the removal
    // fail, which is ignored.
    for (const char* end : {"", "-wal", "-shm"})
        std::remove((db + end).c_str());
    // A shell parses this line, and `args` and `env` go in unquoted, so spaces split them and
    // callers quote where they need to. With the defaults, "--frames 5" becomes: EXE --scenes DATA
    // --prefs DB --frames 5 2>&1.
    std::string cmd = (env.empty() ? "" : "env " + env + " ") + std::string(NT_GAME_EXE) +
                      (testScenes ? " --scenes " + data : "") + (store ? " --prefs " + db : "") + " " + args +
                      " 2>&1";
    return ::test::runCommand(cmd);
}

std::string script(const char* name) {
    return std::string(NT_SOURCE_DIR) + "/tests/data/runner/" + name;
}

// A script of the test's own, written under the build folder.
std::string writeScript(const std::string& name, const std::string& text) {
    // All scripts land in one folder and the name carries no test name, so tests that may run in
    // parallel need different names. Reusing a name within a test overwrites the earlier script.
    // The name also shows up in the game's messages: "gone" is reported as gone.play:1.
    std::string path = std::string(NT_BINARY_DIR) + "/" + name + ".play";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return path;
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

TEST(PlayRunner, AHiddenObjectIsNotGone) {
    // The object exists but is inactive, and `expect gone` asks for absence, so the step has to
    // fail.
    GameRun r = runGame("--script " + writeScript("gone", "expect gone /Root/Hidden\n"));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("gone.play:1: expected /Root/Hidden gone, got it there"), std::string::npos)
        << r.output;
}

TEST(PlayRunner, AStepThatCannotBeTakenFailsWithItsReason) {
    GameRun r = runGame("--script " + script("fail_tap.play"));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("fail_tap.play:2: cannot tap /UI/Off:"), std::string::npos) << r.output;
    // The reason is looked for separately from the prefix above, which leaves the wording between
    // them free to change.
    EXPECT_NE(r.output.find("inactive"), std::string::npos) << r.output;
}

TEST(PlayRunner, AMalformedScriptExitsTwoBeforePlaying) {
    GameRun r = runGame("--script " + script("malformed.play"));
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("malformed.play:2: expected `frames N`"), std::string::npos) << r.output;
}

TEST(PlayRunner, EveryStepIsReadBeforeAnythingPlays) {
    // The fault sits on the last line, behind a preference write and a frame. If steps were read
    // only as they were played, "pref Played" would be printed before the error.
    std::string path = writeScript("read-first", "pref Played 1\nframes 1\ncall Text NoSuchMethod\n");
    // Without --transcript a script run would not print its preference writes, and the last check
    // below would pass whatever happened.
    GameRun r = runGame("--transcript --script " + path);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("read-first.play:3: no method Text.NoSuchMethod"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("pref Played"), std::string::npos) << r.output;
}

TEST(PlayRunner, HelpListsTheFlagsAndExitsZero) {
    GameRun r = runGame("--help");
    EXPECT_EQ(r.status, 0) << r.output;
    // Only the flag names are looked for, so the help's wording can change freely; a new flag is
    // covered once it is added to this list.
    for (const char* flag : {"--script", "--scene", "--prefs", "--remote", "--seed", "--step", "--seconds",
                             "--frames", "--memory", "--offline", "--ads", "--transcript", "--check",
                             "--scenes", "--window", "--screenshot"})
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

// Bad input: one clear error naming the flag (or the script's line, or the scene file) and what is
// wrong, exit 2, nothing played. Numbers are range-checked before they narrow; durations stay inside
// the microsecond clocks.
struct BadInput {
    // Exactly one of `args` and `script` is set in each case; the null one tells the loop which
    // kind of run to make.
    const char* args;    // flags, or
    const char* script;  // a one-line script
    // Matched as a substring, so a case can stop where the rest of the message does not matter, as
    // "--step: 0 is not a step" does.
    const char* says;
    long lines = 1;  // lines printed besides a script's scene load
};

TEST(PlayRunner, BadInputIsOneClearErrorAndExitsTwo) {
    // Many numbers here are picked to look valid if narrowed too early. 4294967296 is 2^32, which
    // cut to 32 bits becomes 0, a usable scene index or layer. 1e39 is past the largest float,
    // about 3.4e38. 1e13 seconds is 1e19 microseconds, more than the 9.2e18 or so that a signed
    // 64-bit count holds. nan needs its own cases because it compares false with both ends of a
    // range.
    const BadInput cases[] = {
        {"--bogus", nullptr, "not expected: --bogus"},
        {"--frames", nullptr, "--frames"},
        {"--ads sometimes", nullptr, "--ads: sometimes not in {auto,off,script}"},
        {"--scene 9", nullptr, "--scene 9: no such build index"},
        {"--scene 4294967296", nullptr, "--scene: 4294967296 is not a build index"},
        // a run without a script prints its transcript: the error there, and on standard error
        {"--scene 2", nullptr, "prefabs/Self.json: /A/Again: prefab: prefab includes itself: Self -> Self",
         2},
        {"--scene 3", nullptr, "far.json: /Far: layer: expected a layer 0..31, got 4294967296", 2},
        {"--scene -1", nullptr, "--scene: -1 is not a build index"},
        {"--memory 4294967296", nullptr, "--memory: 4294967296 is not a whole number of megabytes"},
        {"--seed -1", nullptr, "--seed: -1 is not a whole number"},
        {"--frames -1", nullptr, "--frames: -1 is not a whole number of frames"},
        {"--seconds 1e13", nullptr, "--seconds: 1e13 is not a duration in [0, 1e9] seconds"},
        {"--seconds nan", nullptr, "--seconds: nan is not a duration"},
        {"--seconds inf", nullptr, "--seconds: inf is not a duration"},
        {"--seconds -1", nullptr, "--seconds: -1 is not a duration"},
        {"--step 1e-300", nullptr, "--step: 1e-300 is not a step in [1e-6, 1] seconds"},
        {"--step 0", nullptr, "--step: 0 is not a step"},
        {"--step -0.1", nullptr, "--step: -0.1 is not a step"},
        {"--seconds 1 --frames 2", nullptr, "--seconds excludes --frames"},
        {"--check --scene 1", nullptr, "--check does not play: it takes no --scene"},
        {"--check --transcript", nullptr, "--check does not play: it takes no --transcript"},
        {"stray.json", nullptr, "unexpected argument stray.json"},
        {"--frames 3 --script x.play", nullptr, "--frames is for a run without a script"},
        {"--screenshot x.png", nullptr, "--screenshot is for a run in the window: add --window"},
        {"--check --window", nullptr, "--check does not play: it takes no --window"},
        {nullptr, "scene 4294967296",
         "bad.play:1: expected `scene N`: 4294967296 is not a whole number in [0, 2147483647]"},
        {nullptr, "expect scene 4294967296", "bad.play:1: expected `expect scene N`: 4294967296 is not"},
        {nullptr, "pref Cash 99999999999",
         "bad.play:1: expected `pref KEY VALUE`: 99999999999 does not fit an int"},
        {nullptr, "expect pref Cash 99999999999",
         "bad.play:1: expected `expect pref KEY VALUE`: 99999999999"},
        {nullptr, "pref Ratio 1e39", "bad.play:1: expected `pref KEY VALUE`: 1e39 is neither"},
        {nullptr, "memory 4294967296",
         "bad.play:1: expected `memory MB`: 4294967296 is not a whole number in [0, 2147483647]"},
        {nullptr, "memory -1", "bad.play:1: expected `memory MB`: -1 is not"},
        {nullptr, "frames -1", "bad.play:1: expected `frames N`: -1 is not a whole number >= 0"},
        {nullptr, "call CheckpointManager ActivateCheckpoint 4294967296",
         "bad.play:1: expected `call C METHOD [ARG]`: 4294967296 is not a whole number that fits an int"},
        {nullptr, "call Image setFillAmount 1e39",
         "bad.play:1: expected `call C METHOD [ARG]`: 1e39 does not fit"},
        {nullptr, "call Button click now", "bad.play:1: Button.click takes no argument"},
        {nullptr, "call Button push", "bad.play:1: no method Button.push"},
        {nullptr, "expect active CheckpointManager.checkpoints[4294967296]",
         "bad.play:1: bad index in CheckpointManager.checkpoints[4294967296]"},
        {nullptr, "expect active CheckpointManager.checkpoints[-1]",
         "bad.play:1: bad index in CheckpointManager.checkpoints[-1]"},
        {nullptr, "tap Nobody.field", "bad.play:1: unknown class Nobody"},
        {nullptr, "tap Button.nothing", "bad.play:1: Button.nothing is not a reference field"},
        {nullptr, "wait 1e300", "bad.play:1: expected `wait S`: 1e300 is not a duration in [0, 1e9] seconds"},
        {nullptr, "wait 1e13", "bad.play:1: expected `wait S`: 1e13 is not a duration"},
        {nullptr, "wait nan", "bad.play:1: expected `wait S`: nan is not a duration"},
        {nullptr, "wait inf", "bad.play:1: expected `wait S`: inf is not a duration"},
        {nullptr, "wait -1", "bad.play:1: expected `wait S`: -1 is not a duration"},
        {nullptr, "clock +1e300", "bad.play:1: expected `clock +S`: 1e300 is not a duration"},
        {nullptr, "clock +nan", "bad.play:1: expected `clock +S`: nan is not a duration"},
        {nullptr, "clock +-5", "bad.play:1: expected `clock +S`: -5 is not a duration"},
        {nullptr, "press Jump for 1e300",
         "bad.play:1: expected `press NAME [for S]`: 1e300 is not a duration"},
        {nullptr, "stick 0 1 for inf", "bad.play:1: expected `stick X Y for S`: inf is not a duration"},
        {nullptr, "stick nan 1 for 1", "bad.play:1: expected `stick X Y for S`: nan is not a finite number"},
        {nullptr, "expect near /Root /Spot inf", "bad.play:1: expected `expect near T U D`: inf is not"},
    };
    for (const BadInput& c : cases) {
        // The transcript is on so that any step that did play would add a line and upset the count
        // below. The fixed name "bad" is why the expected messages begin with bad.play:1.
        std::string args = c.args ? c.args : "--transcript --script " + writeScript("bad", c.script);
        const bool check = args.find("--check") != std::string::npos;
        // A --check case gets no --prefs, so the helper adds no play flag of its own beside the
        // one the case is about.
        GameRun r = runGame(args, !check);
        const std::string what = c.args ? c.args : c.script;
        EXPECT_EQ(r.status, 2) << what << ": " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << what << ": " << r.output;
        // one line, or for a script the scene load and one line: nothing played
        const long lines = std::count(r.output.begin(), r.output.end(), '\n');
        // The count is exact, so a second error fails the case just as a played step would. With
        // the default of 1, a flag case must print one line and a script case two.
        EXPECT_EQ(lines, c.args ? c.lines : c.lines + 1) << what << ": " << r.output;
    }
}

// A bad remote file logs an error as the game starts: a script must expect it.
TEST(PlayRunner, AWarningOrErrorNoExpectationMatchedFailsTheRun) {
    // Nothing can be read at this path, so all three runs below meet the same error at startup and
    // differ only in what is expected of it.
    const std::string remote = " --remote " + script("no-such-remote.json");
    GameRun ok = runGame("--script " + script("log_expected.play") + remote);
    EXPECT_EQ(ok.status, 0) << ok.output;

    GameRun seen = runGame("--script " + script("log_unexpected.play") + remote);
    EXPECT_EQ(seen.status, 1) << seen.output;
    // Two separate failures are looked for: the `expect no log` step, reported with its line, and
    // the error that no expectation matched, reported for the script as a whole without a line
    // number.
    EXPECT_NE(
        seen.output.find("log_unexpected.play:2: expected no log \"cannot be read\", got \"remote values"),
        std::string::npos)
        << seen.output;
    EXPECT_NE(seen.output.find("log_unexpected.play: unexpected error \"remote values file"),
              std::string::npos)
        << seen.output;

    // without a script there is nothing to expect: the error is said, and the run goes on
    GameRun bare = runGame("--frames 1" + remote);
    EXPECT_EQ(bare.status, 0) << bare.output;
    EXPECT_NE(bare.output.find("remote values file"), std::string::npos) << bare.output;
}

// A run without a script prints its transcript, --transcript or not; a script run only with it.
TEST(PlayRunner, WithoutAScriptItRunsForTheGivenTimeAndPrintsTheTranscript) {
    const struct {
        std::string args;
        bool transcript;
    } cases[] = {
        {"--frames 5", true},
        {"--frames 5 --transcript", true},
        {"--script " + script("pass.play"), false},
        {"--transcript --script " + script("pass.play"), true},
    };
    for (const auto& c : cases) {
        GameRun r = runGame(c.args);
        EXPECT_EQ(r.status, 0) << c.args << ": " << r.output;
        // The first scene's load line stands for the whole transcript. Comparing two booleans
        // checks both directions: for the plain script run the search finds nothing, and false
        // must equal false.
        EXPECT_EQ(r.output.find("scene 0 \"Start\" loaded") != std::string::npos, c.transcript)
            << c.args << ": " << r.output;
    }
}

// The ad units come from config/secrets.json and the NT_ variables, which win; NT_SECRETS names
// another file in place of the first, or "none" for neither (how the tests run). What the
// interstitial's revenue reports as its unit shows which was used.
TEST(PlayRunner, TheSecretsComeFromTheFileNT_SECRETSNamesOrFromNowhere) {
    const std::string dir = std::string(NT_BINARY_DIR) + "/runner-secrets";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/secrets.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game is started.
    std::ofstream(file) << R"({"ad_units": {"interstitial": "unit-from-file"}})";
    // Since the variable wins over the file, the file cases first clear any inherited one with -u,
    // which `env` accepts only ahead of the NAME=VALUE settings. "max-interstitial" is the unit
    // reported when neither source is used: with "none" the variable is ignored although it is
    // set, and a missing file gives the same unit plus an error.
    const struct {
        std::string env;
        const char* unit;
        const char* error;  // said on standard error, and expected by the script
    } cases[] = {
        {"-u NT_AD_UNIT_INTERSTITIAL NT_SECRETS=" + file, "unit-from-file", nullptr},
        {"NT_SECRETS=" + file + " NT_AD_UNIT_INTERSTITIAL=unit-from-env", "unit-from-env", nullptr},
        {"NT_SECRETS=none NT_AD_UNIT_INTERSTITIAL=unit-from-env", "max-interstitial", nullptr},
        {"-u NT_AD_UNIT_INTERSTITIAL NT_SECRETS=" + dir + "/missing.json", "max-interstitial",
         "missing.json' does not exist; no secrets are used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env);
        // The waits carry the story on to the interstitial's revenue event. Only ad_unit_name
        // differs between the cases; the other fields of the expected event stay the same.
        std::string text =
            "remote AdInter true\nremote firstmax true\npref ConsentAd 1\nwait 7.2\n"
            "tap /MenuCanvas/MainPanel/PlayBtn\nwait 10.6\n"
            "expect event ad_impression ad_platform=AppLovin ad_source=AutoNetwork ad_unit_name=" +
            std::string(c.unit) + " ad_format=INTER value=0.0025 currency=USD\n";
        // An error that no expectation matches fails a script, so the missing-file case has to
        // expect its own or it would exit 1.
        if (c.error) text += "expect log \"" + std::string(c.error) + "\"\n";
        // Runs on the game's own scenes, where the menu button tapped above is found, and still
        // with a fresh store for each case.
        GameRun r = runGame("--script " + writeScript("secrets", text), true, false, c.env);
        EXPECT_EQ(r.status, 0) << r.output;
        // Checked both ways: the first three cases must print no error at all, and the last must
        // print one.
        EXPECT_EQ(r.output.find("error: ") != std::string::npos, c.error != nullptr) << r.output;
    }
}

// The story in the transcript: one line per change of the objective line, of the player's health and
// of the health of the policeman being fought.
TEST(PlayRunner, TheTranscriptFollowsTheObjectiveAndTheFight) {
    GameRun r = runGame("--transcript --script " + std::string(NT_SOURCE_DIR) + "/tests/play/heist.play",
                        true, false);
    EXPECT_EQ(r.status, 0) << r.output;
    std::size_t at = 0;
    // The leading "] " ties each text to the start of its entry, so "] health 85/100" cannot match
    // inside a policeman's health line. The closing newline keeps a longer line from matching.
    for (const char* line :
         {"] objective \"Find the crowbar\"\n", "] objective \"Go & Drive Truck\"\n",
          "] objective \"Go To police Station\"\n", "] objective \"kill The Police Man\"\n",
          "] policeman health 95/100\n", "] health 85/100\n", "] policeman health 0/100\n",
          "] objective \"Go House & Stolen \"\n"}) {
        // Each search starts where the previous line was found, so the lines must come in this
        // order, with others allowed in between. `at` stays on the match instead of moving past
        // it, which works because no entry is the same as the one before it.
        std::size_t found = r.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << r.output;
        at = found;
    }
    // one line per change
    std::size_t first = r.output.find("] health 85/100\n");
    // The loop has already asserted that this line exists, so `first` is a real position, and
    // starting one character later skips that match. A second match would mean that unchanged
    // health was printed again.
    EXPECT_EQ(r.output.find("] health 85/100\n", first + 1), std::string::npos) << r.output;
}

TEST(PlayRunner, TheTranscriptFollowsTheMusicFromSceneToScene) {
    GameRun r = runGame("--transcript --script " + std::string(NT_SOURCE_DIR) + "/tests/play/launch.play",
                        true, false);
    EXPECT_EQ(r.status, 0) << r.output;
    std::size_t at = 0;
    // Each scene's load line has to come before the music that belongs to it, so a track that
    // started ahead of its scene would fail here.
    for (const char* line :
         {"] scene 1 \"MainScenee\" loaded\n", "] music \"menu_theme\"\n",
          "] scene 2 \"final city environment new\" loaded\n", "] music \"city_theme\"\n"}) {
        std::size_t found = r.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << r.output;
        at = found;
    }
    // `at` now points at the city music's line, so the earlier menu entry lies before the search;
    // only a return of the menu music after the change would be found.
    EXPECT_EQ(r.output.find("] music \"menu_theme\"\n", at), std::string::npos) << r.output;
}
