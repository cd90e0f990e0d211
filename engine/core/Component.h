#pragma once
// Components: behaviour attached to an object. The world calls the virtual hooks below in the
// documented order (see docs/architecture.md); every call runs inside a fault guard.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {

class Object;
class Transform;
class World;
class Collider;
struct Collision;
struct ClassInfo;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    Handle<Component> componentHandle() const { return handle_; }
    bool alive() const { return alive_; }
    uint64_t creationOrder() const { return order_; }  // unique, increasing in creation order

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    const ClassInfo* classInfo() const { return classInfo_; }
    std::string className() const;

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool focused) {}
    virtual void onApplicationPause(bool paused) {}

    // Contacts from physics steps; delivered also while disabled.
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(const Collision& c) {}
    virtual void onCollisionExit(const Collision& c) {}

    // Timed routines: the first step runs now; they stop when the object is deactivated or destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Delayed calls of a registered method by name, in scaled seconds.
    void invoke(std::string_view method, float seconds);
    void invokeRepeating(std::string_view method, float seconds, float rate);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

    // Throws MissingReference (the guard logs "<Class>: <field> is not assigned" and aborts the callback).
    template <class H>
    auto& require(const H& handle, std::string_view field) const {
        auto* p = handle.get();
        if (!p) missing(field);
        return *p;
    }
    [[noreturn]] void missing(std::string_view field) const;

private:
    friend class World;
    friend class Object;
    friend class SceneBuilder;
    Object* object_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    Handle<Component> handle_;
    bool enabled_ = true;
    bool alive_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    uint64_t order_ = 0;         // creation order
};

}  // namespace eng
