/*
 * Checks the player rig inside a really loaded game scene: its restart and home loads wait five
 * seconds of scaled time, and a move without a target logs and leaves the rig in place. The
 * fixture loads scene 2 through the build table, and the tests work on the rig found through its
 * static instance.
 */
#include <functional>
#include <vector>

#include "engine/core/SceneManager.h"
#include "tests/game/player_missions/GameFixture.h"

namespace {

struct Zones : test::GameWorld {
    game::PlayerDetection* rig = nullptr;

    void SetUp() override {
        w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/game/scenes");
        std::string error;
        ASSERT_TRUE(w.scenes().loadBuildTable(w.scenes().root() + "/build.json", &error)) << error;
        ASSERT_TRUE(w.scenes().loadNow(2, &error)) << error;
        frames(2);
        rig = game::PlayerDetection::instance.get();
        ASSERT_NE(rig, nullptr);
    }
};

}  // namespace

TEST_F(Zones, RestartAndHomeWaitForScaledTimeSoAPauseHoldsTheLoad) {
    struct Case {
        std::function<void(game::PlayerDetection&)> op;
        int scene;
    };
    const std::vector<Case> cases{{[](game::PlayerDetection& p) { p.Restart(); }, 2},
                                  {[](game::PlayerDetection& p) { p.Home(); }, 1}};
    for (const Case& c : cases) {
        // The case before this one ended in a load, so scene 2 is loaded anew and the rig pointer,
        // stale by then, is fetched again.
        ASSERT_TRUE(w.scenes().loadNow(2));
        frames(2);
        rig = game::PlayerDetection::instance.get();
        ASSERT_NE(rig, nullptr);
        // Restart ends in scene 2 again, so the scene index alone can't prove a load. The handle
        // can: it goes empty once the old rig is destroyed.
        eng::Handle<game::PlayerDetection> before(rig);
        w.setTimeScale(0.0f);
        c.op(*rig);
        EXPECT_TRUE(w.find("/MainCanvas/LoadingPanel")->activeInHierarchy());
        run(6.0);
        EXPECT_TRUE(before.get()) << "loaded while paused";
        w.setTimeScale(1.0f);
        run(4.9);
        EXPECT_TRUE(before.get()) << "loaded before 5 s of scaled time";
        run(0.2);
        EXPECT_FALSE(before.get());
        EXPECT_EQ(w.scenes().activeIndex(), c.scene);
    }
}

TEST_F(Zones, MovingThePlayerWithoutItsTargetLogsAndMovesNothing) {
    const glm::vec3 start = rig->transform().position();
    rig->changepsoition = nullptr;
    rig->MovePlayerNextLevel();
    EXPECT_TRUE(logged("Moving Player..."));
    EXPECT_TRUE(logged("Missing reference!"));
    frames(2);
    EXPECT_LT(glm::distance(rig->transform().position(), start), 1e-4f);
}
