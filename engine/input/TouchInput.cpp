/*
 * Keeps touch state in three maps keyed by name, which input calls write, queries read and
 * endOfFrame advances. Presses and stick changes update the map first and then run the bindings of
 * live components with that name, so a binding that queries the state sees the new value. Timed
 * holds store a real-time deadline in microseconds, which endOfFrame compares with the frame
 * clock.
 */
#include "engine/input/TouchInput.h"

#include <algorithm>

#include "engine/core/Bindings.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchPad.h"

namespace eng {

namespace {

// Due at the end of the frame nearest to the target time.
bool due(const Time& t, int64_t atUs) {
    // Half a frame of tolerance picks the nearer frame end: with 16000 us frames, a deadline of
    // 100000 is met from realUs 92000 on.
    return t.realUs + t.realDeltaUs / 2 >= atUs;
}

// Into the unit circle, keeping the direction; NaN or infinite axes read as rest.
glm::vec2 clampAxes(glm::vec2 a) {
    // Tested before the length, since a NaN length compares false with 1 and would let NaN
    // through.
    if (!std::isfinite(a.x) || !std::isfinite(a.y)) return glm::vec2(0.0f);
    float len = glm::length(a);
    // (3, 4) has length 5 and becomes (0.6, 0.8); (0.3, 0.4) stays as it is, so a partial tilt
    // keeps its strength.
    return len > 1.0f ? a / len : a;
}

template <class T, class F>
void forEachLive(World& w, F&& f) {
    for (T* c : w.findObjectsOfType<T>())
        if (c->enabled()) f(*c);
}

}  // namespace

// ---- buttons ------------------------------------------------------------------------------------

void TouchInput::press(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
    // Done before the held check, so a plain press during a pressFor turns it into an open-ended
    // hold, without a second down edge or onDown.
    it->second.releaseAtUs = -1;
    if (it->second.held) return;
    it->second.held = true;
    it->second.down = true;
    // Copied because a binding may change the string the view points into, such as a component's
    // buttonName.
    std::string n(name);
    forEachLive<TouchButton>(world_, [&](TouchButton& b) {
        if (b.buttonName == n) runBindings(b, "onDown", b.onDown);
    });
}

void TouchInput::release(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end() || !it->second.held) return;
    it->second.held = false;
    // down is left set, so a press and release within one frame show both edges until endOfFrame.
    it->second.up = true;
    it->second.releaseAtUs = -1;
    std::string n(name);
    forEachLive<TouchButton>(world_, [&](TouchButton& b) {
        if (b.buttonName == n) runBindings(b, "onUp", b.onUp);
    });
}

void TouchInput::pressFor(std::string_view name, float seconds) {
    press(name);
    int64_t hold = toMicros(std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f);
    // Must follow press, which creates the entry and resets the deadline to -1. If an onDown
    // binding has already released the button, the deadline is ignored, as endOfFrame looks at
    // held buttons only.
    buttons_.find(name)->second.releaseAtUs = world_.time().realUs + hold;
}

bool TouchInput::getButtonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down;
}

bool TouchInput::getButton(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}

bool TouchInput::getButtonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up;
}

// One live control of the name is enough. The search takes in inactive ones too, so that a hidden
// control can be told from a name without controls.
std::string TouchInput::whyNotPressable(std::string_view name) const {
    bool any = false;
    for (TouchButton* b : world_.findObjectsOfType<TouchButton>(true)) {
        if (b->buttonName != name || b->object().isTemplate()) continue;
        if (b->isActiveAndEnabled()) return "";
        any = true;
    }
    return any ? "touch button " + std::string(name) + " is hidden or disabled" : "";
}

// ---- joysticks ----------------------------------------------------------------------------------

std::string TouchInput::stickName(std::string_view name) const {
    // The default is looked up anew on each call, so an empty name can come to mean another stick
    // when the first Joystick found changes.
    if (!name.empty()) return std::string(name);
    if (Joystick* j = world_.findObjectOfType<Joystick>()) return j->joystickName;
    return "";
}

