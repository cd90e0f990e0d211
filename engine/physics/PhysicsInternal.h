#pragma once
// Bullet-side records of the physics world; included only by the physics sources.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace eng {
class CharacterController;
class Transform;
class Rigidbody;
class World;
}  // namespace eng

namespace eng::detail {

inline btVector3 toBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBt(glm::vec3 p, glm::quat q) {
    return btTransform(toBt(q), toBt(p));
}

// Non-finite positions, velocities and forces never reach Bullet: the call is refused with an error
// that names the object, and the physics state is left as it was.
inline bool isFinite(float f) {
    return std::isfinite(f);
}
inline bool isFinite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool isFinite(glm::quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// Logs "<call> on <object path>: refused a non-finite value; left as it was".
void refuseNonFinite(const Component& who, std::string_view call);

// How a collider is represented in Bullet.
enum class Rep {
    None,
    Static,         // own static object
    StaticTrigger,  // own static object without contact response
    Follower,       // a trigger on a body: own kinematic object moved with the body
    Child,          // a child shape of its body's compound
    Controller      // a character controller's own kinematic object
};

// Broadphase groups: which kinds of objects are paired at all.
enum Group : int {
    kGroupStatic = 1,
    kGroupStaticTrigger = 2,
    kGroupDynamic = 4,
    kGroupKinematic = 8,  // kinematic bodies and character controllers
    kGroupFollower = 16,
    kGroupAll = 31,
};
int maskFor(int group);

enum UserKind : int { kUserCollider = 1, kUserBody = 2 };

struct BodyRec;

struct ColliderRec {
    Collider* collider = nullptr;
    CharacterController* controller = nullptr;
    uint64_t serial = 0;  // registration serial: contact pairs are keyed by it
    uint64_t order = 0;   // creation order of the component
    Rep rep = Rep::None;
    BodyRec* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape dims;  // the world shape the Bullet shape was built from
    std::unique_ptr<btCollisionObject> object;
    bool dirty = false;  // listed in dirtyColliders: representation or shape to rebuild
    std::size_t index = 0;
};

struct BodyRec {
    Rigidbody* rb = nullptr;
    uint64_t order = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderRec*> children;  // solid colliders (in the compound once rebuilt)
    std::vector<ColliderRec*> followers;
    glm::vec3 com{0.0f};  // centre of mass in the object's local space
    glm::vec3 preStepVelocity{0.0f};
    uint64_t version = 0;
    bool rebuild = true;
    std::size_t index = 0;
};

// A pair of colliders in contact during a step.
struct PairKey {
    uint64_t a = 0, b = 0;  // serials, a < b
    bool trigger = false;
    bool operator<(const PairKey& o) const { return std::tie(a, b, trigger) < std::tie(o.a, o.b, o.trigger); }
    bool operator==(const PairKey& o) const = default;
};
struct PairState {
    ColliderRec* recA = nullptr;  // valid while both are registered
    ColliderRec* recB = nullptr;
    Collider* a = nullptr;
    Collider* b = nullptr;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    std::vector<ContactPoint> contactsA;  // seen from a (normals toward a)
    glm::vec3 impulse{0.0f};              // on a
};

// Bullet's broadphase, except that a static trigger moved by code stays in the tree of fixed
// objects: it pairs only with active objects, so each move checks the active tree alone instead of
// joining the active tree (where every move and every step would check it against all others).
struct Broadphase : btDbvtBroadphase {
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
};

class PhysicsImpl {
public:
    explicit PhysicsImpl(World& world);
    ~PhysicsImpl();

    World& world;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    struct Filter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    } filter;

    std::vector<std::unique_ptr<ColliderRec>> colliders;
    // by collider index: the transform and its version last pushed to Bullet, packed for the sync scan
    struct Watch {
        const Transform* transform;
        uint64_t version;
    };
    std::vector<Watch> watches;
    void seen(const ColliderRec& rec) {
        watches[rec.index].version = watches[rec.index].transform->version();
    }
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::unordered_map<const Object*, int> bodyObjects;  // objects holding a registered body, counted
    std::vector<ColliderRec*> dirtyColliders;
    bool reassignAll = false;  // bodies came or went: every collider's attachment may change
    bool structureDirty = false;
    uint64_t lastEpoch = ~0ull;
    uint64_t nextSerial = 1;
    // contacts at the last step, sorted by key; pairsNow is the step's own, kept for its storage
    std::vector<std::pair<PairKey, PairState>> pairs, pairsNow;
    bool inStep = false;

    // structure
    ColliderRec* add(Collider& c);
    void remove(ColliderRec* rec);
    BodyRec* add(Rigidbody& rb);
    void remove(BodyRec* b);
    void markDirty(ColliderRec* rec);
    void sync();
    void applyStructure();
    void detach(ColliderRec& rec);
    void attach(ColliderRec& rec, Rep rep, BodyRec* body);
    void rebuildBody(BodyRec& b);
    void buildShape(ColliderRec& rec);
    void teleport(BodyRec& b);
    void updatePose(ColliderRec& rec);
    std::pair<Rep, BodyRec*> desired(const ColliderRec& rec) const;
    BodyRec* findBody(const Collider& c) const;
    btTransform bodyFrame(const BodyRec& b) const;  // object pose * centre of mass
    void writeBack();
    void wakeAll();
    void dropPairs(uint64_t serial);

    // contacts
    void collectAndDispatch();

    // lookups
    ColliderRec* recOf(const btCollisionObject* o, int childIndex) const;
    bool passes(const ColliderRec& rec, int layerMask, bool hitTriggers) const;
};

// Whether a shape's size parameters (not its pose) differ.
bool sameSize(const ColliderShape& a, const ColliderShape& b);
btTransform shapePose(const ColliderShape& s);

}  // namespace eng::detail
