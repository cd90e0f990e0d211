/*
 * Checks ray, overlap and sphere-cast queries against small scenes whose distances can be worked
 * out by hand. One scene lines up boxes along z, and both the table of single rays and the
 * all-hits test shoot through that same row, so moving a box changes the expected numbers in both.
 * The remaining tests build their own objects and query straight after code has moved, resized,
 * disabled or destroyed them. Distances run to the near face of a box, so one that is 1 deep and
 * centred at z 10 is met 9.5 from the origin.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Primitives.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

struct Queries : test::PhysicsTest {};

// The near faces lie at z 4.5 (Trigger), 6.5 (Hidden), 9.5 (Wall) and 29.5 (Far), and these four
// boxes reach 2 to each side in x and y. The tests below depend on the names as well as the
// positions.
struct RayScene : test::PhysicsTest {
    void SetUp() override {
        box("Around", {0, 0, 0}, glm::vec3(2.0f));  // holds the usual ray origin
        box("Trigger", {0, 0, 5}, {4, 4, 1}, true);
        box("Hidden", {0, 0, 7}, {4, 4, 1})->layer = kIgnoreRaycastLayer;
        box("Wall", {0, 0, 10}, {4, 4, 1});
        box("Far", {0, 0, 30}, {4, 4, 1});
    }
};

// One ray and its outcome. The distance is read only when a hit is expected, so rows without one
// just put 0 there.
struct RayCase {
    const char* what;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    int mask;
    QueryTriggers triggers;
    const char* expect;  // "" for no hit
    float distance;
};

// The limits 4.4 and 4.6 bracket the trigger's face at 4.5. The ray with direction -8 starts at z
// 20 and meets Wall's far side at 10.5 after 9.5, so distance counts world units, not multiples of
// the direction. The ray from z 10 starts within Wall and reports Far at 29.5 - 10 = 19.5.
const RayCase kRayCases[] = {
    {"triggers are hit by default",
     {0, 0, 0},
     {0, 0, 1},
     kInfinity,
     kDefaultRaycastLayers,
     QueryTriggers::UseGlobal,
     "Trigger",
     4.5f},
    {"triggers can be ignored",
     {0, 0, 0},
     {0, 0, 1},
     kInfinity,
     kDefaultRaycastLayers,
     QueryTriggers::Ignore,
     "Wall",
     9.5f},
    {"the ignore-raycast layer is left out only by default",
     {0, 0, 0},
     {0, 0, 1},
     kInfinity,
     kAllLayers,
     QueryTriggers::Ignore,
     "Hidden",
     6.5f},
    {"a mask of that layer alone",
     {0, 0, 0},
     {0, 0, 1},
     kInfinity,
     1 << kIgnoreRaycastLayer,
     QueryTriggers::UseGlobal,
     "Hidden",
     6.5f},
    {"beyond maxDistance",
     {0, 0, 0},
     {0, 0, 1},
     4.4f,
     kDefaultRaycastLayers,
     QueryTriggers::UseGlobal,
     "",
     0},
    {"just within maxDistance",
     {0, 0, 0},
     {0, 0, 1},
     4.6f,
     kDefaultRaycastLayers,
     QueryTriggers::UseGlobal,
     "Trigger",
     4.5f},
    {"origin inside a collider skips it",
     {0, 0, 10},
     {0, 0, 1},
     kInfinity,
     kDefaultRaycastLayers,
     QueryTriggers::UseGlobal,
     "Far",
     19.5f},
    {"nothing behind, the box around the origin is not reported",
     {0, 0, 0},
     {0, 0, -1},
     kInfinity,
     kAllLayers,
     QueryTriggers::UseGlobal,
     "",
     0},
    {"direction need not be unit length",
     {0, 0, 20},
     {0, 0, -8},
     kInfinity,
     kDefaultRaycastLayers,
     QueryTriggers::UseGlobal,
     "Wall",
     9.5f},
    {"a miss to the side", {3, 0, 0}, {0, 0, 1}, kInfinity, kAllLayers, QueryTriggers::UseGlobal, "", 0},
    {"a zero direction hits nothing",
     {0, 0, 4},
     {0, 0, 0},
     kInfinity,
     kAllLayers,
     QueryTriggers::UseGlobal,
     "",
     0},
};

}  // namespace

TEST_F(RayScene, RaycastCases) {
    for (const RayCase& c : kRayCases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool got = physics.raycast(Ray{c.origin, c.direction}, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(got, std::string(c.expect) != "");
        // Without a hit there is no collider to read, and the zero direction could not be
        // normalized below.
        if (!got) continue;
        EXPECT_EQ(hit.collider->object().name, c.expect);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        // Ties hit.point to the distance: the point must lie that far along the unit direction
        // from the origin.
        EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.direction) * c.distance)), 0.0f,
                    1e-3);
        EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(c.direction)), -1.0f, 1e-3);  // faces the ray
    }
}

// Around holds the ray's origin and so is missing from each list, as it is for a single ray.
// Hidden shows up only where the mask is widened to kAllLayers.
TEST_F(RayScene, RaycastAllIsInDistanceOrderWithTheSameFilters) {
    // Joining the names checks which boxes were hit, how many and in what order with one
    // comparison.
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::string s;
        for (auto& h : hits)
            s += (s.empty() ? "" : " ") + h.collider->object().name;
        return s;
    };
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(names(physics.raycastAll(ray)), "Trigger Wall Far");
    EXPECT_EQ(names(physics.raycastAll(ray, kInfinity, kAllLayers, QueryTriggers::Ignore)),
              "Hidden Wall Far");
    // Wall at 9.5 is within the limit of 10, Far at 29.5 is not.
    EXPECT_EQ(names(physics.raycastAll(ray, 10.0f, kAllLayers)), "Trigger Hidden Wall");
    auto hits = physics.raycastAll(ray);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3);
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3);
    EXPECT_NEAR(hits[2].distance, 29.5f, 1e-3);
    // the global switch decides for UseGlobal
    physics.queriesHitTriggers = false;
    EXPECT_EQ(names(physics.raycastAll(ray)), "Wall Far");
    // An explicit Collide wins over the switch that was just turned off.
    EXPECT_EQ(names(physics.raycastAll(ray, kInfinity, kDefaultRaycastLayers, QueryTriggers::Collide)),
              "Trigger Wall Far");
}

// Zone's near side is at 2.2 - 0.5 = 1.7, within the radius of 2, while Outside's is at 2.5 and
// stays out. The expected vector fixes the order too.
TEST_F(Queries, OverlapSphereFindsEveryColliderTouchingOrInsideInCreationOrder) {
    Object* big = box("Big", {0, 0, 0}, glm::vec3(10.0f));  // holds the sphere entirely
    Object* inside = sphere("Inside", {0.5f, 0, 0}, 0.1f);  // held by the sphere entirely
    Object* zone = box("Zone", {2.2f, 0, 0}, glm::vec3(1.0f), true);
    Object* outside = box("Outside", {3.0f, 0, 0}, glm::vec3(1.0f));
    Object* other = sphere("OtherLayer", {0, 1.5f, 0});
    other->layer = 5;
    Object* falling = box("Body", {0, -1.5f, 0});
    body(falling, false);
    auto found = physics.overlapSphere({0, 0, 0}, 2.0f);
    std::vector<Object*> objs;
    for (Collider* c : found)
        objs.push_back(&c->object());
    EXPECT_EQ(objs, (std::vector<Object*>{big, inside, zone, other, falling}));
    (void)outside;
    // Masking out layer 5 drops OtherLayer and ignoring triggers drops Zone, which leaves Big,
    // Inside and Body.
    EXPECT_EQ(physics.overlapSphere({0, 0, 0}, 2.0f, ~(1 << 5), QueryTriggers::Ignore).size(), 3u);
    EXPECT_TRUE(physics.checkSphere({3.0f, 0, 0}, 0.1f));
    EXPECT_FALSE(physics.checkSphere({0, 0, 20}, 1.0f));
}

// The same ray from z -5 is used throughout, so each new distance shows where the cube's near face
// has gone. No frame is run between a change and the query that must see it.
TEST_F(Queries, CodeMovesActivationAndDestructionAreSeenByTheNextQuery) {
    const Ray ray{{0, 0, -5}, {0, 0, 1}};
    RaycastHit hit;
    // created this frame: queryable at once, also as a primitive
    Object* cube = createPrimitiveCube(w, "Cube");
    ASSERT_TRUE(physics.raycast(ray, hit));
    EXPECT_EQ(hit.collider->object().name, "Cube");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    // a static collider moved by code, directly and through its parent
    cube->transform().setPosition({0, 0, 2});
    ASSERT_TRUE(physics.raycast(ray, hit));
    // The near face is now at 1.5, which is 6.5 from the ray's start.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3);
    Object* parent = w.createObject("Parent");
    cube->transform().setParent(&parent->transform());
    // Only the parent moves here, yet the cube's centre must go from z 2 to 3 and its near face to
    // 2.5.
    parent->transform().setPosition({0, 0, 1});
    ASSERT_TRUE(physics.raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3);
    // a bigger box
    cube->get<BoxCollider>()->setSize({1, 1, 3});
    ASSERT_TRUE(physics.raycast(ray, hit));
    // A depth of 3 around z 3 brings the near face back to 1.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3);
    // deactivated, disabled, destroyed: gone; back when reactivated
    parent->setActive(false);
    EXPECT_FALSE(physics.raycast(ray));
    parent->setActive(true);
    EXPECT_TRUE(physics.raycast(ray));
    cube->get<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(physics.raycast(ray));
    cube->get<BoxCollider>()->setEnabled(true);
    EXPECT_TRUE(physics.raycast(ray));
    w.destroy(cube);
    // The collider is gone from queries before the frame runs; the count is checked only after it.
    EXPECT_FALSE(physics.raycast(ray));
    w.frame(test::kFrame);
    EXPECT_FALSE(physics.raycast(ray));
    EXPECT_EQ(physics.colliderCount(), 0u);
}

// The rigidbody sits on Car while colliders sit on Car and its children, so a hit has to name the
// collider struck and still lead to the body above it.
TEST_F(Queries, BodiesAreQueriedThroughEachOfTheirColliders) {
    Object* car = w.createObject("Car");
    body(car, false);
    car->add<BoxCollider>()->setSize({2, 1, 4});
    Object* cabin = w.createObject("Cabin", car);
    cabin->transform().setLocalPosition({0, 1, 0});
    cabin->add<SphereCollider>();
    car->transform().setPosition({10, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(w, Ray{{10, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, cabin->get<SphereCollider>());
    EXPECT_EQ(hit.rigidbody(), car->get<Rigidbody>());
    // The sphere's top is at y 1.5, above the box's top at 0.5, so it is met first, 3.5 below the
    // start.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3);
    ASSERT_TRUE(Physics::raycast(w, Ray{{10, 0, -5}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, car->get<BoxCollider>());
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3);
    // a collider joins and another leaves before the body is rebuilt
    Object* spoiler = w.createObject("Spoiler", car);
    spoiler->transform().setLocalPosition({0, 0, -3});
    auto* wing = spoiler->add<BoxCollider>();
    // No frame runs between these edits and the casts, so the queries must notice both by
    // themselves. The wing's near face is at z -3.5, 4.5 from the start at -8, and the untouched
    // cabin must still be found.
    w.destroy(car->get<BoxCollider>());
    ASSERT_TRUE(Physics::raycast(w, Ray{{10, 0, -8}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, wing);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    ASSERT_TRUE(Physics::raycast(w, Ray{{10, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, cabin->get<SphereCollider>());
}

// The distance is how far the sphere's centre travels: 9.5 - 0.5 = 9.0, so a limit of 8 ends the
// cast before the wall.
TEST_F(Queries, SphereCastStopsAtTheFirstSurfaceItWouldTouch) {
    box("Wall", {0, 0, 10}, {4, 4, 1});
    box("Start", {0, 0, 0});  // overlapping the start: left out
    RaycastHit hit;
    ASSERT_TRUE(physics.sphereCast(Ray{{0, 0, 0}, {0, 0, 1}}, 0.5f, hit));
    EXPECT_EQ(hit.collider->object().name, "Wall");
    EXPECT_NEAR(hit.distance, 9.0f, 0.02);
    EXPECT_FALSE(physics.sphereCast(Ray{{0, 0, 0}, {0, 0, 1}}, 0.5f, hit, 8.0f));
}
