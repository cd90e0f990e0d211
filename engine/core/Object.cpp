/*
 * Stores each pose relative to the parent and works out world values by walking up the parent
 * chain on each query, with nothing cached. World setters convert into the parent's space and pass
 * through the local setters, which raise the version of the whole subtree. Reparenting moves the
 * owning pointer between child lists or scene roots, and only then restores the pose and
 * re-evaluates the active state. Objects take a world slot when built and give it back when they
 * die, and the sibling queries skip dead objects still in the lists.
 */
#include "engine/core/Object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace eng {

// ---- Transform ----------------------------------------------------------------------------------

void Transform::touch() {
    // children's world poses change too
    ++version_;
    // The recursion passes through here as well, so the world is notified once per object in the
    // subtree, not once per move.
    owner_.world_.noteTransformChange();
    for (auto& ch : owner_.children_)
        ch->transform_.touch();
}

void Transform::setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(glm::quat q) {
    // rotation() returns a root's local rotation as stored, so unit length has to be ensured here.
    localRotation_ = glm::normalize(q);
    touch();
}
void Transform::setLocalScale(glm::vec3 s) {
    localScale_ = s;
    touch();
}
glm::vec3 Transform::localEulerAngles() const {
    return quatToEuler(localRotation_);
}
void Transform::setLocalEulerAngles(glm::vec3 deg) {
    setLocalRotation(eulerToQuat(deg));
}

Transform* Transform::parent() const {
    return owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
}

glm::mat4 Transform::localToWorld() const {
    // Reads right to left: scale, then rotation, then translation. With scale 2, yaw 90 and
    // position (5, 0, 0), the local point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (5,
    // 0, -2).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
                  glm::scale(glm::mat4(1.0f), localScale_);
    if (Transform* p = parent()) return p->localToWorld() * m;
    return m;
}

glm::vec3 Transform::position() const {
    if (Transform* p = parent()) return p->transformPoint(localPosition_);
    return localPosition_;
}

glm::quat Transform::rotation() const {
    if (Transform* p = parent()) return glm::normalize(p->rotation() * localRotation_);
    return localRotation_;
}

glm::vec3 Transform::lossyScale() const {
    // A per-axis product that ignores rotation between levels. Under a parent scaled (2, 1, 1), a
    // child with yaw 90 is really stretched along its own Z, yet this reports x = 2.
    if (Transform* p = parent()) return p->lossyScale() * localScale_;
    return localScale_;
}

void Transform::setPosition(glm::vec3 p) {
    if (Transform* par = parent())
        setLocalPosition(par->inverseTransformPoint(p));
    else
        setLocalPosition(p);
}

void Transform::setRotation(glm::quat q) {
    // Solves parent * local = q for local. Under a parent with yaw 30, a world yaw of 90 is stored
    // as a local yaw of 60.
    if (Transform* par = parent())
        setLocalRotation(glm::inverse(par->rotation()) * q);
    else
        setLocalRotation(q);
}

glm::vec3 Transform::eulerAngles() const {
    return quatToEuler(rotation());
}
void Transform::setEulerAngles(glm::vec3 deg) {
    setRotation(eulerToQuat(deg));
}

void Transform::setPositionAndRotation(glm::vec3 p, glm::quat q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 d = target - position();
    // Keeps the current rotation when the target is practically at this position; lookRotation
    // would turn a zero direction into identity.
    if (glm::length(d) <= 1e-5f) return;
    setRotation(lookRotation(d, worldUp));
}

