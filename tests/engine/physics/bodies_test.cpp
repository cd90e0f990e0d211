/*
 * Checks how rigid bodies move: integration in fixed steps, force modes, axis freezes, explosions,
 * kinematic motion, teleports, and bodies that are added, removed or deactivated at run time. Each
 * test builds its scene through the shared fixture, advances it by whole frames and compares poses
 * and velocities with values worked out by hand. Where a test loops over cases it destroys the
 * object at the end of each pass, because the next case starts at the same spot.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/physics/Primitives.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

struct Bodies : test::PhysicsTest {};

}  // namespace

TEST_F(Bodies, GravityActsInFixedStepsOfScaledTime) {
    Object* o = w.createObject("Falling");
    Rigidbody* rb = body(o);
    Object* still = w.createObject("Floating");
    body(still, false);
    // 25 ms is not a multiple of the 20 ms step, so the remainder has to carry over: the first
    // four frames run 1, 1, 1 and 2 steps.
    for (int i = 0; i < 40; ++i)
        w.frame(25'000);  // 1 s: 50 steps
    ASSERT_EQ(w.time().fixedUs, 50 * 20'000);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3);
    // Velocity is updated before position, so step k moves the body by g * 0.02 * 0.02 * k.
    // Summing k from 1 to 50 gives 1275 and a drop of about 5.003 m, where the continuous formula
    // g * t * t / 2 would give 4.905 m.
    EXPECT_NEAR(o->transform().position().y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3);
    EXPECT_EQ(still->transform().position(), glm::vec3(0.0f));
    EXPECT_NEAR(physics.gravity().y, -9.81f, 1e-6);
    const glm::vec3 at = o->transform().position();
    w.setTimeScale(0.0f);
    for (int i = 0; i < 10; ++i)
        w.frame(toMicros(1.0 / 30));
    EXPECT_EQ(o->transform().position(), at);
    w.setTimeScale(0.5f);
    for (int i = 0; i < 4; ++i)
        w.frame(test::kFrame);  // 0.04 s of game time: 2 steps
    // Four frames of 20 ms at half speed make 40 ms, so 50 + 2 = 52 steps have acted. The paused
    // frames must have added none.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 52 * 0.02f, 1e-3);
}

TEST_F(Bodies, ForceModes) {
    struct Case {
        ForceMode mode;
        float beforeStep;  // x velocity right after the call
        float afterStep;   // and after one step
    };
    // With a mass of 2 and a push of 100, Force gives 100 / 2 * 0.02 = 1 and Acceleration ignores
    // the mass and gives 2, both visible only after a step. Impulse gives 100 / 2 = 50 and
    // VelocityChange gives 100, both at once.
    const Case cases[] = {
        {ForceMode::Force, 0.0f, 100.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 0.0f, 100.0f * 0.02f},
        {ForceMode::Impulse, 50.0f, 50.0f},
        {ForceMode::VelocityChange, 100.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Object* o = sphere("Ball", {0, 0, 0});
        Rigidbody* rb = body(o, false);
        rb->setMass(2.0f);
        rb->addForce({100, 0, 0}, c.mode);
        EXPECT_NEAR(rb->velocity().x, c.beforeStep, 1e-3);
        w.frame(test::kFrame);
        EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-3);
        w.destroy(o);
    }
}

TEST_F(Bodies, FreezesHoldAxesOfPositionAndRotation) {
    using C = RigidbodyConstraints;
    struct Case {
        const char* what;
        C constraints;
        bool movesX, movesY, turns;
    };
    // The torque below acts about y alone, so freezing just that axis is enough to stop the
    // turning.
    const Case cases[] = {
        {"free", C::None, true, true, true},
        {"position x", C::FreezePositionX, false, true, true},
        {"position y", C::FreezePositionY, true, false, true},
        {"rotation", C::FreezeRotation, true, true, false},
        {"rotation about y only", C::FreezeRotationY, true, true, false},
        {"all", C::FreezeAll, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* o = box("Crate", {0, 0, 0});
        Rigidbody* rb = body(o);  // gravity pulls on y
        rb->setConstraints(c.constraints);
        rb->addForce({5, 0, 0}, ForceMode::VelocityChange);
        rb->addTorque({0, 3, 0}, ForceMode::VelocityChange);
        // Ten steps are 0.2 s. A free crate goes about 5 * 0.2 = 1 m along x, drops 9.81 * 0.0004
        // * 55 = 0.22 m and turns about 0.6 rad, or 34 degrees, so each threshold lies well below
        // free motion and well above zero.
        frames(10);
        const glm::vec3 p = o->transform().position();
        EXPECT_EQ(std::abs(p.x) > 0.5f, c.movesX);
        EXPECT_EQ(std::abs(p.y) > 0.1f, c.movesY);
        EXPECT_EQ(angleBetween(o->transform().rotation(), glm::quat(1, 0, 0, 0)) > 5.0f, c.turns);
        w.destroy(o);
    }
}

TEST_F(Bodies, ExplosionPushesBodiesInRangeOnlyWithLinearFallOff) {
    // The default radius of 0.5 is why the surface distances noted below are half a metre less
    // than the centre distances.
    auto ball = [&](const char* name, glm::vec3 at) { return body(sphere(name, at), false); };
    Rigidbody* near = ball("Near", {2, 0, 0});  // surface 1.5 away
    Rigidbody* mid = ball("Mid", {0, 0, -4});   // surface 3.5 away
    Rigidbody* far = ball("Far", {0, 6, 0});    // surface 5.5 away: beyond the radius
    Rigidbody* kin = ball("Kinematic", {0, 0, 2});
    kin->setKinematic(true);
    for (Rigidbody* rb : {near, mid, far, kin})
        rb->addExplosionForce(10.0f, {0, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
    // The fall-off is 1 - distance / radius, measured to the surface: 1 - 1.5 / 5 = 0.7 for the
    // near ball and 1 - 3.5 / 5 = 0.3 for the middle one. With unit mass the impulse equals the
    // change in velocity.
    EXPECT_NEAR(glm::length(near->velocity() - glm::vec3(10.0f * 0.7f, 0, 0)), 0.0f, 1e-3);
    EXPECT_NEAR(glm::length(mid->velocity() - glm::vec3(0, 0, -10.0f * 0.3f)), 0.0f, 1e-3);
    EXPECT_EQ(far->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(kin->velocity(), glm::vec3(0.0f));
    frames(5);
    EXPECT_GT(near->transform().position().x, 2.5f);
    EXPECT_EQ(far->transform().position(), glm::vec3(0, 6, 0));
    EXPECT_EQ(kin->transform().position(), glm::vec3(0, 0, 2));
    // the upwards modifier makes the push come from below
    Rigidbody* lifted = ball("Lifted", {3, 0, 10});
    lifted->addExplosionForce(10.0f, {0, 0, 10}, 5.0f, 2.0f, ForceMode::Impulse);
    EXPECT_GT(lifted->velocity().y, 1.0f);
    EXPECT_GT(lifted->velocity().x, 1.0f);
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
    box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    Object* pusher = box("Pusher", {-3, 1, 0}, {1, 2, 3});
    Rigidbody* kin = body(pusher);
    kin->setKinematic(true);
    Object* crate = box("Crate", {0, 0.5f, 0});
    body(crate);
    frames(10);
    EXPECT_NEAR(pusher->transform().position().y, 1.0f, 1e-5);  // no gravity on it
    // The pusher travels 60 * 0.05 = 3 m and ends at x = 0 with its front face at 0.5. A crate of
    // half width 0.5 is then pushed to about x = 1, so 0.8 leaves some slack.
    for (int i = 0; i < 60; ++i) {
        kin->movePosition(pusher->transform().position() + glm::vec3(0.05f, 0, 0));
        w.frame(test::kFrame);
    }
    EXPECT_GT(crate->transform().position().x, 0.8f);  // shoved along
    kin->setKinematic(false);
    // z = 10 keeps it clear of the crate on the way down. It is 2 m tall, so it rests with its
    // centre at y = 1.
    pusher->transform().setPosition({-3, 5, 10});
    frames(60);
    EXPECT_NEAR(pusher->transform().position().y, 1.0f, 0.05);  // fell onto the floor
}

TEST_F(Bodies, SettingTheTransformTeleportsAndKeepsVelocity) {
    Object* o = sphere("Ball", {0, 0, 0});
    Rigidbody* rb = body(o, false);
    rb->setVelocity({1, 0, 0});
    w.frame(test::kFrame);
    EXPECT_NEAR(o->transform().position().x, 0.02f, 1e-5);
    // Written between steps, this has to become the body's new start position. The next step then
    // adds 1 m/s * 0.02 s, which gives 10.02 rather than a return to about 0.04.
    o->transform().setPosition({10, 3, 0});
    w.frame(test::kFrame);
    EXPECT_NEAR(o->transform().position().x, 10.02f, 1e-5);
    EXPECT_NEAR(o->transform().position().y, 3.0f, 1e-5);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5);
}

TEST_F(Bodies, ARigidbodyAddedAtRunTimeTakesOverItsCollidersAndGivesThemBack) {
    box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Object* cube = createPrimitiveCube(w, "Cube");
    cube->transform().setPosition({0, 3, 0});
    frames(10);
    EXPECT_EQ(cube->transform().position().y, 3.0f);  // static
    // Up to here the collider is static, and adding the body must attach the collider that already
    // exists.
    Rigidbody* rb = cube->add<Rigidbody>();
    EXPECT_EQ(cube->get<BoxCollider>()->attachedRigidbody(), rb);
    frames(100);
    EXPECT_NEAR(cube->transform().position().y, 0.5f, 0.02);  // fell and rests on the floor
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.05);
    // Only the body component is destroyed. The collider stays on the cube and becomes static
    // again, so the cube must hang at y = 3 and the world must count no bodies.
    w.destroy(rb);
    cube->transform().setPosition({0, 3, 0});
    frames(10);
    EXPECT_EQ(cube->transform().position().y, 3.0f);
    EXPECT_EQ(cube->get<BoxCollider>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(physics.bodyCount(), 0u);
}

TEST_F(Bodies, DeactivatedBodiesLeaveTheSimulationAndComeBack) {
    Object* o = sphere("Ball", {0, 10, 0});
    body(o);
    frames(5);
    o->setActive(false);
    const glm::vec3 at = o->transform().position();
    frames(20);
    EXPECT_EQ(o->transform().position(), at);
    o->setActive(true);
    frames(5);
    // The margin holds even for a fall that starts again from rest: five steps drop 9.81 * 0.0004
    // * 15 = 0.059 m.
    EXPECT_LT(o->transform().position().y, at.y - 0.05f);
}

TEST_F(Bodies, CentreOfMassDefaultsToTheCollidersAndCanBeSet) {
    Object* o = w.createObject("Lever");
    Rigidbody* rb = body(o, false);
    auto* heavy = o->add<BoxCollider>();
    // The collider is added after the body, so the default centre has to follow later changes to
    // the shape.
    heavy->setCenter({2, 0, 0});
    EXPECT_NEAR(glm::length(rb->centerOfMass() - glm::vec3(2, 0, 0)), 0.0f, 1e-5);
    rb->setCenterOfMass({0, -1, 0});
    // The object sits unrotated at the origin, so local and world centre coincide here.
    EXPECT_NEAR(glm::length(rb->worldCenterOfMass() - glm::vec3(0, -1, 0)), 0.0f, 1e-5);
    // spinning about the centre of mass leaves it in place
    rb->setAngularVelocity({0, 0, 3});
    // 20 steps at 3 rad/s turn it by 1.2 rad. The object's origin lies 1 m from the centre of
    // mass, so it should end about 2 * sin(0.6) = 1.13 m from its start.
    frames(20);
    EXPECT_NEAR(glm::length(rb->worldCenterOfMass() - glm::vec3(0, -1, 0)), 0.0f, 1e-3);
    EXPECT_GT(glm::length(o->transform().position()), 0.5f);
}
