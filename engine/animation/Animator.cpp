/*
 * Runs a state machine per layer on clocks in whole microseconds. For each layer, advance enters a
 * default state if needed, tries a transition, moves the clock while raising events and applying
 * curves, and then tries a transition again if none was taken. Conditions read parameters from
 * values_, or from the declared defaults until a first write, and the public setters and play also
 * leave a record in calls_. Event handlers can change state, add layers or destroy the animator,
 * so the code checks for this after each event.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// Values of every type are held as double, and this brings them into the type's range. For Int,
// 2.9 gives 2, -2.9 gives -2 and 1e12 gives INT_MAX; for Bool and Trigger anything but zero gives
// 1.
double convert(AnimatorParameterType type, double v) {
    switch (type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return v != 0.0 ? 1.0 : 0.0;
        case AnimatorParameterType::Int: {
            // std::clamp would let NaN through, and casting NaN to int is undefined.
            if (std::isnan(v)) return 0.0;
            return std::trunc(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
        }
        case AnimatorParameterType::Float:
            // Rounds to float precision now, so conditions compare the same value that getFloat
            // returns.
            return static_cast<double>(static_cast<float>(v));
    }
    return v;
}

const char* opName(AnimatorOp op) {
    switch (op) {
        case AnimatorOp::SetBool:
            return "setBool";
        case AnimatorOp::SetTrigger:
            return "setTrigger";
        case AnimatorOp::ResetTrigger:
            return "resetTrigger";
        case AnimatorOp::SetInteger:
            return "setInteger";
        case AnimatorOp::SetFloat:
            return "setFloat";
        case AnimatorOp::SetLayerWeight:
            return "setLayerWeight";
        case AnimatorOp::Play:
            return "play";
    }
    return "?";
}

constexpr const char* kAnyState = "*";

}  // namespace

// One line per call, such as "setBool open true" or "play Run -1". For play, the start time held
// in value is left out.
std::string AnimatorCall::text() const {
    std::string s = opName(op);
    switch (op) {
        case AnimatorOp::SetBool:
            return s + " " + name + (value != 0.0 ? " true" : " false");
        case AnimatorOp::SetTrigger:
        case AnimatorOp::ResetTrigger:
            return s + " " + name;
        case AnimatorOp::SetInteger:
            return s + " " + name + " " + formatInt(static_cast<long long>(value));
        case AnimatorOp::SetFloat:
            return s + " " + name + " " + formatFloat(static_cast<float>(value));
        case AnimatorOp::SetLayerWeight:
            return s + " " + formatInt(layer) + " " + formatFloat(value);
        case AnimatorOp::Play:
            return s + " " + name + " " + formatInt(layer);
    }
    return s;
}

void Animator::awake() {
    world().system<AnimatorSystem>().add(*this);
}

// ---- parameters ---------------------------------------------------------------------------------

const AnimatorParameter* Animator::declared(std::string_view name) const {
    // With duplicate names the first declaration wins.
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

std::optional<AnimatorParameterType> Animator::parameterType(std::string_view name) const {
    // The type stored at the first write takes precedence, so a later edit of the declaration does
    // not change a parameter already in use.
    if (auto it = values_.find(name); it != values_.end()) return it->second.type;
    if (auto* p = declared(name)) return p->type;
    return std::nullopt;
}

bool Animator::hasParameter(std::string_view name) const {
    return parameterType(name).has_value();
}

// Reading never creates an entry: an unwritten parameter gives its declared default, and an
// unknown name gives 0.
double Animator::read(std::string_view name) const {
    if (auto it = values_.find(name); it != values_.end()) return it->second.value;
    if (auto* p = declared(name)) {
        switch (p->type) {
            case AnimatorParameterType::Bool:
                return p->defaultBool ? 1.0 : 0.0;
            case AnimatorParameterType::Trigger:
                return 0.0;
            case AnimatorParameterType::Int:
                return p->defaultInt;
            case AnimatorParameterType::Float:
                return p->defaultFloat;
        }
    }
    return 0.0;
}

void Animator::write(std::string_view name, AnimatorParameterType asType, double value) {
    // The parameter's own type beats the setter's: setFloat with 2.7 on an Int stores 2. An
    // unknown name becomes a new parameter of the setter's type.
    const AnimatorParameterType type = parameterType(name).value_or(asType);
    auto it = values_.find(name);
    if (it == values_.end()) it = values_.emplace(std::string(name), AnimatorValue{type, 0.0}).first;
    it->second.value = convert(type, value);
}

void Animator::log(AnimatorOp op, std::string_view name, double value, int layer) {
    AnimatorCall c;
    c.op = op;
    c.name = std::string(name);
    c.value = value;
    c.layer = layer;
    c.timeUs = world().time().scaledUs;
    c.frame = world().time().frame;
    calls_.push_back(std::move(c));
    // The limit counts as at least 1, so the newest call is kept even with a limit of 0; dropped_
    // counts the old ones pushed out.
    while (calls_.size() > std::max<std::size_t>(callLogLimit, 1)) {
        calls_.pop_front();
        ++dropped_;
    }
}

void Animator::setBool(std::string_view name, bool value) {
    write(name, AnimatorParameterType::Bool, value ? 1.0 : 0.0);
    log(AnimatorOp::SetBool, name, value ? 1.0 : 0.0, -1);
}
bool Animator::getBool(std::string_view name) const {
    return read(name) != 0.0;
}
void Animator::setTrigger(const std::string& name) {
    write(name, AnimatorParameterType::Trigger, 1.0);
    // The count is separate from the value, so it still shows the trigger was fired after a
    // transition or resetTrigger has cleared it.
    ++fires_[name];
    log(AnimatorOp::SetTrigger, name, 1.0, -1);
}
void Animator::resetTrigger(const std::string& name) {
    write(name, AnimatorParameterType::Trigger, 0.0);
    log(AnimatorOp::ResetTrigger, name, 0.0, -1);
}
void Animator::setInteger(std::string_view name, int value) {
    write(name, AnimatorParameterType::Int, value);
    log(AnimatorOp::SetInteger, name, value, -1);
}
int Animator::getInteger(std::string_view name) const {
    // Converted again because the name may belong to a Float: 3.9 is returned as 3.
    return static_cast<int>(convert(AnimatorParameterType::Int, read(name)));
}
void Animator::setFloat(std::string_view name, float value) {
    write(name, AnimatorParameterType::Float, value);
    log(AnimatorOp::SetFloat, name, value, -1);
}
float Animator::getFloat(std::string_view name) const {
    return static_cast<float>(read(name));
}

int Animator::triggerCount(std::string_view name) const {
    auto it = fires_.find(name);
    return it == fires_.end() ? 0 : it->second;
}

// Each reader keeps its own cursor. With a count of 3 and a cursor of 1 this returns true and
// moves the cursor to 3, so the next call is false; several fires between two calls are reported
// once.
bool Animator::triggerFiredSince(std::string_view name, int& cursor) const {
    const int n = triggerCount(name);
    const bool fired = n > cursor;
    cursor = n;
    return fired;
}

// ---- layers -------------------------------------------------------------------------------------

void Animator::ensureRuns() const {
    // One run exists even without layers, and runs_ only grows here. A caller that indexes layers
    // must therefore check layers.size() itself.
    const std::size_t want = std::max<std::size_t>(layers.size(), 1);
    while (runs_.size() < want) {
        const std::size_t i = runs_.size();
        LayerRun r;
        // The first layer starts at full weight whatever its data says. Testing i first also
        // avoids reading layers[0] when there are no layers.
        r.weight = i == 0 ? 1.0f : clamp01(layers[i].weight);
        runs_.push_back(r);
    }
}

// Null for an index out of range. The pointer refers into runs_, so it must not be kept across
// anything that may add layers.
Animator::LayerRun* Animator::run(int layer) {
    ensureRuns();
    if (layer < 0 || layer >= layerCount()) return nullptr;
    return &runs_[static_cast<std::size_t>(layer)];
}
const Animator::LayerRun* Animator::run(int layer) const {
    ensureRuns();
    if (layer < 0 || layer >= layerCount()) return nullptr;
    return &runs_[static_cast<std::size_t>(layer)];
}

int Animator::layerCount() const {
    return static_cast<int>(std::max<std::size_t>(layers.size(), 1));
}

int Animator::layerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::setLayerWeight(int layer, float weight) {
    LayerRun* r = run(layer);
    if (!r) {
        world().log().error("Animator on " + object().path() + ": no layer " + formatInt(layer));
        return;
    }
    // The clamped weight is also what gets logged: 1.5 is recorded as 1, and NaN as 0.
    r->weight = std::isnan(weight) ? 0.0f : clamp01(weight);
    log(AnimatorOp::SetLayerWeight, "", r->weight, layer);
}

float Animator::getLayerWeight(int layer) const {
    const LayerRun* r = run(layer);
    return r ? r->weight : 0.0f;
}

// ---- states -------------------------------------------------------------------------------------

int Animator::findState(int layer, std::string_view name) const {
    // Tests layers.size() and not layerCount(), which reports 1 even when there is no layer data.
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::enter(LayerRun& r, int state, float normalizedTime) {
    r.state = state;
    r.loops = 0;
    r.timeUs = 0;
    // Tells the next advanceLayer to include events that lie exactly at the start time.
    r.entered = true;
    // Changes even when the same state is entered again, which lets advanceLayer notice a restart
    // made by an event handler.
    ++r.version;
    // The layer index comes from the position of r in runs_, so r must be an element of it and not
    // a copy.
    const std::size_t layer = static_cast<std::size_t>(&r - runs_.data());
    if (normalizedTime > 0 && layer < layers.size()) {
        const AnimatorState& s = layers[layer].states[static_cast<std::size_t>(state)];
        const int64_t len = toMicros(s.length);
        if (len > 0) {
            // Starting at 2.25 in a looping state of 2 s gives 2 loops and 0.5 s. Without looping
            // the start is capped at 1, which gives 0 loops and the end at 2 s.
            const double whole = std::floor(normalizedTime);
            r.loops = s.loop ? static_cast<int64_t>(whole) : 0;
            const double frac = s.loop ? normalizedTime - whole : std::min(1.0f, normalizedTime);
            r.timeUs = static_cast<int64_t>(std::llround(frac * static_cast<double>(len)));
        }
    }
}

void Animator::play(const std::string& state, int layer, float normalizedTime) {
    // Logged before the search, so a play of an unknown state is recorded too, with the layer as
    // the caller gave it.
    log(AnimatorOp::Play, state, normalizedTime, layer);
    int found = -1;
    int where = layer;
    // A negative layer means any: the layers are searched in order and the first with this state
    // is used.
    if (layer < 0) {
        for (int l = 0; l < static_cast<int>(layers.size()) && found < 0; ++l)
            if ((found = findState(l, state)) >= 0) where = l;
    } else {
        found = findState(layer, state);
    }
    if (found < 0) {
        world().log().warning("Animator on " + object().path() + ": no state \"" + state + "\"" +
                              (layer >= 0 ? " on layer " + formatInt(layer) : std::string()));
        return;
    }
    // A found state implies a valid layer, so run cannot return null here. The state is entered at
    // once, but its events wait for the next advance.
    enter(*run(where), found, std::isnan(normalizedTime) ? 0.0f : normalizedTime);
}

std::string Animator::currentState(int layer) const {
    const LayerRun* r = run(layer);
    // The second test is needed because run accepts layer 0 even when there are no layers.
    if (!r || layer >= static_cast<int>(layers.size())) return {};
    auto& states = layers[static_cast<std::size_t>(layer)].states;
    int s = r->state;
    if (s < 0 || s >= static_cast<int>(states.size())) {
        // not entered yet: the default state
        if (states.empty()) return {};
        // Same fallback as in advance, so the name returned is the state this layer is going to
        // enter.
        int d = findState(layer, layers[static_cast<std::size_t>(layer)].defaultState);
        s = d >= 0 ? d : 0;
    }
    return states[static_cast<std::size_t>(s)].name;
}

float Animator::stateTime(int layer) const {
    const LayerRun* r = run(layer);
    return r ? toSeconds(r->timeUs) : 0.0f;
}

float Animator::normalizedTime(int layer) const {
    const LayerRun* r = run(layer);
    if (!r || layer >= static_cast<int>(layers.size()) || r->state < 0) return 0.0f;
    auto& states = layers[static_cast<std::size_t>(layer)].states;
    if (r->state >= static_cast<int>(states.size())) return 0.0f;
    const int64_t len = toMicros(states[static_cast<std::size_t>(r->state)].length);
    // A state without length counts as finished, so an exit time of up to 1 is met at once.
    if (len <= 0) return 1.0f;
    // Whole loops plus the fraction of the current one: 2 loops and 0.5 s of a 2 s state give
    // 2.25.
    return static_cast<float>(static_cast<double>(r->loops) +
                              static_cast<double>(r->timeUs) / static_cast<double>(len));
}

// ---- the state machine --------------------------------------------------------------------------

bool Animator::conditionHolds(const AnimatorTransition& t, bool& consumesTrigger) const {
    consumesTrigger = false;
    if (t.parameter.empty()) return true;
    const double v = read(t.parameter);
    // An unknown parameter acts as a Bool that is false: If fails on it and IfNot holds.
    const auto type = parameterType(t.parameter).value_or(AnimatorParameterType::Bool);
    // An Int is compared with a whole threshold: Greater with 2.5 tests against 2, so 3 passes and
    // 2 does not.
    const double thr = type == AnimatorParameterType::Int ? std::trunc(t.threshold) : t.threshold;
    switch (t.condition) {
        case AnimatorCondition::If:
            consumesTrigger = type == AnimatorParameterType::Trigger;
            return v != 0.0;
        case AnimatorCondition::IfNot:
            return v == 0.0;
        case AnimatorCondition::Greater:
            return v > thr;
        case AnimatorCondition::Less:
            return v < thr;
        case AnimatorCondition::Equals:
            return v == thr;
        case AnimatorCondition::NotEqual:
            return v != thr;
    }
    return false;
}

// The layer's current state must be a valid index, which advance ensures first. At most one
// transition is taken per call.
bool Animator::tryTransition(int layer) {
    LayerRun& r = runs_[static_cast<std::size_t>(layer)];
    const AnimatorLayer& data = layers[static_cast<std::size_t>(layer)];
    const std::string& current = data.states[static_cast<std::size_t>(r.state)].name;
    const float nt = normalizedTime(layer);
    // transitions from any state first, then those of the current state, each in data order
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : data.transitions) {
            const bool any = t.from == kAnyState;
            if (any != (pass == 0)) continue;
            if (!any && t.from != current) continue;
            const int to = findState(layer, t.to);
            // A transition to a state that is not on this layer is skipped without a message.
            if (to < 0) continue;
            bool consumes = false;
            if (!conditionHolds(t, consumes)) continue;
            // Without an exit time, a transition with a parameter may fire at once (-1) and one
            // without waits for a full pass (1). Since nt counts loops, an exit time of 0.8 also
            // holds at 1.3, in the second loop.
            const float exit = t.exitTime >= 0 ? t.exitTime : (t.parameter.empty() ? 1.0f : -1.0f);
            if (exit >= 0 && nt < exit) continue;
            // An any-state transition into the current state would restart it on each advance
            // while its condition holds. A trigger is allowed, as it is cleared on use.
            if (any && to == r.state && !consumes) continue;
            // Cleared only after all tests have passed, so a trigger that waits for the exit time
            // stays set. Using write keeps this out of the call log.
            if (consumes) write(t.parameter, AnimatorParameterType::Trigger, 0.0);
            enter(r, to, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::advanceLayer(int layer, int64_t dtUs) {
    LayerRun& r = runs_[static_cast<std::size_t>(layer)];
    const AnimatorLayer& data = layers[static_cast<std::size_t>(layer)];
    const AnimatorState& s = data.states[static_cast<std::size_t>(r.state)];
    const int64_t len = toMicros(s.length);
    // Negative speeds count as 0, so time never runs backwards. With 2 for the animator and 1.5
    // for the state, 33,333 us become 99,999.
    const double rate = std::max(0.0f, speed) * std::max(0.0f, s.speed);
    int64_t step = static_cast<int64_t>(std::llround(static_cast<double>(dtUs) * rate));
    // A layer above the first with weight 0 still advances its clock, but raises no events and
    // applies no curves. At any weight above 0 the curves apply in full.
    const bool raise = layer == 0 || r.weight > 0.0f;
    const uint64_t version = r.version;
    Handle<Component> self = componentHandle();

    // raises the events in (from, to], or [from, to] when inclusive; false when the state changed
    auto fire = [&](int64_t from, int64_t to, bool inclusive) {
        if (!raise) return true;
        for (const AnimationEvent& e : s.events) {
            const int64_t at = toMicros(e.time);
            // Leaving out the start stops an event on a frame boundary from being raised twice:
            // one at 0.5 s belongs to the step that ends there, not to the next.
            if (at < from || at > to || (at == from && !inclusive)) continue;
            // The handler may edit the layers, so it works on a copy of the event.
            AnimationEvent copy = e;
            deliverAnimationEvent(object(), copy, "Animator");
            // The order matters: the animator and its object must be alive before run is called,
            // and r must still be in place before its version is read.
            if (!self.get() || !object().alive() || run(layer) != &r || r.version != version) return false;
        }
        return true;
    };

    bool inclusive = r.entered;
    r.entered = false;
    int64_t from = r.timeUs;
    auto sample = [&] {
        if (!raise || s.curves.empty()) return;
        std::string problem;
        // curveWarned_ limits this to one error per animator, as a bad curve would otherwise log
        // on each frame.
        if (!applyAnimatedProperties(object(), s.curves, toSeconds(r.timeUs), &problem) && !curveWarned_) {
            curveWarned_ = true;
            world().log().error("Animator on " + object().path() + ", state " + s.name + ": " + problem);
        }
    };
    if (!s.loop || len <= 0) {
        // Stops at the end, where later steps have from equal to to and raise nothing more, while
        // the curves are still applied. Without a length the clock stays at 0 and only events at
        // time 0 are raised, on entry.
        const int64_t to = len > 0 ? std::min(from + step, len) : 0;
        // Set before the events are raised, so a handler that asks for the state's time sees the
        // new one.
        r.timeUs = to;
        if (fire(from, to, inclusive)) sample();
        return;
    }
    int64_t to = from + step;
    // One pass per loop crossed. With a length of 1,000,000, from 900,000 and a step of 300,000,
    // it raises the events up to 1,000,000, counts a loop, then raises those from 0 to 200,000.
    for (int cycles = 0;; ++cycles) {
        if (to < len) {
            r.timeUs = to;
            if (fire(from, to, inclusive)) sample();
            return;
        }
        // The clock wraps before the closing events are raised, and if a handler enters another
        // state the function returns without touching the new clock.
        r.timeUs = 0;
        ++r.loops;
        if (!fire(from, len, inclusive)) return;
        to -= len;
        from = 0;
        // A new cycle begins at 0, so events placed exactly there are due again.
        inclusive = true;
        if (cycles >= 1000) {  // a huge step: skip the events of the cycles in between
            // Adds the remaining whole loops by division and leaves less than one length, so the
            // next pass is the last.
            r.loops += to / len;
            to %= len;
        }
    }
}

void Animator::advance(int64_t dtUs) {
    ensureRuns();
    Handle<Component> self = componentHandle();
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        // Checked before each layer, since a handler run by the layer before may have destroyed,
        // disabled or deactivated this animator.
        if (!self.get() || !enabled() || !object().activeInHierarchy()) return;
        const AnimatorLayer& data = layers[static_cast<std::size_t>(l)];
        if (data.states.empty()) continue;
        LayerRun& r = runs_[static_cast<std::size_t>(l)];
        // True for a layer not yet entered and also when the index no longer fits the layer's
        // states.
        if (r.state < 0 || r.state >= static_cast<int>(data.states.size())) {
            const int d = findState(l, data.defaultState);
            enter(r, d >= 0 ? d : 0, 0.0f);
        }
        // Tried before the clock moves, so a parameter set since the last advance takes effect now
        // and the new state gets the whole step.
        const bool moved = tryTransition(l);
        advanceLayer(l, dtUs);
        if (!self.get()) return;
        const LayerRun& now = runs_[static_cast<std::size_t>(l)];  // events may have grown runs_
        // Lets an exit time reached in this step, or a parameter set by an event, act now and not
        // an advance later. The state entered here stays at time 0 until the next advance.
        if (!moved && now.state >= 0 && now.state < static_cast<int>(data.states.size())) tryTransition(l);
    }
}

}  // namespace eng
