#pragma once
// Tweens: a value of an object (position, rotation, scale, a UI anchored position, any float) moved
// to a target over a duration with an easing (see Ease.h; default OutQuad).
//
// Rules:
// - A tween advances in step 5 of the frame (TweenSystem, order 10), on scaled time unless
//   setUnscaled() (then it also runs at time scale 0). Time counts from the frame it was created in:
//   that frame's step adds nothing, later frames add their delta.
// - It begins once its delay has passed: the start value is read then, not when it is created, and the
//   time past the delay already counts. At the end the target value is set exactly.
// - The completion callback runs once, inside the world's guard, after the final value is set. With an
//   owner component the callback is dropped when that owner is dead.
// - Tweens keep running while their target object is inactive. When the target object (or, for an
//   anchored-position tween, its component) is destroyed the tween dies without completion.
// - killTweens(target) kills every tween of an object; with complete = true each one first jumps to
//   its end value and runs its callback.
//
// The Tween& returned by the factories is for chaining settings in the same statement; keep the id()
// to refer to a tween later.
#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

class World;
class Object;
class Component;
class Transform;
class TweenSystem;

using TweenId = uint64_t;

// Rotation to Euler angles: Fast takes the shortest way to the target rotation (at most 180 degrees);
// FastBeyond360 moves each Euler angle from its current value (read back in [0, 360)) to the target
// value, so a target of 450 makes more than a full turn.
enum class RotateMode { Fast, FastBeyond360 };

class Tween {
public:
    // Applies the eased fraction e; `final` is true exactly once, at the end.
    using Apply = std::function<void(float e, bool final)>;
    // Reads the start value and returns how to apply a fraction.
    using Begin = std::function<Apply(const Tween&)>;

    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease);
    Tween& setUnscaled(bool unscaled = true);
    // Move and rotate tweens: work on the local value instead of the world value.
    Tween& local(bool local = true);
    Tween& onComplete(std::function<void()> fn, Component* owner = nullptr);

    TweenId id() const { return id_; }
    float duration() const;
    float delay() const;
    Ease ease() const { return ease_; }
    bool unscaled() const { return unscaled_; }
    bool isLocal() const { return local_; }
    bool started() const { return static_cast<bool>(apply_); }
    bool alive() const { return !dead_; }
    Object* target() const { return target_.get(); }

private:
    friend class TweenSystem;
    TweenId id_ = 0;
    Handle<Object> target_;
    Handle<Component> targetComponent_;
    bool hasComponent_ = false;
    int64_t durationUs_ = 0;
    int64_t delayUs_ = 0;
    int64_t elapsedUs_ = 0;
    uint64_t createdFrame_ = 0;
    Ease ease_ = kDefaultEase;
    bool unscaled_ = false;
    bool local_ = false;
    bool dead_ = false;
    Begin begin_;
    Apply apply_;
    std::function<void()> onComplete_;
    Handle<Component> owner_;
    bool hasOwner_ = false;
};

// Access to a 2D value such as a UI element's anchored position.
struct Vec2Access {
    std::function<glm::vec2()> get;
    std::function<void(glm::vec2)> set;
};

// World position (local position with .local()).
Tween& tweenMove(World& world, Transform& target, glm::vec3 to, float duration);
// Rotation the shortest way (local rotation with .local()).
Tween& tweenRotate(World& world, Transform& target, glm::quat to, float duration);
// Rotation to Euler angles in degrees (local with .local()).
Tween& tweenRotate(World& world, Transform& target, glm::vec3 eulerTo, float duration,
                   RotateMode mode = RotateMode::Fast);
// Local scale.
Tween& tweenScale(World& world, Transform& target, glm::vec3 to, float duration);
Tween& tweenScale(World& world, Transform& target, float to, float duration);
// A 2D value of a component (e.g. a rect transform's anchored position); dies with the component.
Tween& tweenAnchorPos(World& world, Component& owner, Vec2Access access, glm::vec2 to, float duration);
// Any float of an object.
Tween& tweenFloat(World& world, Object& target, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration);

// Anchored position of a UI element: a component with a glm::vec2 member `anchoredPosition`, or with
// anchoredPosition() / setAnchoredPosition(glm::vec2).
template <class R>
requires std::derived_from<R, Component> Tween& tweenAnchorPos(World& world, R& rect, glm::vec2 to,
                                                               float duration) {
    Handle<R> h(&rect);
    Vec2Access access;
    access.get = [h]() -> glm::vec2 {
        R* r = h.get();
        if (!r) return glm::vec2(0.0f);
        if constexpr (requires { r->setAnchoredPosition(glm::vec2()); })
            return r->anchoredPosition();
        else
            return r->anchoredPosition;
    };
    access.set = [h](glm::vec2 v) {
        R* r = h.get();
        if (!r) return;
        if constexpr (requires { r->setAnchoredPosition(v); })
            r->setAnchoredPosition(v);
        else
            r->anchoredPosition = v;
    };
    return tweenAnchorPos(world, static_cast<Component&>(rect), std::move(access), to, duration);
}

// Kills every tween of the object; returns how many. With complete, each ends first (value, callback).
int killTweens(Object& target, bool complete = false);
// Kills one tween; false when it is not running.
bool killTween(World& world, TweenId id, bool complete = false);
// Live tweens of the object (begun or waiting for their delay).
int tweenCount(const Object& target);

}  // namespace eng
