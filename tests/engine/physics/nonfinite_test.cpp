/*
 * Checks that NaN and infinite values are refused at the border of the physics code, whether they
 * come in through a method call or through a transform. Each test first gets an object into a
 * known state, passes in the bad value, looks for the refusal in the world's log and then shows
 * that the old state is intact and motion goes on. The log text is part of what is tested, so
 * changing the wording breaks these tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct NonFinite : test::PhysicsTest {
    // Reads the world's own log, not the fixture's contact journal. setMass on the crate, for
    // example, must give "Rigidbody.setMass on /Crate: refused a non-finite value; left as it
    // was".
    bool refused(const std::string& call, const std::string& path) {
        return w.log().contains(call + " on " + path + ": refused a non-finite value; left as it was");
    }
};

}  // namespace

TEST_F(NonFinite, BodyCallsAreRefusedAndTheBodyGoesOnAsBefore) {
    struct Case {
        const char* call;
        std::function<void(Rigidbody&)> bad;
    };
    // Calls that take several values appear with the bad one in different places:
    // addForceAtPosition has a good force and a bad point, and addExplosionForce is tried with a
    // bad strength and with a bad centre.
    const Case cases[] = {
        {"setVelocity",
         [](Rigidbody& rb) {
             rb.setVelocity({kNan, 0, 0});
         }},
        {"setAngularVelocity",
         [](Rigidbody& rb) {
             rb.setAngularVelocity({0, kInf, 0});
         }},
        {"addForce",
         [](Rigidbody& rb) {
             rb.addForce({0, -kInf, 0}, ForceMode::Impulse);
         }},
        {"addRelativeForce",
         [](Rigidbody& rb) {
             rb.addRelativeForce({kNan, 0, 0});
         }},
        {"addForceAtPosition",
         [](Rigidbody& rb) {
             rb.addForceAtPosition({1, 0, 0}, {kNan, 0, 0}, ForceMode::Impulse);
         }},
        {"addTorque",
         [](Rigidbody& rb) {
             rb.addTorque({kInf, 0, 0}, ForceMode::VelocityChange);
         }},
        {"addExplosionForce",
         [](Rigidbody& rb) {
             rb.addExplosionForce(kNan, {0, -1, 0}, 5.0f);
         }},
        {"addExplosionForce",
         [](Rigidbody& rb) {
             rb.addExplosionForce(100.0f, {kInf, 0, 0}, 5.0f);
         }},
        {"setMass", [](Rigidbody& rb) { rb.setMass(kNan); }},
        {"setCenterOfMass",
         [](Rigidbody& rb) {
             rb.setCenterOfMass({0, kNan, 0});
         }},
        {"movePosition",
         [](Rigidbody& rb) {
             rb.movePosition({kNan, kNan, kNan});
         }},
        {"moveRotation", [](Rigidbody& rb) { rb.moveRotation(glm::quat(kNan, 0, 0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Needed because two cases share the name addExplosionForce; without it the first one's
        // message would satisfy the second.
        w.log().clear();
        Object* o = sphere("Crate", {0, 0, 0});
        Rigidbody* rb = body(o, false);
        rb->setVelocity({1, 0, 0});
        frames(1);
        c.bad(*rb);
        EXPECT_TRUE(refused(std::string("Rigidbody.") + c.call, "/Crate")) << w.log().lines().back().text;
        EXPECT_EQ(rb->velocity(), glm::vec3(1, 0, 0));
        EXPECT_EQ(rb->angularVelocity(), glm::vec3(0.0f));
        EXPECT_EQ(rb->mass(), 1.0f);
        frames(1);
        // Two steps at 1 m/s make 0.04 m, so the refused call neither stopped the body nor cost it
        // a step.
        EXPECT_NEAR(o->transform().position().x, 0.04f, 1e-5);
        EXPECT_EQ(o->transform().position().y, 0.0f);
        w.destroy(o);
        frames(1);
    }
}

TEST_F(NonFinite, ATransformMovedToNonFiniteIsNotSyncedIntoThePhysics) {
    Object* o = sphere("Crate", {0, 0, 0});
    Rigidbody* rb = body(o, false);
    rb->setVelocity({1, 0, 0});
    frames(1);
    // The transform itself accepts the value. The refusal comes in the next frame, when the pose
    // would be copied into the body.
    o->transform().setPosition({kNan, 0, 0});
    frames(1);
    EXPECT_TRUE(refused("Rigidbody.transform", "/Crate"));
    // the body went on from where it was and wrote its pose back
    EXPECT_NEAR(o->transform().position().x, 0.04f, 1e-5);
    EXPECT_EQ(rb->velocity(), glm::vec3(1, 0, 0));

    Object* wall = box("Wall", {5, 0, 0});
    frames(1);
    wall->transform().setPosition({0, kInf, 0});
    frames(1);
    // The wall has no rigid body, so nothing stands before the dot in the logged name.
    EXPECT_TRUE(refused(".transform", "/Wall"));
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast(Ray{{10, 0, 0}, {-1, 0, 0}}, hit));  // still where it was
    // The crate near x = 0 lies on the same ray behind the wall, so a hit alone would not prove
    // that the wall is still there.
    EXPECT_EQ(&hit.collider->object(), wall);
}

TEST_F(NonFinite, ControllerMovesAreRefused) {
    box("Floor", {0, -0.5f, 0}, {60, 1, 60});
    Object* player = w.createObject("Player");
    auto* cc = player->add<CharacterController>();
    cc->setCenter({0, 1, 0});
    player->transform().setPosition({0, 0.1f, 0});
    frames(1);
    // The gap to the floor is at most 0.1 m, so this move presses the controller onto it and sets
    // the flags read below.
    cc->move({0, -0.2f, 0});
    const glm::vec3 at = player->transform().position();
    const int flags = cc->collisionFlags();
    // A refused move returns the flags of the last accepted one, so a caller does not see the
    // ground contact vanish for a frame.
    EXPECT_EQ(cc->move({kNan, 0, 0}), flags);
    EXPECT_TRUE(refused("CharacterController.move", "/Player"));
    cc->simpleMove({0, 0, kInf});
    EXPECT_TRUE(refused("CharacterController.simpleMove", "/Player"));
    cc->setRadius(kNan);
    EXPECT_TRUE(refused("CharacterController.setRadius", "/Player"));
    EXPECT_EQ(player->transform().position(), at);
    EXPECT_EQ(cc->radius(), 0.5f);
    cc->move({0.1f, 0, 0});  // and it still moves
    // The start is still x = 0, so arriving at 0.1 also shows that the refused calls added no
    // offset.
    EXPECT_NEAR(player->transform().position().x, 0.1f, 1e-4);
}
