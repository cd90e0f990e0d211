#include "engine/scenes/SceneManager.h"
#include "tests/game/player_missions/GameFixture.h"

namespace {

struct City : test::GameWorld {
    void SetUp() override {
        w.scenes().setRoot(std::string(NT_SOURCE_DIR) + "/game/scenes");
        std::string error;
        ASSERT_TRUE(w.scenes().loadBuildTable(w.scenes().root() + "/build.json", &error)) << error;
        ASSERT_TRUE(w.scenes().loadNow(2, &error)) << error;
    }
    bool shown(const char* path) {
        eng::Object* o = w.find(path);
        return o && o->activeInHierarchy();
    }
};

}  // namespace

TEST_F(City, LoadsUnderBothNamesAndStartsWithTheRigInView) {
    EXPECT_EQ(w.scenes().activeName(), "final city environment new");
    ASSERT_NE(w.scenes().entry("GameScene"), nullptr);
    EXPECT_EQ(w.scenes().entry("GameScene")->index, 2);
    frames(2);
    EXPECT_FALSE(anyError());
    EXPECT_EQ(game::PlayerDetection::instance.get(), w.find("/Player")->get<game::PlayerDetection>());
    EXPECT_TRUE(shown("/Player"));
    EXPECT_TRUE(shown("/MainCanvas"));
    EXPECT_TRUE(shown("/Pickables"));
    EXPECT_FALSE(shown("/Intro"));
    EXPECT_TRUE(shown("/ClockCanvas/Clock"));
    EXPECT_EQ(w.findAllWithTag("Player").size(), 1u);
}

TEST_F(City, AnIntroShownLaterGivesTheRigBackWhenItsTimelineEnds) {
    frames(1);
    w.find("/Intro")->setActive(true);
    frames(1);
    EXPECT_FALSE(shown("/Player"));
    EXPECT_FALSE(shown("/MainCanvas"));
    run(12.1);
    EXPECT_TRUE(shown("/Player"));
    EXPECT_TRUE(shown("/MainCanvas"));
    EXPECT_TRUE(shown("/Pickables"));
    EXPECT_FALSE(shown("/Intro/Timeline"));
    EXPECT_EQ(w.prefs().getInt("cutscene"), 1);
}
