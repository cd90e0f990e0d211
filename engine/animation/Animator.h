#pragma once
// Animator: parameters, layers and a small state machine, kept headless and observable.
//
// Parameters (bool, trigger, int, float) live in a value map; every write is also appended to a call
// log. A parameter keeps the type it was declared with in scene data (or, undeclared, the type of its
// first write); a write or read of another type is converted without complaint: true/false are 1/0,
// a float written to an int truncates toward zero, a trigger reads as set/unset, setTrigger on a bool
// sets it true. Unset parameters read as their declared default (false / 0).
//
// The AnimatorSystem (step 5, order 20) advances enabled animators on active objects, on scaled time
// (or unscaled with `unscaledTime`), times `speed` (negative counts as 0) and the state's speed. Per
// layer and frame: at most one transition, the state's time, and its events at their set times (in
// (previous, current]; time 0 is included when a state is entered; looping states raise their events
// every cycle), then its property curves at the new time. A layer whose weight is 0 raises no events
// and drives no properties (a weight above 0 drives them fully). A disabled animator still takes
// every write and play, but neither advances nor makes transitions. Parameters and states survive
// disabling and deactivation.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorData.h"
#include "engine/core/Component.h"

namespace eng {

enum class AnimatorOp { SetBool, SetTrigger, ResetTrigger, SetInteger, SetFloat, SetLayerWeight, Play };

// One entry of the call log.
struct AnimatorCall {
    AnimatorOp op = AnimatorOp::SetBool;
    std::string name;    // parameter or state; empty for a layer weight
    double value = 0.0;  // the value written (1/0 for bools and triggers; normalised time for play)
    int layer = -1;      // layer weight and play
    int64_t timeUs = 0;  // scaled game time of the call
    uint64_t frame = 0;

    // "setBool Call true", "setTrigger Grab", "setInteger Stage 3", "setFloat Speed 0.5",
    // "resetTrigger Grab", "setLayerWeight 3 1", "play Swing 0".
    std::string text() const;
};

struct AnimatorValue {
    AnimatorParameterType type = AnimatorParameterType::Bool;
    double value = 0.0;
};

class Animator : public Component {
public:
    // ---- scene data (read when used, so code may fill it in after adding the component)
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    float speed = 1.0f;
    bool unscaledTime = false;

    // ---- parameters
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    // Declared in scene data or written since.
    bool hasParameter(std::string_view name) const;
    std::optional<AnimatorParameterType> parameterType(std::string_view name) const;
    // A trigger that is set and not yet consumed by a transition.
    bool isTriggerSet(std::string_view name) const { return getBool(name); }
    // How often setTrigger(name) was called.
    int triggerCount(std::string_view name) const;
    // Whether setTrigger(name) was called since the caller's previous check; moves the cursor on
    // (start it at 0).
    bool triggerFiredSince(std::string_view name, int& cursor) const;

    // Every parameter written so far, by name.
    const std::map<std::string, AnimatorValue, std::less<>>& values() const { return values_; }
    // The most recent calls, oldest first (at most callLogLimit; older ones are dropped and counted).
    const std::deque<AnimatorCall>& calls() const { return calls_; }
    std::size_t callsDropped() const { return dropped_; }
    std::size_t callLogLimit = 10000;

    // ---- layers (at least one: the base layer)
    int layerCount() const;
    int layerIndex(std::string_view name) const;  // -1 when unknown
    // Clamped to [0, 1]. An index out of range logs an error and changes nothing.
    void setLayerWeight(int layer, float weight);
    float getLayerWeight(int layer) const;  // 0 out of range

    // ---- states
    // Starts a state from normalizedTime (0 = its beginning). Layer -1: the first layer that has a
    // state of that name. An unknown state or layer logs a warning and changes nothing.
    void play(const std::string& state) { play(state, -1); }
    void play(const std::string& state, int layer, float normalizedTime = 0.0f);
    std::string currentState(int layer = 0) const;  // empty when the layer has no states
    bool isInState(std::string_view state, int layer = 0) const { return currentState(layer) == state; }
    float stateTime(int layer = 0) const;       // seconds into the current state's cycle
    float normalizedTime(int layer = 0) const;  // cycles completed plus the fraction of this one

    void awake() override;
    // Called by the AnimatorSystem with the frame's delta.
    void advance(int64_t dtUs);

private:
    struct LayerRun {
        float weight = 0.0f;
        int state = -1;
        int64_t timeUs = 0;
        int64_t loops = 0;
        bool entered = true;
        uint64_t version = 0;
    };

    const AnimatorParameter* declared(std::string_view name) const;
    double read(std::string_view name) const;
    void write(std::string_view name, AnimatorParameterType asType, double value);
    void log(AnimatorOp op, std::string_view name, double value, int layer);
    LayerRun* run(int layer);
    const LayerRun* run(int layer) const;
    void ensureRuns() const;
    int findState(int layer, std::string_view name) const;
    void enter(LayerRun& r, int state, float normalizedTime);
    bool tryTransition(int layer);
    bool conditionHolds(const AnimatorTransition& t, bool& consumesTrigger) const;
    void advanceLayer(int layer, int64_t dtUs);

    std::map<std::string, AnimatorValue, std::less<>> values_;
    std::map<std::string, int, std::less<>> fires_;
    std::deque<AnimatorCall> calls_;
    std::size_t dropped_ = 0;
    bool curveWarned_ = false;
    mutable std::vector<LayerRun> runs_;
};

}  // namespace eng
