#pragma once
// Scene data of an animator: parameters with defaults, and layers of states with transitions.
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationEvent.h"

namespace eng {

enum class AnimatorParameterType { Bool, Trigger, Int, Float };

// If / IfNot test a bool or trigger (a trigger that passes is consumed by the transition); Greater,
// Less, Equals and NotEqual compare an int or float with the threshold.
enum class AnimatorCondition { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;
    int defaultInt = 0;
    float defaultFloat = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string clip;     // the clip it plays (for display)
    float length = 1.0f;  // seconds of clip time
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
    std::vector<AnimatedProperty> curves;  // sampled at the state's time each step
};

// From a state (or "*" for any state) to a state. With a parameter, the condition must hold; with an
// exit time, the normalised time of the current state (loops counted) must have reached it. A
// transition without a parameter waits for its exit time, 1 (the clip's end) when none is given.
// A transition from any state never re-enters the current state unless it tests a trigger.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    AnimatorCondition condition = AnimatorCondition::If;
    float threshold = 0.0f;
    float exitTime = -1.0f;  // < 0: none
};

struct AnimatorLayer {
    std::string name;
    float weight = 0.0f;       // the base layer (index 0) always starts at 1
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace eng
