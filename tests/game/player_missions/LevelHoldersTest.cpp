/*
 * Checks two components that read a stored level number at start: one shows the matching level
 * object, the other moves the player to a spawn point. Both tests store the number first, build
 * the scene and run one frame, then advance the level and read the number back. The level list
 * counts from 0 and the spawn points from 1, and numbers outside either range are covered too.
 */
#include <climits>

#include "game/player_missions/LevelHolder.h"
#include "game/player_missions/PlayerSpawnManager.h"
#include "tests/game/player_missions/GameFixture.h"

namespace {

struct Levels : test::GameWorld {
    game::LevelHolder* holder = nullptr;
    std::vector<eng::Object*> levels;
    // The index is stored and the list filled before the frame, because the holder picks the level
    // to show as it starts.
    void build(int stored) {
        w.prefs().setInt("CurrentLevelIndex", stored);
        holder = make("Holder")->add<game::LevelHolder>();
        for (int i = 0; i < 3; ++i) {
            levels.push_back(make("Level" + std::to_string(i)));
            holder->levels.push_back(levels.back()->handle());
        }
        frames(1);
    }
    // One digit per level in list order, so "010" means that just the middle level is active.
    std::string shown() const {
        std::string s;
        for (auto* o : levels)
            s += o->activeSelf() ? '1' : '0';
        return s;
    }
};

}  // namespace

// Starts at index 1 of 3. The first completion shows index 2; the second moves to 3, past the end,
// which hides the levels and logs the message.
TEST_F(Levels, ShowsTheStoredLevelAndAdvances) {
    build(1);
    EXPECT_EQ(shown(), "010");
    holder->CompleteCurrentLevel();
    EXPECT_EQ(shown(), "001");
    EXPECT_EQ(w.prefs().getInt("CurrentLevelIndex"), 2);
    holder->CompleteCurrentLevel();
    EXPECT_EQ(shown(), "000");
    EXPECT_TRUE(logged("No more levels to play!"));
    holder->ResetProgress();
    EXPECT_FALSE(w.prefs().hasKey("CurrentLevelIndex"));
    // The reset deletes the stored key but leaves the index in memory, so the running holder stays
    // where it was.
    EXPECT_EQ(holder->currentLevelIndex, 3);
}

TEST_F(Levels, AStoredIndexOutsideTheListHidesEveryLevel) {
    // One past the end, a negative index and the largest int: the last would overflow if the
    // holder simply added 1.
    for (int stored : {3, -2, INT_MAX}) {
        SCOPED_TRACE(stored);
        // Drops the previous pass's objects from the list; shown() would otherwise return more
        // than three digits.
        levels.clear();
        build(stored);
        EXPECT_EQ(shown(), "000");
        EXPECT_TRUE(logged("All levels completed or invalid index."));
        holder->CompleteCurrentLevel();  // adds within the int range
        // For INT_MAX the expected value is the limit itself, because stored + 1 would overflow
        // here as well. For -2 the stored index must reach at least -1.
        EXPECT_GE(w.prefs().getInt("CurrentLevelIndex"), stored == INT_MAX ? INT_MAX : stored + 1);
    }
}

namespace {
struct Spawn : test::GameWorld {};
}  // namespace

TEST_F(Spawn, AtTheStoredLevelOnlyWhenItNamesAPoint) {
    struct Row {
        int stored;
        float x;
    };
    // The spawn points count from 1: a stored 1 gives the first point at x = 10 and 2 gives the
    // second at x = 20. The values 0, 3 and -4 name no point, so the player stays at x = 5.
    for (Row r : {Row{1, 10}, Row{2, 20}, Row{0, 5}, Row{3, 5}, Row{-4, 5}}) {
        SCOPED_TRACE(r.stored);
        w.prefs().setInt("Level", r.stored);
        eng::Object* player = at("Player", {5, 0, 0});
        auto* spawn = player->add<game::PlayerSpawnManager>();
        spawn->spawnPoints = {at("P1", {10, 0, 0})->handle(), at("P2", {20, 0, 0})->handle()};
        frames(1);
        EXPECT_EQ(game::PlayerSpawnManager::instance.get(), spawn);
        EXPECT_FLOAT_EQ(player->transform().position().x, r.x);
        spawn->LoadNextLevel();
        // The number goes up by one even when it named no point, so -4 becomes -3.
        EXPECT_EQ(w.prefs().getInt("Level"), r.stored + 1);
        // Removes this pass's player before the next one is made; the next spawn manager has to
        // become the shared instance.
        w.destroy(player);
    }
}