void TouchInput::applyStick(const std::string& name, glm::vec2 axes) {
    Stick& s = sticks_[name];
    const bool wasMoving = s.axes != glm::vec2(0.0f);
    s.axes = axes;
    const bool moving = axes != glm::vec2(0.0f);
    // Only crossing between rest and motion runs bindings: (0, 0) to (0.5, 0) runs onMoveStart,
    // going on to (1, 0) runs nothing, and returning to zero runs onMoveEnd.
    if (wasMoving == moving) return;
    forEachLive<Joystick>(world_, [&](Joystick& j) {
        if (j.joystickName != name) return;
        if (moving)
            runBindings(j, "onMoveStart", j.onMoveStart);
        else
            runBindings(j, "onMoveEnd", j.onMoveEnd);
    });
}

void TouchInput::setJoystick(glm::vec2 axes, std::string_view name) {
    std::string n = stickName(name);
    applyStick(n, clampAxes(axes));
    sticks_[n].untilUs = -1;
}

void TouchInput::setJoystickFor(glm::vec2 axes, float seconds, std::string_view name) {
    // Resolved once, so axes and deadline go to the same stick even if a binding changes which
    // Joystick is the default.
    std::string n = stickName(name);
    applyStick(n, clampAxes(axes));
    int64_t hold = toMicros(std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f);
    sticks_[n].untilUs = world_.time().realUs + hold;
}

glm::vec2 TouchInput::joystick(std::string_view name) const {
    auto it = sticks_.find(stickName(name));
    return it == sticks_.end() ? glm::vec2(0.0f) : it->second.axes;
}

// ---- touch pads ---------------------------------------------------------------------------------

void TouchInput::setSwipe(std::string_view pad, bool on) {
    auto it = pads_.find(pad);
    if (it == pads_.end()) it = pads_.emplace(std::string(pad), Pad{}).first;
    it->second.swipe = on;
    for (TouchPad* p : world_.findObjectsOfType<TouchPad>(true))
        if (p->padName == pad) p->swipeIn = on;
}

// A pad component's own swipeIn wins; the stored switch answers for names with no pad outside
// templates, and an unknown name reads true.
bool TouchInput::swipe(std::string_view pad) const {
    for (TouchPad* p : world_.findObjectsOfType<TouchPad>(true))
        if (p->padName == pad && !p->object().isTemplate()) return p->swipeIn;
    auto it = pads_.find(pad);
    return it == pads_.end() ? true : it->second.swipe;
}

void TouchInput::look(std::string_view pad, glm::vec2 delta) {
    auto it = pads_.find(pad);
    if (it == pads_.end()) it = pads_.emplace(std::string(pad), Pad{}).first;
    // Deltas add up over the frame, so a single NaN would spoil the whole sum.
    if (std::isfinite(delta.x) && std::isfinite(delta.y)) it->second.delta += delta;
}

glm::vec2 TouchInput::lookDelta(std::string_view pad) const {
    auto it = pads_.find(pad);
    return it == pads_.end() ? glm::vec2(0.0f) : it->second.delta;
}

// ---- end of frame -------------------------------------------------------------------------------

void TouchInput::endOfFrame() {
    const Time& t = world_.time();
    std::vector<std::string> releases;
    for (auto& [name, b] : buttons_) {
        // Edges are cleared before the timed releases run, so the up edge a release sets here
        // lasts through the next frame.
        b.down = false;
        b.up = false;
        if (b.held && b.releaseAtUs >= 0 && due(t, b.releaseAtUs)) releases.push_back(name);
    }
    // Run after the loop, so a press made by an onUp binding keeps its down edge wherever its name
    // sorts in the map.
    for (auto& name : releases)
        release(name);
    std::vector<std::string> rests;
    for (auto& [name, s] : sticks_)
        if (s.untilUs >= 0 && due(t, s.untilUs)) rests.push_back(name);
    for (auto& name : rests) {
        // Cleared before applyStick, so an onMoveEnd binding that starts a new timed move keeps
        // its own deadline.
        sticks_[name].untilUs = -1;
        applyStick(name, glm::vec2(0.0f));
    }
    for (auto& [name, p] : pads_)
        p.delta = glm::vec2(0.0f);
}

}  // namespace eng
