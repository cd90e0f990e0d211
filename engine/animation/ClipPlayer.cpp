/*
 * Plays one named clip by moving a microsecond counter: play() resets the state, and advance()
 * raises the events passed, samples the curves at the new time and handles the wrap or the end.
 * Events and end bindings can call back into the player or destroy it, so advance() works on a
 * copy of the clip and uses version_ and a handle to itself to notice that it must give up.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/animation/AnimatorSystem.h"

namespace eng {

void ClipPlayer::awake() {
    world().system<AnimatorSystem>().add(*this);
}

void ClipPlayer::onEnable() {
    if (playAutomatically && !clips.empty()) play();
}

void ClipPlayer::onDisable() {
    stop();
}

const AnimationClip* ClipPlayer::find(std::string_view name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool ClipPlayer::play() {
    if (clip.empty() && !clips.empty()) return play(clips.front().name);
    return play(clip);
}

bool ClipPlayer::play(const std::string& name) {
    const AnimationClip* c = find(name);
    if (!c) {
        world().log().warning("ClipPlayer on " + object().path() + ": no clip \"" + name + "\"");
        return false;
    }
    if (!isActiveAndEnabled()) {
        world().log().warning("ClipPlayer on " + object().path() + ": cannot play \"" + name +
                              "\" while inactive");
        return false;
    }
    current_ = c->name;
    timeUs_ = 0;
    playing_ = true;
    // Makes the next advance() include its starting point, so events at time 0 are raised.
    entered_ = true;
    ++plays_;
    // Tells an advance() that is still raising events that its run is over.
    ++version_;
    return true;
}

void ClipPlayer::stop() {
    playing_ = false;
    ++version_;
}

float ClipPlayer::time() const {
    return toSeconds(timeUs_);
}

float ClipPlayer::length() const {
    const AnimationClip* c = find(current_);
    return c ? c->length : 0.0f;
}

void ClipPlayer::advance(int64_t dtUs) {
    if (!playing_) return;
    const AnimationClip* c = find(current_);
    if (!c) {
        playing_ = false;
        return;
    }
    const AnimationClip data = *c;  // events may change the clip list
    const int64_t len = std::max<int64_t>(toMicros(data.length), 0);
    const uint64_t version = version_;
    Handle<Component> self = componentHandle();
    auto fire = [&](int64_t from, int64_t to, bool inclusive) {
        for (const AnimationEvent& e : data.events) {
            const int64_t at = toMicros(e.time);
            // The window is (from, to] unless inclusive, so an event on a frame boundary is raised
            // once, not in both frames.
            if (at < from || at > to || (at == from && !inclusive)) continue;
            deliverAnimationEvent(object(), e, "ClipPlayer");
            if (!self.get() || version_ != version) return false;
        }
        return true;
    };
    auto sample = [&] {
        if (data.curves.empty()) return;
        std::string problem;
        if (!applyAnimatedProperties(object(), data.curves, toSeconds(timeUs_), &problem) && !curveWarned_) {
            curveWarned_ = true;
            world().log().error("ClipPlayer on " + object().path() + ", clip " + data.name + ": " + problem);
        }
    };
    bool inclusive = entered_;
    entered_ = false;
    int64_t from = timeUs_;
    int64_t to = from + std::max<int64_t>(dtUs, 0);
    if (data.loop && len > 0) {
        // With a length of 1 s, a step from 0.9 s to 1.2 s raises (0.9, 1] here, then leaves 0.2 s
        // for the [0, 0.2] window below.
        for (int cycles = 0; to >= len; ++cycles) {
            timeUs_ = 0;
            if (!fire(from, len, inclusive)) return;
            to -= len;
            from = 0;
            inclusive = true;
            if (cycles >= 1000) to %= len;  // a huge step: skip the events of the cycles in between
        }
        timeUs_ = to;
        if (fire(from, to, inclusive)) sample();
        return;
    }
    // A looping clip of length 0 also lands here and ends on its first step.
    timeUs_ = std::min(to, len);
    if (!fire(from, timeUs_, inclusive)) return;
    sample();
    if (timeUs_ < len) return;
    // Cleared before the callbacks so that a binding may start a clip again; the name is copied
    // because doing so changes current_.
    playing_ = false;
    const std::string name = current_;
    for (const Binding& b : onEnd)
        world().registry().call(b);
    if (!self.get()) return;
    ended_.raiseFrom(*this, "ended", name);
}

}  // namespace eng
