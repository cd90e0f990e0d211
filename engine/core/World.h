#pragma once
// The world: owns the scenes, the objects and the frame loop. One frame runs, in this order:
//   1. drain the main-loop queue          2. fixed physics steps (0.02 s scaled, none at scale 0)
//   3. pending starts, then update        4. due delayed calls, then routine resumptions
//   5. systems' presentation (tweens, animators, audio)      6. late update
//   7. free destroyed objects, then a pending scene load takes effect.
// The fixedUpdate, update and lateUpdate passes visit only the components that take part in that
// hook (see Component.h), from a list per hook kept as components start, are enabled or disabled,
// activated or deactivated, and die; each pass runs in creation order. A component that joins a
// pass while it runs is visited in it if it comes later in creation order; one that leaves is not.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/core/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace eng {

class Scene;
class SceneManager;
class PrefStore;
class Platform;
class Random;

// An engine service updated by the frame loop (physics, navigation, tweens, animators, audio, ...).
class System {
public:
    virtual ~System() = default;
    virtual void fixedStep(float dt) {}                       // step 2, after components' fixedUpdate
    virtual void presentation(float dt, float unscaledDt) {}  // step 5
    virtual void endOfFrame() {}                              // step 7, before freeing
    virtual void sceneLoaded(Scene& scene) {}                 // after a scene's objects are enabled
    virtual int order() const { return 0; }                   // lower runs first within a step
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose slot table handles read; the newest world is current.
    static World* current();
    void makeCurrent();