void Transform::translate(glm::vec3 delta) {
    setPosition(position() + delta);
}
void Transform::rotate(glm::vec3 eulerDeg) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    setLocalRotation(localRotation_ * eulerToQuat(eulerDeg));
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}
glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    // Needs non-zero scales all the way up the chain, because a matrix flattened along an axis has
    // no inverse.
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1));
}
glm::vec3 Transform::transformDirection(glm::vec3 local) const {
    return rotation() * local;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    Object& me = owner_;
    World& w = me.world_;
    Object* np = newParent ? &newParent->owner_ : nullptr;
    if (np == me.parent_) return;
    // Starts at the new parent itself, so parenting an object to itself is refused too.
    for (Object* a = np; a; a = a->parent_)
        if (a == &me) return;  // would make a cycle
    // The world pose must be read before parent_ changes, since these getters follow it.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    std::unique_ptr<Object> self;
    auto& from = me.parent_ ? me.parent_->children_ : me.scene_->roots_;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == &me) {
            // Ownership leaves the list before the erase; otherwise the erase would destroy this
            // object, and this transform with it, in the middle of the call.
            self = std::move(*it);
            from.erase(it);
            break;
        }
    if (!self) return;
    me.parent_ = np;
    if (np) {
        me.scene_ = np->scene_;
        np->children_.push_back(std::move(self));
    } else {
        me.scene_->roots_.push_back(std::move(self));
    }
    // Works from the top down: a child copies the scene its parent has just received, so the whole
    // subtree follows. An object that becomes a root stays in its current scene.
    std::function<void(Object&)> setScene = [&](Object& o) {
        for (auto& ch : o.children_) {
            ch->scene_ = o.scene_;
            setScene(*ch);
        }
    };
    setScene(me);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        glm::vec3 ps = np ? np->transform_.lossyScale() : glm::vec3(1);
        // Divides out the new parent's scale: world scale 6 under a parent of 2 gives local 3. A
        // zero parent axis takes the old world scale instead of dividing by zero.
        setLocalScale(glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z));
    } else {
        touch();
    }
    // active-in-hierarchy may change with the new parent
    bool was = me.activeSelf_;
    me.activeSelf_ = !was;  // force a re-evaluation through setActive
    w.setObjectActive(me, was);
}

std::size_t Transform::childCount() const {
    std::size_t n = 0;
    for (auto& ch : owner_.children_)
        if (ch->alive_) ++n;
    return n;
}

Transform* Transform::child(std::size_t i) const {
    // The index drops only for live children, matching childCount(). For dead, A, B and i = 1, the
    // dead one is passed over, A lowers i to 0 and B is returned.
    for (auto& ch : owner_.children_)
        if (ch->alive_ && i-- == 0) return &ch->transform_;
    return nullptr;
}

Transform* Transform::find(std::string_view path) const {
    const Object* cur = &owner_;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B/" finds the same as "A/B", and an empty path returns
        // this transform.
        if (part.empty()) continue;
        const Object* next = nullptr;
        // Takes the first live match and never backtracks: with two children named A, "A/B" looks
        // for B only under the first.
        for (auto& ch : cur->children_)
            if (ch->alive_ && ch->name == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(&cur->transform_);
}

int Transform::siblingIndex() const {
    const auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots_;
    int i = 0;
    for (auto& o : list) {
        if (o.get() == &owner_) return i;
        if (o->alive_) ++i;
    }
    return -1;
}

// ---- Object -------------------------------------------------------------------------------------

Object::Object(World& world, std::string n) : name(std::move(n)), world_(world) {
    handle_ = Handle<Object>::fromId(world.slots().add(this, true));
}

Object::~Object() {
    // children and components go with it; slots were released when it died
    if (alive_) world_.slots().kill(handle_.id());
    // The body runs before the members are destroyed, so the components can still be read here.
    // Child objects release their own slots in their own destructors.
    for (auto& c : components_)
        if (c->alive_) world_.slots().kill(c->handle_.id());
}

Scene* Object::scene() const {
    return scene_;
}
bool Object::isTemplate() const {
    return world_.scenes().isTemplateScene(scene_);
}

void Object::setActive(bool active) {
    world_.setObjectActive(*this, active);
}

std::string Object::path() const {
    std::string p = "/" + name;
    for (const Object* o = parent_; o; o = o->parent_)
        p = "/" + o->name + p;
    return p;
}

Component* Object::addComponent(std::unique_ptr<Component> c) {
    if (!alive_) return nullptr;
    Component* raw = c.get();
    // Stored before registration, so the component can already be found on the object while the
    // world takes it in.
    components_.push_back(std::move(c));
    world_.registerComponent(*this, *raw);
    return raw;
}

}  // namespace eng
