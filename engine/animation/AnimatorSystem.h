#pragma once
// Advances animators and clip players in step 5 of the frame (order 20: after tweens, before audio).
// Components join when they wake; dead ones drop out.
#include <vector>

#include "engine/core/World.h"

namespace eng {

class Animator;
class ClipPlayer;

class AnimatorSystem : public System {
public:
    explicit AnimatorSystem(World& world) : world_(world) {}

    int order() const override { return 20; }
    void presentation(float dt, float unscaledDt) override;

    void add(Animator& animator);
    void add(ClipPlayer& player);

private:
    World& world_;
    std::vector<Handle<Animator>> animators_;
    std::vector<Handle<ClipPlayer>> players_;
};

}  // namespace eng
