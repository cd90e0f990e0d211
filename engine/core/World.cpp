/*
 * Advances the game one frame at a time and carries objects and components through awake, enable,
 * start, per-frame hooks, disable and destroy. User callbacks run inside guard, so a throwing
 * component is logged and the frame goes on. State changes go through flags on the object or
 * component; refreshFrameHooks turns those flags into membership of the per-hook lists that
 * runPass walks. Destruction has two phases: the kill functions mark things dead and run callbacks
 * at once, while raw pointers stay in the lists until sweep drops them ahead of the memory. Code
 * that frees components elsewhere must call forgetDead first.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scenes/SceneManager.h"

namespace eng {

namespace {
World* g_current = nullptr;

// The per-frame passes, indexing World::hookLists_; bit i is FrameHook's bit.
constexpr int kFixedPass = 0, kUpdatePass = 1, kLatePass = 2;
constexpr uint8_t passBit(int pass) {
    return static_cast<uint8_t>(1u << pass);
}
// refreshFrameHooks tests hooks_, which holds FrameHook bits, against passBit values, so the two
// numberings must agree; passBit(2) is 4, for example. Renumbering either side stops the build
// here instead of sending components to the wrong pass.
static_assert(passBit(kFixedPass) == static_cast<uint8_t>(FrameHook::FixedUpdate) &&
              passBit(kUpdatePass) == static_cast<uint8_t>(FrameHook::Update) &&
              passBit(kLatePass) == static_cast<uint8_t>(FrameHook::LateUpdate));

bool byCreation(const Component* a, const Component* b) {
    return a->creationOrder() < b->creationOrder();
}
}  // namespace

// Null while no world exists, so callers must check the result.
SlotTable* currentSlots() {
    return g_current ? &g_current->slots() : nullptr;
}

World::World()
    : scheduler_(*this), platform_(std::make_unique<Platform>(log_)), random_(std::make_unique<Random>(1)) {
    // Remembered so the destructor can make the earlier world current again.
    previous_ = g_current;
    g_current = this;
    mainLoop_.adoptCurrentThread();
    scenes_ = std::make_unique<SceneManager>(*this);
    platform_->setQuitHandler([this] {
        // Each receiver gets its own guard, and the wrapper returns true even when that receiver
        // failed.
        quitting_.raiseWith([this](auto&& call) {
            guard(nullptr, "quit", call);
            return true;
        });
    });
}

World::~World() {
    // Teardown can run component callbacks, and handles they read must resolve in this world's
    // slot table even if another world was current.
    g_current = this;
    // Scenes go before the systems, so code that runs during unloading can still reach physics,
    // audio and the rest.
    scenes_->unloadAll();
    scenes_.reset();
    systems_.clear();
    systemOrder_.clear();
    g_current = previous_ == this ? nullptr : previous_;
}

World* World::current() {
    return g_current;
}
void World::makeCurrent() {
    g_current = this;
}

// Opens a store on first use unless setPrefs supplied one. A later setPrefs replaces the owned
// store, so don't keep the returned reference across that call.
PrefStore& World::prefs() {
    if (!prefs_) prefs_ = PrefStore::open(":memory:", log_);
    return *prefs_;
}
void World::setPrefs(std::unique_ptr<PrefStore> store) {
    prefs_ = std::move(store);
}

void World::setTimeScale(float scale) {
    // The clamp keeps scaled time from running backwards. A NaN also ends up as 0, because
    // std::max returns its first argument when the comparison is false.
    time_.timeScale = std::max(0.0f, scale);
}

void World::reportFault(const Component* c, std::string_view what, std::exception_ptr error) {
    std::string who = c ? c->className() : std::string("engine");
    try {
        // Rethrowing is how the stored error's type is recovered, so the handlers below must go
        // from the most specific to the catch-all.
        std::rethrow_exception(std::move(error));
    } catch (const MissingReference& e) {
        std::string msg = e.what();
        // A message that already names the component is logged unchanged. With who "Door" and what
        // "update", "Door: no target" stays as it is, while "no target" becomes "Door.update: no
        // target".
        if (msg.rfind(who + ":", 0) == 0)
            log_.error(msg);
        else
            log_.error(who + "." + std::string(what) + ": " + msg);
    } catch (const std::exception& e) {
        log_.error(who + "." + std::string(what) + " failed: " + e.what());
    } catch (...) {
        log_.error(who + "." + std::string(what) + " failed");
    }
}

// ---- frame --------------------------------------------------------------------------------------

void World::frame(int64_t realDeltaUs) {
    // Handles look up the current world's slots, so with several worlds alive each must claim that
    // role before its callbacks run.
    makeCurrent();
    time_.frame++;
    time_.realDeltaUs = realDeltaUs;
    time_.realUs += realDeltaUs;
    // Rounded to whole microseconds, halves away from zero: 16667 at scale 0.5 gives 8334. Both
    // clocks are integer sums, so they don't pick up floating-point drift over a long session.
    time_.scaledDeltaUs =
        static_cast<int64_t>(std::llround(static_cast<double>(realDeltaUs) * time_.timeScale));
    time_.scaledUs += time_.scaledDeltaUs;

    // 1. main-loop queue
    mainLoop_.drain([this](const MainLoop::Task& t) { guard(nullptr, "main-loop task", t); });

    // 2. fixed steps
    while (time_.fixedUs + time_.fixedStepUs <= time_.scaledUs) {
        time_.fixedUs += time_.fixedStepUs;
        runPass(kFixedPass, "fixedUpdate", [](Component* c) { c->fixedUpdate(); });
        const float dt = time_.fixedDeltaTime();
        for (System* s : std::vector<System*>(systemOrder_))  // a system may be created meanwhile
            guard(nullptr, "fixed step", [&] { s->fixedStep(dt); });
    }

    // 3. starts, then update
    runStarts();
    runPass(kUpdatePass, "update", [](Component* c) { c->update(); });

    // 4. delayed calls, routines
    scheduler_.runDelayedCalls();
    scheduler_.resumeRoutines();

    // 5. presentation systems
    const float dt = time_.deltaTime(), udt = time_.unscaledDeltaTime();
    for (System* s : std::vector<System*>(systemOrder_))  // a system may be created meanwhile
        guard(nullptr, "presentation", [&] { s->presentation(dt, udt); });

    // 6. late update
    runPass(kLatePass, "lateUpdate", [](Component* c) { c->lateUpdate(); });

    // 7. end of frame
    for (System* s : std::vector<System*>(systemOrder_))  // a system may be created meanwhile
        guard(nullptr, "end of frame", [&] { s->endOfFrame(); });
    // The first sweep frees this frame's dead before the pending scene change; the second frees
    // whatever that change killed, so it doesn't linger for another frame.
    sweep();
    scenes_->applyPending();
    sweep();
}

// Visits the components listed for one hook in creation order. Joiners are merged in as they come;
// after any move of the entries the walk resumes after the last one visited.
template <class F>
void World::runPass(int pass, std::string_view what, F&& call) {
    HookList& l = hookLists_[pass];
    const uint8_t bit = passBit(pass);
    if (!l.pending.empty() || l.stale) mergeHookList(pass);
    // Creation orders start at 1, so last = 0 means nothing visited yet and a resumed walk begins
    // at the front.
    uint64_t seen = l.version, last = 0;
    Component* const* entries = l.entries.data();
    std::size_t n = l.entries.size(), i = 0;
    for (;;) {
        if (l.version != seen) {
            // someone joined, or the entries moved: resume after the last one visited
            if (!l.pending.empty()) mergeHookList(pass);
            seen = l.version;
            entries = l.entries.data();
            n = l.entries.size();
            // Resuming by creation order instead of index survives insertions. If 2 and 5 were
            // visited in {2, 5, 9} and 3 and 7 join, the list becomes {2, 3, 5, 7, 9} and the walk
            // goes on at 7; 3 waits for the next pass.
            i = static_cast<std::size_t>(
                std::upper_bound(l.entries.begin(), l.entries.end(), last,
                                 [](uint64_t order, const Component* c) { return order < c->order_; }) -
                l.entries.begin());
        }
        if (i >= n) break;
        if (i + 8 < n) __builtin_prefetch(entries[i + 8]);  // components are spread over the heap
        Component* c = entries[i++];
        // Leaving only clears the bit and does not bump version, so this test is what keeps a
        // component disabled or killed earlier in the pass from being called.
        if (!(c->listed_ & bit)) continue;
        last = c->order_;
        guard(c, what, [&] { call(c); });
    }
}

// Compacts out the leavers, then merges the joiners so that entries stays sorted by creation
// order, which runPass's binary search depends on. Entries may move or be reallocated, hence the
// version bump that tells a running walk to reload its pointers.
void World::mergeHookList(int pass) {
    HookList& l = hookLists_[pass];
    const uint8_t bit = passBit(pass);
    auto left = [bit](Component* c) {
        if (c->listed_ & bit) return false;
        // Clearing inList_ together with the removal lets the component be queued again if it
        // rejoins later.
        c->inList_ &= static_cast<uint8_t>(~bit);
        return true;
    };
    if (l.stale) {
        std::erase_if(l.entries, left);
        std::erase_if(l.pending, left);
        l.stale = false;
    }
    if (!l.pending.empty()) {
        std::sort(l.pending.begin(), l.pending.end(), byCreation);
        const auto mid = static_cast<std::ptrdiff_t>(l.entries.size());
        l.entries.insert(l.entries.end(), l.pending.begin(), l.pending.end());
        l.pending.clear();
        // Joiners are usually the newest, and then appending is enough: {2, 5} plus {7, 9} is
        // already in order. Only an older joiner, such as 3, needs the merge.
        if (mid > 0 && byCreation(l.entries[mid], l.entries[mid - 1]))
            std::inplace_merge(l.entries.begin(), l.entries.begin() + mid, l.entries.end(), byCreation);
    }
    ++l.version;
}

void World::dropDead() {
    std::erase_if(components_, [](Component* c) { return !c->alive(); });
    // Killing a component clears its listed_ bits and marks the list stale, so compacting the
    // stale lists removes every dead entry.
    for (int pass = 0; pass < 3; ++pass)
        if (hookLists_[pass].stale) mergeHookList(pass);
    for (auto& [type, list] : typeLists_)
        std::erase_if(list.items, [](const TypeList::Item& i) { return !i.component->alive(); });
}

// Recomputes membership from the component's state, so repeated calls are harmless. Call it after
// any change to alive_, started_, enabled_, hooks_ or the object's activeInHierarchy_; otherwise
// the passes keep acting on the old state.
void World::refreshFrameHooks(Component& c) {
    if (!c.object_) return;
    const bool ticking = c.alive_ && c.started_ && c.enabled_ && c.object_->activeInHierarchy_;
    const uint8_t want = ticking ? static_cast<uint8_t>(c.hooks_ & kAllFrameHooks) : 0;
    if (want == c.listed_) return;
    for (int pass = 0; pass < 3; ++pass) {
        const uint8_t bit = passBit(pass);
        if ((want & bit) == (c.listed_ & bit)) continue;
        HookList& l = hookLists_[pass];
        if (want & bit) {
            c.listed_ |= bit;
            // A component that left and came back before compaction still has its entry. Setting
            // listed_ revives that entry; pushing another would get the hook called twice per
            // pass.
            if (!(c.inList_ & bit)) {
                c.inList_ |= bit;
                l.pending.push_back(&c);
                ++l.version;
            }
        } else {
            c.listed_ &= static_cast<uint8_t>(~bit);
            l.stale = true;
        }
    }
}

void World::queueStart(Component& c) {
    // started_ makes start a once-only event, and startQueued_ prevents a second queue entry while
    // one is waiting.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.push_back(c.componentHandle());
}

void World::runStarts() {
    if (pendingStarts_.empty()) return;
    std::vector<Handle<Component>> batch;
    // Starts queued by a start() callback land in the emptied member vector and run next frame, so
    // this loop is bounded and its batch never grows underneath it.
    batch.swap(pendingStarts_);
    for (auto& h : batch) {
        Component* c = h.get();
        if (!c) continue;
        // Cleared before the checks below, so a component skipped as inactive can be queued again.
        c->startQueued_ = false;
        if (c->started_) continue;
        if (!c->enabled_ || !c->object().activeInHierarchy()) continue;  // queued again when enabled
        c->started_ = true;
        guard(c, "start", [c] { c->start(); });
        // started_ was the missing condition for ticking, so the component joins its passes here,
        // even if start() threw.
        refreshFrameHooks(*c);
    }
}

// ---- objects ------------------------------------------------------------------------------------

Object* World::createObject(std::string name, Object* parent) {
    auto obj = std::make_unique<Object>(*this, std::move(name));
    Object* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(obj));
    } else {
        Scene* s = scenes_->activeScene();
        raw->scene_ = s;
        s->roots_.push_back(std::move(obj));
    }
    raw->building_ = false;
    raw->activeInHierarchy_ = raw->activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (raw->activeInHierarchy_) raw->awoken_ = true;
    return raw;
}

// Sets only the back links; the owning lists, children_ and roots_, are not touched.
void World::attach(Object& object, Scene* scene, Object* parent) {
    object.scene_ = scene;
    object.parent_ = parent;
}

void World::registerComponent(Object& object, Component& c) {
    c.object_ = &object;
    c.handle_ = Handle<Component>::fromId(slots_.add(&c, false));
    c.order_ = nextOrder_++;
    c.applyClassHooks(kAllFrameHooks);  // made without its type: every hook
    if (!c.classInfo_) c.classInfo_ = registry_.infoOf(c);
    // Components in template scenes get a handle and an order but stay out of the world list and
    // the type lists, so finds and app events don't see them.
    if (!scenes_->isTemplateScene(object.scene_)) {
        components_.push_back(&c);
        for (auto& [type, list] : typeLists_)
            if (void* t = list.cast(&c)) list.items.push_back({&c, t});
    }
    // While a tree is being built its callbacks wait for activateTree, when the whole tree is in
    // place.
    if (object.building_) return;
    // added at run time to a live object
    if (object.activeInHierarchy_) {
        c.awoken_ = true;
        guard(&c, "awake", [&] { c.awake(); });
        // awake may have destroyed or disabled the component, deactivated the object, or already
        // triggered onEnable through setComponentEnabled, so every condition is read again.
        if (c.alive() && c.enabled_ && object.activeInHierarchy_ && !c.enableCalled_) {
            c.enableCalled_ = true;
            guard(&c, "onEnable", [&] { c.onEnable(); });
        }
        if (c.alive()) queueStart(c);
    }
}

// Updates the flags of the whole subtree before any callback runs and collects, parents first, the
// objects whose state flipped. Switching on a root with an active child and a self-inactive
// grandchild collects the root and the child only.
void World::collectActivation(Object& o, std::vector<Object*>& out, bool parentActive) {
    bool now = parentActive && o.activeSelf_ && o.alive_;
    if (now != o.activeInHierarchy_) out.push_back(&o);
    o.activeInHierarchy_ = now;
    for (auto& ch : o.children_)
        collectActivation(*ch, out, now);
}

void World::runActivate(Object& o) {
    for (auto& c : o.components_)
        refreshFrameHooks(*c);
    // Indexed, with the size read each turn, because a callback may add components to this object.
    // Those already went through registerComponent, and awoken_ and enableCalled_ keep them from
    // being awakened or enabled twice.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (!c->alive() || !o.activeInHierarchy_ || !o.alive_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            guard(c, "awake", [c] { c->awake(); });
        }
        if (c->alive() && c->enabled_ && o.activeInHierarchy_ && !c->enableCalled_) {
            c->enableCalled_ = true;
            guard(c, "onEnable", [c] { c->onEnable(); });
        }
        if (c->alive()) queueStart(*c);
    }
    o.awoken_ = true;
}

void World::runDeactivate(Object& o) {
    // Routines stop and hooks are left before onDisable runs; enableCalled_ then ensures that only
    // components that were enabled get it.
    scheduler_.stopAllOnObject(o);
    for (auto& c : o.components_)
        refreshFrameHooks(*c);
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->alive() && c->enableCalled_) {
            c->enableCalled_ = false;
            guard(c, "onDisable", [c] { c->onDisable(); });
        }
    }
}

void World::activateTree(Object& root) {
    std::vector<Object*> changed;
    bool parentActive = !root.parent_ || root.parent_->activeInHierarchy_;
    root.building_ = false;
    collectActivation(root, changed, parentActive);
    std::function<void(Object&)> unbuild = [&](Object& o) {
        o.building_ = false;
        for (auto& ch : o.children_)
            unbuild(*ch);
    };
    // The whole tree leaves the building state before the first awake, so components added by a
    // callback run their lifecycle at once.
    unbuild(root);
    for (Object* o : changed)
        if (o->activeInHierarchy_) runActivate(*o);
}

void World::setObjectActive(Object& object, bool active) {
    if (!object.alive_ || object.activeSelf_ == active) {
        object.activeSelf_ = active;
        return;
    }
    object.activeSelf_ = active;
    // Only the flag is recorded during building; activateTree reads it later.
    if (object.building_) return;
    std::vector<Object*> changed;
    bool parentActive = !object.parent_ || object.parent_->activeInHierarchy_;
    collectActivation(object, changed, parentActive);
    for (Object* o : changed) {
        if (!o->alive_) continue;
        // Tests the present state, not the one collected, since an earlier callback may have
        // switched the object again.
        if (o->activeInHierarchy_)
            runActivate(*o);
        else
            runDeactivate(*o);
    }
    requestQueryFlush();
}

void World::setComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    // Done before the early return, so hook membership follows enabled_ even where no callback is
    // due.
    refreshFrameHooks(c);
    if (!c.alive() || c.object().building_ || !c.object().activeInHierarchy_ || !c.awoken_) return;
    if (enabled && !c.enableCalled_) {
        c.enableCalled_ = true;
        guard(&c, "onEnable", [&] { c.onEnable(); });
        if (c.alive()) queueStart(c);
    } else if (!enabled && c.enableCalled_) {
        c.enableCalled_ = false;
        guard(&c, "onDisable", [&] { c.onDisable(); });
    }
}

void World::killComponent(Component& c) {
    if (!c.alive_) return;
    // Marked dead before the callbacks, so a destroy call made from onDisable or onDestroy returns
    // at once.
    c.alive_ = false;
    anyDead_ = true;
    refreshFrameHooks(c);
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        guard(&c, "onDisable", [&] { c.onDisable(); });
    }
    if (c.awoken_) guard(&c, "onDestroy", [&] { c.onDestroy(); });
    scheduler_.stopAll(c);
    scheduler_.cancelAll(c);
    slots_.kill(c.handle_.id());
}

void World::killTree(Object& o) {
    // dead at once for finds and handles, callbacks follow
    std::vector<Object*> all;
    std::function<void(Object&)> collect = [&](Object& x) {
        if (!x.alive_) return;
        all.push_back(&x);
        for (auto& ch : x.children_)
            collect(*ch);
    };
    collect(o);
    for (Object* x : all) {
        x->alive_ = false;
        x->activeInHierarchy_ = false;
    }
    anyDead_ = true;
    for (Object* x : all)
        scheduler_.stopAllOnObject(*x);
    // Every onDisable in the tree runs before the first onDestroy, so no component is torn down by
    // this call while others still await onDisable.
    for (Object* x : all)
        for (auto& c : x->components_) {
            if (c->alive_ && c->enableCalled_) {
                c->enableCalled_ = false;
                guard(c.get(), "onDisable", [&] { c->onDisable(); });
            }
        }
    for (Object* x : all)
        for (auto& c : x->components_) {
            if (!c->alive_) continue;
            c->alive_ = false;
            refreshFrameHooks(*c);
            if (c->awoken_) guard(c.get(), "onDestroy", [&] { c->onDestroy(); });
            scheduler_.cancelAll(*c);
            slots_.kill(c->handle_.id());
        }
    for (Object* x : all)
        slots_.kill(x->handle_.id());
    requestQueryFlush();
}

void World::destroy(Object* object, float delaySeconds) {
    if (!object || !object->alive_) return;
    if (delaySeconds > 0) {
        // The due time is on the scaled clock: a 2 second delay takes 4 real seconds at scale 0.5
        // and doesn't elapse at scale 0.
        scenes_->destroyLater(object->handle(), time_.scaledUs + toMicros(delaySeconds));
        return;
    }
    killTree(*object);
}

void World::destroy(Component* component, float delaySeconds) {
    if (!component || !component->alive_) return;
    if (delaySeconds > 0) {
        scenes_->destroyLater(component->componentHandle(), time_.scaledUs + toMicros(delaySeconds));
        return;
    }
    killComponent(*component);
}

void World::sweep() {
    // Runs ahead of the anyDead_ test so that objects whose delay has expired are killed and freed
    // in this same sweep.
    scenes_->runDelayedDestroys();
    if (!anyDead_) return;
    anyDead_ = false;
    // The lists hold raw pointers, so they must let go before sweepDead releases the memory.
    dropDead();
    scenes_->sweepDead();
}

void World::dontDestroyOnLoad(Object* object) {
    if (!object || !object->alive_) return;
    Object* root = object;
    // Climbs to the root, so passing a child keeps its entire tree.
    while (root->parent_)
        root = root->parent_;
    scenes_->moveToPersistent(*root);
}

Object* World::instantiate(const Object& original, Object* parent) {
    return instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

Object* World::instantiate(const Object& original, glm::vec3 position, glm::quat rotation, Object* parent) {
    return scenes_->clone(original, position, rotation, parent);
}

// ---- finds --------------------------------------------------------------------------------------

Object* World::findWithTag(std::string_view tag) const {
    return scenes_->findWithTag(tag, true);
}
std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    return scenes_->findAllWithTag(tag);
}
Object* World::find(std::string_view path) const {
    return scenes_->findPath(path);
}

void World::applicationFocus(bool focused) {
    focused_ = focused;
    // The count is fixed up front, so components added by a handler are not sent this event;
    // indexing tolerates the vector reallocating as they are added.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->alive() && c->awoken_) guard(c, "onApplicationFocus", [&] { c->onApplicationFocus(focused); });
    }
}

void World::applicationPause(bool paused) {
    paused_ = paused;
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->alive() && c->awoken_) guard(c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
    }
}

void World::sceneLoadedNotify(Scene& scene) {
    // Systems hear of the scene before subscribers do, each in its own guard.
    for (System* s : std::vector<System*>(systemOrder_))  // a system may be created meanwhile
        guard(nullptr, "sceneLoaded", [&] { s->sceneLoaded(scene); });
    sceneLoaded_.raise(scene);
}

void World::requestQueryFlush() {}

void World::forgetDead() {
    dropDead();
}

}  // namespace eng