    Log& log() { return log_; }
    Registry& registry() { return registry_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    WallClock& wallClock() { return wallClock_; }
    MainLoop& mainLoop() { return mainLoop_; }
    Platform& platform() { return *platform_; }
    Random& random() { return *random_; }
    SceneManager& scenes() { return *scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    SlotTable& slots() { return slots_; }
    PrefStore& prefs();
    void setPrefs(std::unique_ptr<PrefStore> store);

    // ---- frames
    void frame(int64_t realDeltaUs);
    void setTimeScale(float scale);
    float timeScale() const { return time_.timeScale; }

    // ---- objects
    // A new active root object in the active scene (or under parent); it runs its lifecycle as
    // components are added.
    Object* createObject(std::string name, Object* parent = nullptr);
    void destroy(Object* object, float delaySeconds = 0);
    void destroy(Component* component, float delaySeconds = 0);
    void dontDestroyOnLoad(Object* object);
    // Clone an object or prefab template (see SceneManager::prefab) at a pose, under a parent.
    Object* instantiate(const Object& original, glm::vec3 position, glm::quat rotation,
                        Object* parent = nullptr);
    Object* instantiate(const Object& original, Object* parent = nullptr);

    // ---- finds (active objects of all loaded scenes, persistent ones included, in creation order)
    // A find by type reads a list of that type's live components (subclasses included), made on the
    // first find of the type and kept as components are added and freed: none searches them all.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    Object* find(std::string_view path) const;  // "/Root/Child" in any loaded scene, active or not
    const std::vector<Component*>& allComponents() const { return components_; }

    // ---- app events, to every live component in creation order
    void applicationFocus(bool focused);
    void applicationPause(bool paused);
    bool focused() const { return focused_; }
    bool paused() const { return paused_; }

    Event<Scene&>& sceneLoaded() { return sceneLoaded_; }
    // Sent once, at the first Platform::quit(): each receiver in the guard, in subscription order.
    Event<>& quitting() { return quitting_; }

    // ---- fault isolation: runs f, logging and swallowing any error. Returns false on error.
    template <class F>
    bool guard(const Component* c, std::string_view what, F&& f) {
        try {
            f();
            return true;
        } catch (...) {
            reportFault(c, what, std::current_exception());
            return false;
        }
    }
    void reportFault(const Component* c, std::string_view what, std::exception_ptr error);

    // ---- systems, created on first use
    template <class S>
    S& system();
    template <class S>
    S* findSystem() const;

    // used by Object, Component and the scene loader
    void attach(Object& object, Scene* scene, Object* parent);
    void registerComponent(Object& object, Component& c);
    void activateTree(Object& root);  // lifecycle for a freshly built, active tree
    void setObjectActive(Object& object, bool active);
    void setComponentEnabled(Component& c, bool enabled);
    void sceneLoadedNotify(Scene& scene);
    void requestQueryFlush();
    void forgetDead();  // drop dead components from the frame's lists before their memory goes
    void refreshFrameHooks(Component& c);  // joins or leaves the per-frame passes as its state says
    // Bumped by every transform change; physics compares it to skip syncing when nothing moved.
    uint64_t transformEpoch() const { return transformEpoch_; }
    void noteTransformChange() { ++transformEpoch_; }

private:
    // The components one per-frame hook calls, in creation order. An entry whose component left
    // (its listed_ bit clear) stays until the next compaction; joiners wait in pending until merged.
    struct HookList {
        std::vector<Component*> entries;
        std::vector<Component*> pending;
        uint64_t version = 0;  // bumped whenever entries move or one joins
        bool stale = false;    // some entries have left
    };
    template <class F>
    void runPass(int hook, std::string_view what, F&& call);
    // The live components of one type, in creation order (dead ones until the sweep).
    struct TypeList {
        struct Item {
            Component* component;
            void* typed;  // the same component as the list's type
        };
        void* (*cast)(Component*) = nullptr;  // nullptr when not of the type
        std::vector<Item> items;
    };
    template <class T>
    const TypeList& typeList() const;
    void mergeHookList(int hook);
    void dropDead();  // from every list, before the memory goes

    void collectActivation(Object& o, std::vector<Object*>& out, bool parentActive);
    void runActivate(Object& o);
    void runDeactivate(Object& o);
    void killTree(Object& o);
    void killComponent(Component& c);
    void queueStart(Component& c);
    void runStarts();
    void sweep();

    SlotTable slots_;
    Log log_;
    Registry registry_;
    Time time_;
    WallClock wallClock_;
    MainLoop mainLoop_;
    Scheduler scheduler_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Component*> components_;  // creation order; dead entries removed at sweep
    std::vector<Handle<Component>> pendingStarts_;
    HookList hookLists_[3];  // fixedUpdate, update, lateUpdate
    mutable std::unordered_map<std::type_index, TypeList> typeLists_;
    std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> systemOrder_;
    Event<Scene&> sceneLoaded_;
    Event<> quitting_;
    uint64_t nextOrder_ = 1;
    uint64_t transformEpoch_ = 0;
    bool anyDead_ = false;
    bool focused_ = true;
    bool paused_ = false;
    World* previous_ = nullptr;
};

template <class S>
S& World::system() {
    auto it = systems_.find(typeid(S));
    if (it != systems_.end()) return static_cast<S&>(*it->second);
    auto s = std::make_unique<S>(*this);
    S& ref = *s;
    systems_[typeid(S)] = std::move(s);
    systemOrder_.push_back(&ref);
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](System* a, System* b) { return a->order() < b->order(); });
    return ref;
}

template <class S>
S* World::findSystem() const {
    auto it = systems_.find(typeid(S));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
}

template <class T>
const World::TypeList& World::typeList() const {
    auto it = typeLists_.find(typeid(T));
    if (it != typeLists_.end()) return it->second;
    TypeList& list = typeLists_[typeid(T)];
    list.cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
    for (Component* c : components_)
        if (void* t = list.cast(c)) list.items.push_back({c, t});
    return list;
}

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    for (const TypeList::Item& i : typeList<T>().items)
        if (i.component->alive() && (includeInactive || i.component->object().activeInHierarchy()))
            return static_cast<T*>(i.typed);
    return nullptr;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const TypeList::Item& i : typeList<T>().items)
        if (i.component->alive() && (includeInactive || i.component->object().activeInHierarchy()))
            out.push_back(static_cast<T*>(i.typed));
    return out;
}

}  // namespace eng
