#pragma once
// Runs the world's tweens in step 5 of the frame, before animators and audio (see Tween.h for the
// rules). Created by world.system<TweenSystem>() on first use.
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace eng {

class TweenSystem : public System {
public:
    explicit TweenSystem(World& world) : world_(world) {}

    int order() const override { return 10; }
    void presentation(float dt, float unscaledDt) override;

    // Takes a tween whose target and begin are set; returns it for chaining.
    Tween& add(Object& target, Component* component, float duration, Tween::Begin begin);

    int kill(const Object& target, bool complete);
    bool kill(TweenId id, bool complete);
    int count(const Object& target) const;
    // Live tweens of every target.
    int count() const;

private:
    void finish(Tween& t, bool runCallback);
    bool targetAlive(const Tween& t) const;
    void compact();

    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    TweenId nextId_ = 1;
    int iterating_ = 0;
};

}  // namespace eng
