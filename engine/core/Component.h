#pragma once
// Components: behaviour attached to an object. The world calls the virtual hooks below in the
// documented order (see docs/architecture.md); every call runs inside a fault guard.
//
// Per-frame work is opt-in. The frame calls fixedUpdate, update and lateUpdate only on the
// components that take part in that hook (each pass in creation order, started, enabled and active
// ones only). A component created by type (Object::add<T>, the registry's factory) takes part in
// each of the three hooks that its class, or a class between it and Component, overrides; one created
// any other way takes part in all three. setFrameHook opts in or out at any time, and a choice made
// in the constructor is kept.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace eng {

class Object;
class Transform;
class World;
class Collider;
struct Collision;
struct ClassInfo;

// The per-frame hooks, as bits.
enum class FrameHook : uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };
constexpr uint8_t kAllFrameHooks = 7;

class Component;

// The frame hooks T overrides. An override the check cannot name (private, overloaded) counts.
template <class T>
constexpr uint8_t frameHooksOf() {
    using Hook = void (Component::*)();
    uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::fixedUpdate), Hook>; })
        hooks |= static_cast<uint8_t>(FrameHook::FixedUpdate);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::update), Hook>; })
        hooks |= static_cast<uint8_t>(FrameHook::Update);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::lateUpdate), Hook>; })
        hooks |= static_cast<uint8_t>(FrameHook::LateUpdate);
    return hooks;
}

// A new component of type T taking part in the frame hooks it overrides.
template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args);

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

    // Opts in or out of a per-frame hook (see the top of this file).
    void setFrameHook(FrameHook hook, bool on);
    bool hasFrameHook(FrameHook hook) const { return (hooks_ & static_cast<uint8_t>(hook)) != 0; }

    const ClassInfo* classInfo() const { return classInfo_; }
    std::string className() const;

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate();
    virtual void update();
    virtual void lateUpdate();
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
    template <class T, class... Args>
    friend std::unique_ptr<T> makeComponent(Args&&... args);
    static constexpr uint8_t kHooksUnset = 0x80;  // the class's hooks are not applied yet
    void applyClassHooks(uint8_t classHooks);

    // read by every frame pass: kept together at the front
    uint64_t order_ = 0;           // creation order
    uint8_t hooks_ = kHooksUnset;  // FrameHook bits taken part in
    uint8_t chosenHooks_ = 0;      // FrameHook bits set by setFrameHook
    uint8_t listed_ = 0;           // FrameHook bits whose pass calls it now
    uint8_t inList_ = 0;           // FrameHook bits with an entry in that pass's list
    Object* object_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    Handle<Component> handle_;
    bool enabled_ = true;
    bool alive_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
};

template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->applyClassHooks(frameHooksOf<T>());
    return c;
}

}  // namespace eng
