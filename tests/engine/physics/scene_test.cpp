/*
 * Loads scene files written on the fly and checks what the loader makes of physics and navigation
 * components. One test reads a valid scene, compares the fields with the text and then lets the
 * physics run on the result. The other feeds it one bad value at a time and expects an error that
 * helps to find the mistake, with no object or collider left behind. Both depend on the fixture
 * having registered the engine's classes first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/all/EngineClasses.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavAgent.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

struct PhysicsScenes : test::PhysicsTest {
    void SetUp() override { registerEngineClasses(w.registry()); }
    std::string write(const std::string& name, const std::string& text) {
        std::string path = std::string(NT_BINARY_DIR) + "/" + name;
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the loader gets the path. A file of the same name is replaced.
        std::ofstream(path) << text;
        return path;
    }
};

}  // namespace

// The fields are read back through the components' own getters, then a ray and a fall show that
// the loaded objects take part in the simulation.
TEST_F(PhysicsScenes, SceneFilesDeclareCollidersBodiesAndAgents) {
    const std::string path = write("physics_scene.json", R"({ "objects": [
      { "name": "Floor", "position": [0, -0.5, 0],
        "components": [ { "class": "BoxCollider", "size": [20, 1, 20] }, { "class": "NavWalkable" } ] },
      { "name": "Zone", "layer": 2,
        "components": [ { "class": "SphereCollider", "radius": 2, "isTrigger": true, "center": [0, 1, 0] } ] },
      { "name": "Crate", "position": [0, 3, 0],
        "components": [ { "class": "BoxCollider" },
                        { "class": "Rigidbody", "mass": 3, "constraints": "FreezeRotation", "drag": 0.5 } ] },
      { "name": "Pill", "position": [-5, 0, 0], "components": [ { "class": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 2 } ] },
      { "name": "Player", "position": [5, 1, 0], "components": [ { "class": "CharacterController", "stepOffset": 0.5, "slopeLimit": 50 } ] },
      { "name": "Agent", "components": [ { "class": "NavAgent", "speed": 5, "stoppingDistance": 1 } ] }
    ] })");
    std::string err;
    // A null result means the load failed; the message is then printed, and the assertion stops
    // the test before it looks up objects that do not exist.
    ASSERT_NE(w.scenes().loadFile(path, 1, "Physics", &err), nullptr) << err;
    auto* floor = w.find("/Floor")->get<BoxCollider>();
    EXPECT_EQ(floor->size(), glm::vec3(20, 1, 20));
    auto* zone = w.find("/Zone")->get<SphereCollider>();
    EXPECT_TRUE(zone->isTrigger());
    EXPECT_EQ(zone->radius(), 2.0f);
    EXPECT_EQ(zone->center(), glm::vec3(0, 1, 0));
    auto* rb = w.find("/Crate")->get<Rigidbody>();
    EXPECT_EQ(rb->mass(), 3.0f);
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(rb->drag(), 0.5f);
    auto* pill = w.find("/Pill")->get<CapsuleCollider>();
    EXPECT_EQ(pill->direction(), 2);
    // The height includes both round ends, so half of the straight part is 3 / 2 - 0.25 = 1.25.
    EXPECT_NEAR(pill->worldShape().halfHeight, 1.25f, 1e-6);
    EXPECT_EQ(w.find("/Player")->get<CharacterController>()->stepOffset(), 0.5f);
    EXPECT_EQ(w.find("/Agent")->get<NavAgent>()->stoppingDistance, 1.0f);
    // in the physics world straight after the load; the layer-2 zone is left out of rays by default
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast(Ray{{0, 10, 0}, {0, -1, 0}}, hit));
    // The crate's top at y 3.5 is the first thing below the ray's start at y 10; the zone's top is
    // at 3 and the floor's at 0.
    EXPECT_EQ(hit.collider->object().name, "Crate");
    frames(100);
    // The floor is 1 thick around y -0.5, so its top is at 0 and the crate comes to rest with its
    // centre at 0.5.
    EXPECT_NEAR(w.find("/Crate")->transform().position().y, 0.5f, 0.02);
}

TEST_F(PhysicsScenes, BadFieldValuesAreErrorsAndNothingIsCreated) {
    // `mentions` is the part of the message that points at the mistake: the field's name, or the
    // value when the name is right but the value is unknown.
    struct Case {
        const char* component;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({ "class": "Rigidbody", "mass": "heavy" })", "mass"},
        {R"({ "class": "Rigidbody", "constraints": "FreezeSideways" })", "FreezeSideways"},
        {R"({ "class": "BoxCollider", "size": [1, 2] })", "size"},
        {R"({ "class": "SphereCollider", "radius": 1, "bounciness": 2 })", "bounciness"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string path = write("physics_bad.json", std::string(R"({ "objects": [ { "name": "Thing",
            "components": [ )") + c.component + " ] } ] }");
        std::string err;
        // The message must name the file, the object and the culprit, since a scene may hold many
        // objects with the same component.
        EXPECT_EQ(w.scenes().loadFile(path, 2, "Bad", &err), nullptr);
        EXPECT_NE(err.find("physics_bad.json"), std::string::npos) << err;
        EXPECT_NE(err.find("Thing"), std::string::npos) << err;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        // Rows share one world, so anything left by a failed load would also show up in the rows
        // after it.
        EXPECT_EQ(physics.colliderCount(), 0u);
        EXPECT_EQ(w.find("/Thing"), nullptr);
    }
}
