// The game killed with SIGKILL at random moments while it plays and sets preferences: every write
// it acknowledged (its transcript's "pref" line, printed once the write is durable) is in the store
// afterwards, and the store opens cleanly. The store's own kill test (PrefStoreTest) kills a bare
// writer; this one kills the whole game mid-story. NT_KILL_ROUNDS sets the rounds (20 by default,
// 200 by hand), NT_KILL_SEED the moments.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefStore.h"
#include "tests/support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
// key -> value as the transcript writes it
using State = std::map<std::string, std::string>;

struct Write {
    std::string key, value;  // value "(deleted)" for a delete
};

struct GameRun {
    std::vector<Write> acknowledged;
    bool killed = false;
    int exitStatus = -1;
    double seconds = 0;
};

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The business story, then a run of sets of every type between frames.
std::string killScript(const fs::path& dir) {
    std::ifstream in(fs::path(NT_SOURCE_DIR) / "tests/play/business.play");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ostringstream more;
    for (int i = 0; i < 300; ++i) {
        more << "pref Kill.Count" << i % 25 << " " << i << "\n";
        if (i % 3 == 0) more << "pref Kill.Ratio" << i % 7 << " " << i << ".5\n";
        if (i % 5 == 0) more << "pref Kill.Name" << i % 4 << " \"name " << i << "\"\n";
        more << "frames 1\n";
    }
    const fs::path path = dir / "kill.play";
    std::ofstream(path) << text << "\n" << more.str();
    return path.string();
}

void removeStore(const std::string& db) {
    for (const char* end : {"", "-wal", "-shm"})
        fs::remove(db + end);
    for (int n = 1; n < 10; ++n)
        fs::remove(db + ".corrupt-" + std::to_string(n));
}

// "[   12.345] pref KEY = VALUE"
std::optional<Write> parseWrite(const std::string& line) {
    const auto at = line.find("] pref ");
    if (at == std::string::npos) return std::nullopt;
    const std::string rest = line.substr(at + 7);
    const auto eq = rest.find(" = ");
    if (eq == std::string::npos) return std::nullopt;
    return Write{rest.substr(0, eq), rest.substr(eq + 3)};
}

// Plays the script; kills the game after `killAfter` (none: lets it finish) and reads every line it
// printed before it died.
GameRun play(const std::string& script, const std::string& db, std::optional<Clock::duration> killAfter) {
    const auto start = Clock::now();
    const test::Child child =
        test::spawnWithOutput({NT_GAME_EXE, "--transcript", "--script", script, "--prefs", db});
    GameRun run;
    if (child.pid < 0) {
        ADD_FAILURE() << "the game could not be started";
        if (child.out >= 0) close(child.out);
        return run;
    }
    const pid_t pid = child.pid;
    std::string out;
    char buf[4096];
    bool open = true;
    while (open) {
        int wait = -1;
        if (killAfter && !run.killed) {
            const auto left = start + *killAfter - Clock::now();
            if (left <= Clock::duration::zero()) {
                kill(pid, SIGKILL);
                run.killed = true;
                continue;
            }
            wait = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
        }
        pollfd p{child.out, POLLIN, 0};
        if (poll(&p, 1, wait) == 0) continue;
        const ssize_t n = read(child.out, buf, sizeof buf);
        if (n <= 0)
            open = false;
        else
            out.append(buf, static_cast<std::size_t>(n));
    }
    close(child.out);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // a kill after the game had finished is not a kill
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // whole lines only: the last may have been cut by the kill
    std::istringstream lines(out.substr(0, out.rfind('\n') + 1));
    for (std::string line; std::getline(lines, line);)
        if (auto w = parseWrite(line)) run.acknowledged.push_back(*w);
    return run;
}

std::string valueText(const eng::PrefStore::Value& v) {
    if (auto* i = std::get_if<int>(&v)) return eng::formatInt(*i);
    if (auto* f = std::get_if<float>(&v)) return eng::formatFloat(*f);
    return "\"" + std::get<std::string>(v) + "\"";
}

void apply(State& s, const Write& w) {
    if (w.value == "(deleted)")
        s.erase(w.key);
    else
        s[w.key] = w.value;
}

TEST(KilledGame, KeepsEveryAcknowledgedWriteAndOpensCleanly) {
    const fs::path dir = fs::path(NT_BINARY_DIR) / "kill-test";
    fs::create_directories(dir);
    const std::string script = killScript(dir);
    const std::string db = (dir / "prefs.db").string();

    // the whole run, unkilled: the writes in order, and how long it takes at the quickest of a few
    removeStore(db);
    const GameRun whole = play(script, db, std::nullopt);
    ASSERT_EQ(whole.exitStatus, 0) << "the kill script does not pass by itself";
    ASSERT_GT(whole.acknowledged.size(), 300u);
    double quickest = whole.seconds;
    for (int i = 0; i < 2; ++i) {
        removeStore(db);
        quickest = std::min(quickest, play(script, db, std::nullopt).seconds);
    }
    // the state after each prefix of the writes
    std::vector<State> after(1);
    for (const Write& w : whole.acknowledged) {
        after.push_back(after.back());
        apply(after.back(), w);
    }

    const long rounds = envNumber("NT_KILL_ROUNDS", 20);
    std::mt19937 random(static_cast<unsigned>(envNumber("NT_KILL_SEED", 1)));
    std::uniform_real_distribution<double> moment(0, quickest);
    long kills = 0, midWrites = 0, losses = 0;
    for (long round = 0; round < rounds; ++round) {
        removeStore(db);
        const double at = moment(random);
        const GameRun r =
            play(script, db, std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(at)));
        SCOPED_TRACE("round " + std::to_string(round) + ", killed at " + std::to_string(at) + " s after " +
                     std::to_string(r.acknowledged.size()) + " acknowledged writes");
        if (r.killed) ++kills;
        const std::size_t k = r.acknowledged.size();
        if (r.killed && k > 0 && k < whole.acknowledged.size()) ++midWrites;
        // the game is deterministic: what it acknowledged is the start of the whole run's writes
        ASSERT_LE(k, whole.acknowledged.size());
        for (std::size_t i = 0; i < k; ++i) {
            ASSERT_EQ(r.acknowledged[i].key, whole.acknowledged[i].key) << "write " << i;
            ASSERT_EQ(r.acknowledged[i].value, whole.acknowledged[i].value) << "write " << i;
        }

        eng::Log log;
        State stored;
        {
            auto store = eng::PrefStore::open(db, log);
            EXPECT_FALSE(store->fellBack());
            for (const std::string& key : store->keys())
                stored[key] = valueText(*store->raw(key));
        }
        for (const eng::LogLine& l : log.lines())
            EXPECT_EQ(l.level, eng::LogLevel::Info) << l.text;
        EXPECT_FALSE(fs::exists(db + ".corrupt-1"));
        // every acknowledged write is there: the store holds the state after them, or after some
        // writes that landed but were not yet acknowledged when the kill came
        bool found = false;
        for (std::size_t j = k; j < after.size() && !found; ++j)
            found = stored == after[j];
        if (!found) ++losses;
        EXPECT_TRUE(found) << "the store does not hold the state after the " << k << " acknowledged writes";
    }
    std::cout << "kill test: " << rounds << " rounds, " << kills << " killed (" << midWrites
              << " between the first and last write), " << losses << " lost a write\n";
    RecordProperty("rounds", static_cast<int>(rounds));
    RecordProperty("losses", static_cast<int>(losses));
    removeStore(db);
}

}  // namespace
