/*
 * Checks that a position set directly on an object with a CharacterController holds exactly over
 * the following frames. One test moves it both while inactive and after reactivation, the other
 * without any deactivation.
 */
#include <gtest/gtest.h>
#include "engine/physics/CharacterController.h"
#include "tests/game/world/WorldFixture.h"
namespace {
class Scratch : public test::WorldFixture {};
TEST_F(Scratch, ControllerTeleportAfterReactivation) {
    eng::Object* p = object("P");
    p->add<eng::CharacterController>();
    frames(2);
    p->setActive(false);
    frames(2);
    // Moved while inactive: reactivation must take up this position and not restore the earlier
    // one.
    p->transform().setPosition({5, 0, 5});
    frames(2);
    p->setActive(true);
    frames(2);
    EXPECT_EQ(p->transform().position(), glm::vec3(5, 0, 5));
    p->transform().setPosition({9, 0, 9});
    frames(1);
    EXPECT_EQ(p->transform().position(), glm::vec3(9, 0, 9));
    frames(3);
    EXPECT_EQ(p->transform().position(), glm::vec3(9, 0, 9));
}
TEST_F(Scratch, ControllerTeleportPlain) {
    eng::Object* p = object("P");
    p->add<eng::CharacterController>();
    frames(2);
    p->transform().setPosition({9, 0, 9});
    frames(3);
    EXPECT_EQ(p->transform().position(), glm::vec3(9, 0, 9));
}
}
