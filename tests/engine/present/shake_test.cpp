/*
 * Checks that TransformShake moves an object about its rest position and leaves it exactly there
 * afterwards. TransformShake::on gives the object's one shaker; begin and restart return ids that
 * end and running take, and several shakes may run at once around a single rest position. Frames
 * of the world advance them.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/animation/TransformShake.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

constexpr int64_t kStep = 33'333;
const glm::vec3 kRest{0.5f, 1.6f, -0.2f};

struct Shake : ::testing::Test {
    World w;
    Object* parent = w.createObject("player");
    Object* cam = w.createObject("camera", parent);

    Shake() { cam->transform().setLocalPosition(kRest); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(kStep);
    }
    glm::vec3 at() const { return cam->transform().localPosition(); }
};

// Shakes that overlap in every way end where the first began, never where another left it.
TEST_F(Shake, OverlappingShakesEndWhereTheFirstBegan) {
    struct Case {
        const char* name;
        float firstSeconds, secondSeconds;
        int secondAfterFrames;
    };
    for (const Case& c : {Case{"second ends later", 0.3f, 0.3f, 3}, Case{"second ends first", 1.0f, 0.1f, 2},
                          Case{"same frame", 0.3f, 0.3f, 0}, Case{"second of no length", 0.3f, 0.0f, 2}}) {
        SCOPED_TRACE(c.name);
        // The cases share one object and one shaker, so each starts from a known rest.
        cam->transform().setLocalPosition(kRest);
        TransformShake& shaker = TransformShake::on(*cam);
        shaker.begin(c.firstSeconds, 0.2f);
        frames(c.secondAfterFrames);
        shaker.begin(c.secondSeconds, 0.2f);
        // The object may already be displaced here; taking its current place as the rest would
        // leave it off by that offset for good.
        EXPECT_EQ(shaker.restPosition(), kRest);
        frames(1);
        EXPECT_TRUE(shaker.shaking());
        const glm::vec3 during = at();
        EXPECT_LE(std::abs(during.x - kRest.x), 0.2f + 1e-6f);
        EXPECT_LE(std::abs(during.y - kRest.y), 0.2f + 1e-6f);
        EXPECT_EQ(during.z, kRest.z);
        // 40 frames last about 1.33 s, longer than the longest shake in the table.
        frames(40);
        EXPECT_FALSE(shaker.shaking());
        EXPECT_EQ(at(), kRest);
    }
    // one shaker for the object, however many shakes
    EXPECT_EQ(cam->getAll<TransformShake>().size(), 1u);
}

TEST_F(Shake, ARestartedShakeKeepsTheRestAndRunsItsFullLength) {
    TransformShake& shaker = TransformShake::on(*cam);
    int id = shaker.begin(0.3f, 0.2f);
    frames(8);
    ASSERT_TRUE(shaker.shaking());
    id = shaker.restart(id, 0.3f, 0.2f);
    EXPECT_EQ(shaker.restPosition(), kRest);
    // Sixteen frames are about 0.53 s since the first begin, past its 0.3 s, so a shake that still
    // runs shows that restart counts afresh. Three more frames pass its new end.
    frames(8);
    EXPECT_TRUE(shaker.running(id));
    frames(3);
    EXPECT_FALSE(shaker.shaking());
    EXPECT_EQ(at(), kRest);
}

TEST_F(Shake, EndingTheLastShakeOrLeavingTheHierarchyPutsTheObjectBack) {
    TransformShake& shaker = TransformShake::on(*cam);
    const int a = shaker.begin(5.0f, 0.2f);
    const int b = shaker.begin(5.0f, 0.2f);
    frames(2);
    shaker.end(a);
    EXPECT_TRUE(shaker.shaking());
    shaker.end(b);
    shaker.end(b);  // not running any more: nothing
    EXPECT_EQ(at(), kRest);

    shaker.begin(5.0f, 0.2f);
    frames(2);
    EXPECT_NE(at(), kRest);
    parent->setActive(false);
    // Checked with no frame in between: deactivating the parent restores the position by itself.
    // The shake does not resume on reactivation, though most of its 5 s were left.
    EXPECT_EQ(at(), kRest);
    parent->setActive(true);
    frames(2);
    EXPECT_EQ(at(), kRest);
}

}  // namespace
