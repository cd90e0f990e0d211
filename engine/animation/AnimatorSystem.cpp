/*
 * Keeps handles to the animators and clip players passed to add() and steps the enabled ones on
 * active objects once a frame, animators first, each by the real or scaled delta its unscaledTime
 * flag picks.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace eng {

void AnimatorSystem::add(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimatorSystem::add(ClipPlayer& player) {
    players_.emplace_back(&player);
}

void AnimatorSystem::presentation(float, float) {
    const Time& time = world_.time();
    // entries added meanwhile (by events) start next frame
    const std::size_t na = animators_.size();
    for (std::size_t i = 0; i < na; ++i) {
        // Fetched by index on each turn, since an event may add an entry and make the vector
        // reallocate.
        Animator* a = animators_[i].get();
        if (!a || !a->enabled() || !a->object().activeInHierarchy()) continue;
        const int64_t dt = a->unscaledTime ? time.realDeltaUs : time.scaledDeltaUs;
        world_.guard(a, "animator", [&] { a->advance(dt); });
    }
    // Counted only now, so a player added by an animator's event already moves this frame.
    const std::size_t np = players_.size();
    for (std::size_t i = 0; i < np; ++i) {
        ClipPlayer* p = players_[i].get();
        if (!p || !p->enabled() || !p->object().activeInHierarchy()) continue;
        const int64_t dt = p->unscaledTime ? time.realDeltaUs : time.scaledDeltaUs;
        world_.guard(p, "clip player", [&] { p->advance(dt); });
    }
    // Dead handles go only after both loops, so no index shifts mid-pass.
    std::erase_if(animators_, [](const Handle<Animator>& h) { return !h.get(); });
    std::erase_if(players_, [](const Handle<ClipPlayer>& h) { return !h.get(); });
}

}  // namespace eng
