#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

// A floor whose top is at y = 0 and a controller standing on it at the origin.
struct Controller : test::PhysicsTest {
    Object* player = nullptr;
    CharacterController* cc = nullptr;
    void SetUp() override {
        box("Floor", {0, -0.5f, 0}, {60, 1, 60});
        player = w.createObject("Player");
        cc = player->add<CharacterController>();
        cc->setCenter({0, 1, 0});
        player->transform().setPosition({0, 0.1f, 0});
    }
    // n frames of moving by `step` per frame, with a little gravity
    int walk(glm::vec3 step, int n) {
        int flags = 0;
        for (int i = 0; i < n; ++i) {
            w.frame(test::kFrame);
            flags |= cc->move(step + glm::vec3(0, -0.1f, 0));
        }
        return flags;
    }
    glm::vec3 at() const { return player->transform().position(); }
};

}  // namespace

TEST_F(Controller, FallsUntilGroundedOnTheFloor) {
    player->transform().setPosition({0, 3, 0});
    EXPECT_EQ(cc->move({0, -0.1f, 0}), CollisionNone);
    EXPECT_FALSE(cc->isGrounded());
    for (int i = 0; i < 40; ++i)
        cc->move({0, -0.15f, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(at().y, cc->skinWidth(), 0.02);
    // standing still keeps it grounded; a jump leaves the ground
    cc->move({0, 0, 0});
    EXPECT_TRUE(cc->isGrounded());
    cc->move({0, 0.5f, 0});
    EXPECT_FALSE(cc->isGrounded());
}

TEST_F(Controller, StoppedByAWallAndSlidesAlongIt) {
    box("Wall", {3, 1.5f, 0}, {1, 3, 40});  // face at x = 2.5
    const int flags = walk({0.1f, 0, 0}, 60);
    EXPECT_TRUE(flags & CollisionSides);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(at().x, 2.5f - cc->radius() - cc->skinWidth(), 0.03);
    EXPECT_NEAR(at().y, cc->skinWidth(), 0.02);
    // pushing into the wall at an angle slides along it
    const float x = at().x, z = at().z;
    walk({0.1f, 0, 0.1f}, 10);
    EXPECT_NEAR(at().x, x, 0.04);
    EXPECT_NEAR(at().z - z, 1.0f, 0.05);
}

TEST_F(Controller, ClimbsStepsUpToStepOffsetAndSlopesUpToSlopeLimit) {
    struct Case {
        const char* what;
        float stepHeight;  // a block ahead of this height, or a ramp of `slope` degrees
        float slope;
        bool climbs;
    };
    const Case cases[] = {
        {"low step", 0.2f, 0, true},
        {"high step", 0.5f, 0, false},
        {"gentle slope", 0, 30, true},
        {"steep slope", 0, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* obstacle = nullptr;
        if (c.slope == 0) {
            obstacle = box("Step", {5.5f, c.stepHeight / 2, 0}, {6, c.stepHeight, 6});  // from x = 2.5
        } else {
            const float a = c.slope * 3.14159265f / 180.0f;
            const glm::vec3 foot(1.5f, 0, 0), along(std::cos(a), std::sin(a), 0),
                down(std::sin(a), -std::cos(a), 0);
            obstacle = box("Ramp", foot + along * 5.0f + down * 0.5f, {10, 1, 6});
            obstacle->transform().setRotation(eulerToQuat({0, 0, c.slope}));
        }
        player->transform().setPosition({0, 0.1f, 0});
        cc->move({0, -0.1f, 0});
        walk({0.1f, 0, 0}, 40);
        if (c.climbs) {
            EXPECT_GT(at().x, 3.5f);
            EXPECT_GT(at().y, c.slope == 0 ? c.stepHeight : 1.0f);
        } else {
            EXPECT_LT(at().x, 2.5f);
            EXPECT_LT(at().y, 0.15f);
        }
        EXPECT_TRUE(cc->isGrounded());
        w.destroy(obstacle);
        w.frame(test::kFrame);
    }
}

TEST_F(Controller, SettingTheTransformTeleportsIt) {
    box("Wall", {3, 1.5f, 0}, {1, 3, 40});
    walk({0, 0, 0}, 2);
    player->transform().setPosition({10, 0.1f, 0});  // through the wall, not swept
    walk({0.1f, 0, 0}, 5);
    EXPECT_NEAR(at().x, 10.5f, 0.01);
    // the physics world sees it where it now is
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast(Ray{{10.5f, 10, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, cc);
    // placed inside a crate, it is pushed out
    box("Crate", {20, 1, 0}, {1, 2, 1});
    player->transform().setPosition({20.6f, 0.1f, 0});
    cc->move({0, -0.1f, 0});
    EXPECT_GT(at().x, 20.5f + cc->radius() - 0.01f);
}

TEST_F(Controller, DoesNothingWhileDisabledAndReportsVelocity) {
    cc->setEnabled(false);
    EXPECT_EQ(cc->move({1, 0, 0}), CollisionNone);
    EXPECT_NEAR(at().x, 0.0f, 1e-6);
    cc->setEnabled(true);
    w.frame(test::kFrame);
    cc->move({0.1f, 0, 0});
    EXPECT_NEAR(cc->velocity().x, 0.1f / 0.02f, 1e-3);
}
