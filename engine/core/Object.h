#pragma once
// Scene objects: name, tag, layer, active flag, a transform, ordered children and components.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class World;
class Scene;
class Component;
class Object;
struct SpecNode;

// Position, rotation and scale relative to the parent. World values are derived on demand.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& object() const { return owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalPosition(glm::vec3 p);
    void setLocalRotation(glm::quat q);
    void setLocalScale(glm::vec3 s);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 deg);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void setPosition(glm::vec3 p);
    void setRotation(glm::quat q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 deg);
    void setPositionAndRotation(glm::vec3 p, glm::quat q);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
    void translate(glm::vec3 delta);  // world space
    void rotate(glm::vec3 eulerDeg);  // local space

    glm::mat4 localToWorld() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    glm::vec3 transformDirection(glm::vec3 local) const;

    Transform* parent() const;
    // Reparent; keeps the world pose unless worldPositionStays is false. nullptr makes it a root.
    void setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform* child(std::size_t i) const;
    // Child by relative path "A/B/C"; nullptr when absent.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;

    // Bumped on every change; physics and navigation use it to notice moves made by code.
    uint64_t version() const { return version_; }

private:
    void touch();
    Object& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1.0f};
    uint64_t version_ = 1;
};

class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    World& world() const { return world_; }
    Scene* scene() const;
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Handle<Object> handle() const { return handle_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool alive() const { return alive_; }
    bool compareTag(std::string_view t) const { return tag == t; }

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    std::string path() const;  // "/Root/Child"

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool isTemplate() const;  // a prefab template, never live

    // Live component of type T on this object (enabled or not).
    template <class T>
    T* get() const;
    template <class T>
    std::vector<T*> getAll() const;
    // Depth-first, self first; inactive objects are skipped unless includeInactive.
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* getInParent() const;

    template <class T, class... Args>
    T* add(Args&&... args);
    // Adds a component created elsewhere (by the class registry); runs its lifecycle if active.
    Component* addComponent(std::unique_ptr<Component> c);

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class SceneBuilder;

    World& world_;
    Transform transform_{*this};
    Handle<Object> handle_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool awoken_ = false;  // creation callbacks have run
    bool alive_ = true;
    bool building_ = true;  // true until the world has taken it in (scene load or instantiate)
    std::shared_ptr<const SpecNode> source_;  // the file spec it was built from, for clones
};

}  // namespace eng

#include "engine/core/Component.h"

namespace eng {

template <class T>
Handle<T>::Handle(T* target) {
    if (!target) return;
    if constexpr (std::is_same_v<Object, T>)
        id_ = target->handle().id();
    else
        id_ = target->componentHandle().id();
}

template <class T>
T* Object::get() const {
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::getInChildren(bool includeInactive) const {
    if (!alive_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!alive_ || (!includeInactive && !activeInHierarchy_)) return out;
    for (auto* t : getAll<T>())
        out.push_back(t);
    for (auto& ch : children_)
        for (auto* t : ch->getAllInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* Object::getInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->get<T>()) return t;
    return nullptr;
}

template <class T, class... Args>
T* Object::add(Args&&... args) {
    auto c = makeComponent<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    addComponent(std::move(c));
    return raw;
}

}  // namespace eng
