/*
 * Builds tweens for transforms, component values and plain floats, and steps them once per frame.
 * A factory hands TweenSystem a begin function; when the delay has passed, the system calls it to
 * read the start value and gets back an apply function, which it then calls with eased fractions
 * until the end. Closures hold handles or accessors, so the system checks that the target is alive
 * before using them. Dead tweens are only marked at first and are erased when no loop or callback
 * is using the list.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

namespace {

// Exact at both ends: e = 0 gives a, e = 1 gives b.
template <class V>
V mixExact(V a, V b, float e) {
    // The form a + (b - a) * e could miss b by rounding. Nothing is clamped: from 2 to 10 with e =
    // 1.1 gives 10.8.
    return a * (1.0f - e) + b * e;
}

// Slerp the shortest way without clamping e, so overshooting easings overshoot the turn.
glm::quat slerpOpen(glm::quat a, glm::quat b, float e) {
    // q and -q are the same rotation, so flipping one of them when the dot product is negative
    // selects the shorter arc.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(glm::slerp(a, b, e));
}

Handle<Object> handleOf(Transform& t) {
    return t.object().handle();
}

Transform* transformOf(const Handle<Object>& h) {
    Object* o = h.get();
    return o ? &o->transform() : nullptr;
}

}  // namespace

// ---- Tween settings -----------------------------------------------------------------------------

Tween& Tween::setDelay(float seconds) {
    // A negative or NaN delay counts as none.
    delayUs_ = seconds > 0 ? toMicros(seconds) : 0;
    return *this;
}
Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}
Tween& Tween::local(bool local) {
    local_ = local;
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn, Component* owner) {
    onComplete_ = std::move(fn);
    owner_ = Handle<Component>(owner);
    // Remembers that an owner was given, because a null handle alone can't tell a destroyed owner
    // from no owner.
    hasOwner_ = owner != nullptr;
    return *this;
}
float Tween::duration() const {
    return toSeconds(durationUs_);
}
float Tween::delay() const {
    return toSeconds(delayUs_);
}

// ---- factories ----------------------------------------------------------------------------------

// A tween of one transform property, read (local or world) when the tween begins.
template <class V, class Get, class Set, class Mix>
Tween& transformTween(World& world, Transform& target, float duration, V to, Get get, Set set, Mix mix) {
    // The closures outlive this call, so they keep a handle and look the transform up again each
    // time instead of holding the reference.
    Handle<Object> h = handleOf(target);
    return world.system<TweenSystem>().add(target.object(), nullptr, duration,
                                           [h, to, get, set, mix](const Tween& tw) -> Tween::Apply {
                                               Transform* t = transformOf(h);
                                               // An empty apply function makes the system drop the
                                               // tween without completion.
                                               if (!t) return nullptr;
                                               // Read when the tween begins, so a .local() chained
                                               // after the factory call still counts; later changes
                                               // have no effect on this tween.
                                               const bool local = tw.isLocal();
                                               const V from = get(*t, local);
                                               return [h, from, to, local, set, mix](float e, bool final) {
                                                   if (Transform* t = transformOf(h))
                                                       set(*t, local, final ? to : mix(from, to, e));
                                               };
                                           });
}

Tween& tweenMove(World& world, Transform& target, glm::vec3 to, float duration) {
    return transformTween(
        world, target, duration, to,
        [](Transform& t, bool local) { return local ? t.localPosition() : t.position(); },
        [](Transform& t, bool local, glm::vec3 p) { local ? t.setLocalPosition(p) : t.setPosition(p); },
        [](glm::vec3 a, glm::vec3 b, float e) { return mixExact(a, b, e); });
}

Tween& tweenRotate(World& world, Transform& target, glm::quat to, float duration) {
    return transformTween(
        world, target, duration, glm::normalize(to),
        [](Transform& t, bool local) { return local ? t.localRotation() : t.rotation(); },
        [](Transform& t, bool local, glm::quat q) { local ? t.setLocalRotation(q) : t.setRotation(q); },
        [](glm::quat a, glm::quat b, float e) { return slerpOpen(a, b, e); });
}

Tween& tweenRotate(World& world, Transform& target, glm::vec3 eulerTo, float duration, RotateMode mode) {
    // The quaternion forgets full turns, so the other mode mixes the angles themselves: from 90 to
    // 450 it turns 360 degrees, where Fast would not move.
    if (mode == RotateMode::Fast) return tweenRotate(world, target, eulerToQuat(eulerTo), duration);
    return transformTween(
        world, target, duration, eulerTo,
        [](Transform& t, bool local) { return local ? t.localEulerAngles() : t.eulerAngles(); },
        [](Transform& t, bool local, glm::vec3 a) { local ? t.setLocalEulerAngles(a) : t.setEulerAngles(a); },
        [](glm::vec3 a, glm::vec3 b, float e) { return mixExact(a, b, e); });
}

Tween& tweenScale(World& world, Transform& target, glm::vec3 to, float duration) {
    Handle<Object> h = handleOf(target);
    // The local flag isn't consulted here; scale is read and written as local scale in either
    // case.
    return world.system<TweenSystem>().add(target.object(), nullptr, duration,
                                           [h, to](const Tween&) -> Tween::Apply {
                                               Transform* t = transformOf(h);
                                               if (!t) return nullptr;
                                               const glm::vec3 from = t->localScale();
                                               return [h, from, to](float e, bool final) {
                                                   if (Transform* t = transformOf(h))
                                                       t->setLocalScale(final ? to : mixExact(from, to, e));
                                               };
                                           });
}

Tween& tweenScale(World& world, Transform& target, float to, float duration) {
    return tweenScale(world, target, glm::vec3(to), duration);
}

Tween& tweenAnchorPos(World& world, Component& owner, Vec2Access access, glm::vec2 to, float duration) {
    // Shared so that the begin and apply functions use the same accessors. They are called without
    // a check here, relying on the system's test of the owner component, which is passed as the
    // tween's component.
    auto shared = std::make_shared<Vec2Access>(std::move(access));
    return world.system<TweenSystem>().add(
        owner.object(), &owner, duration, [shared, to](const Tween&) -> Tween::Apply {
            const glm::vec2 from = shared->get();
            return
                [shared, from, to](float e, bool final) { shared->set(final ? to : mixExact(from, to, e)); };
        });
}

Tween& tweenFloat(World& world, Object& target, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration) {
    return world.system<TweenSystem>().add(
        target, nullptr, duration,
        [get = std::move(get), set = std::move(set), to](const Tween&) -> Tween::Apply {
            const float from = get();
            // Only the target object's life is tracked, so whatever get and set refer to must live
            // as long as it does. The setter is copied because the begin function's captures are
            // const.
            return [set, from, to](float e, bool final) { set(final ? to : mixExact(from, to, e)); };
        });
}

int killTweens(Object& target, bool complete) {
    // Looks the system up without creating it; a world that never had a tween simply has none to
    // kill.
    auto* s = target.world().findSystem<TweenSystem>();
    return s ? s->kill(target, complete) : 0;
}

bool killTween(World& world, TweenId id, bool complete) {
    auto* s = world.findSystem<TweenSystem>();
    return s && s->kill(id, complete);
}

int tweenCount(const Object& target) {
    auto* s = target.world().findSystem<TweenSystem>();
    return s ? s->count(target) : 0;
}

// ---- the system ---------------------------------------------------------------------------------

Tween& TweenSystem::add(Object& target, Component* component, float duration, Tween::Begin begin) {
    auto t = std::make_unique<Tween>();
    t->id_ = nextId_++;
    t->target_ = target.handle();
    t->targetComponent_ = Handle<Component>(component);
    t->hasComponent_ = component != nullptr;
    // A duration of zero or less ends the tween on the first step after its delay.
    t->durationUs_ = duration > 0 ? toMicros(duration) : 0;
    t->createdFrame_ = world_.time().frame;
    t->begin_ = std::move(begin);
    // Each tween has its own heap allocation, so this reference survives growth of the vector, but
    // not the compaction that follows the tween's death.
    Tween& ref = *t;
    tweens_.push_back(std::move(t));
    return ref;
}

bool TweenSystem::targetAlive(const Tween& t) const {
    if (!t.target_.get()) return false;
    // Without a component the object alone decides; with one, both must still exist.
    return !t.hasComponent_ || t.targetComponent_.get();
}

// Sets the final value and runs the callback once.
void TweenSystem::finish(Tween& t, bool runCallback) {
    // Marked dead first, so a callback that kills tweens of the same target skips this one and
    // can't finish it twice.
    t.dead_ = true;
    // A tween completed while still waiting for its delay has no apply function yet, so it begins
    // here.
    if (!t.apply_ && t.begin_) t.apply_ = t.begin_(t);
    if (t.apply_) world_.guard(nullptr, "tween", [&] { t.apply_(1.0f, true); });
    if (!runCallback || !t.onComplete_) return;
    Component* owner = t.owner_.get();
    if (t.hasOwner_ && !owner) return;
    // Moved out of the tween, so it can't be run again from there.
    auto fn = std::move(t.onComplete_);
    world_.guard(owner, "tween completion", fn);
}

void TweenSystem::presentation(float, float) {
    const Time& time = world_.time();
    // While this is above zero compact() erases nothing, so a kill from inside a callback can't
    // free the tween being stepped.
    ++iterating_;
    // Callbacks may add tweens. The fixed count leaves those for the next frame, and indexing
    // stays valid if the vector reallocates.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (t.dead_) continue;
        if (!targetAlive(t)) {
            t.dead_ = true;
            continue;
        }
        // A tween made earlier in this frame can still begin now, with zero elapsed time.
        if (t.createdFrame_ != time.frame)
            t.elapsedUs_ += t.unscaled_ ? time.realDeltaUs : time.scaledDeltaUs;
        if (t.elapsedUs_ < t.delayUs_) continue;
        if (!t.apply_) {
            bool ok = world_.guard(nullptr, "tween start", [&] { t.apply_ = t.begin_(t); });
            // The begin function may itself have destroyed the target, hence the second check.
            if (!ok || !t.apply_ || !targetAlive(t)) {
                t.dead_ = true;
                continue;
            }
        }
        // With delay 0.5 s, duration 0.4 s and 0.6 s elapsed, run is 0.1 s and progress 0.25. The
        // test below also catches a zero duration before the division.
        const int64_t run = t.elapsedUs_ - t.delayUs_;
        if (run >= t.durationUs_) {
            finish(t, true);
            continue;
        }
        const float progress =
            static_cast<float>(static_cast<double>(run) / static_cast<double>(t.durationUs_));
        const float e = applyEase(t.ease_, progress);
        // The result is ignored, so a failed step doesn't end the tween.
        world_.guard(nullptr, "tween", [&] { t.apply_(e, false); });
    }
    --iterating_;
    compact();
}

void TweenSystem::compact() {
    if (iterating_ == 0) std::erase_if(tweens_, [](const auto& t) { return t->dead_; });
}

int TweenSystem::kill(const Object& target, bool complete) {
    // Collected before anything runs, because completion callbacks may add tweens; new ones are
    // neither visited nor killed.
    std::vector<Tween*> hit;
    for (auto& t : tweens_)
        if (!t->dead_ && t->target_.get() == &target) hit.push_back(t.get());
    ++iterating_;
    for (Tween* t : hit) {
        // A tween whose component is already gone still counts as a hit, but dies without its
        // final value or callback.
        if (complete && targetAlive(*t))
            finish(*t, true);
        else
            t->dead_ = true;
    }
    --iterating_;
    compact();
    return static_cast<int>(hit.size());
}

bool TweenSystem::kill(TweenId id, bool complete) {
    auto it =
        std::find_if(tweens_.begin(), tweens_.end(), [id](auto& t) { return t->id_ == id && !t->dead_; });
    if (it == tweens_.end()) return false;
    // Taken before finish(), since a callback that adds a tween can invalidate the iterator.
    Tween* t = it->get();
    ++iterating_;
    if (complete && targetAlive(*t))
        finish(*t, true);
    else
        t->dead_ = true;
    --iterating_;
    compact();
    return true;
}

int TweenSystem::count(const Object& target) const {
    int n = 0;
    for (auto& t : tweens_)
        if (!t->dead_ && targetAlive(*t) && t->target_.get() == &target) ++n;
    return n;
}

int TweenSystem::count() const {
    int n = 0;
    for (auto& t : tweens_)
        if (!t->dead_ && targetAlive(*t)) ++n;
    return n;
}

}  // namespace eng
