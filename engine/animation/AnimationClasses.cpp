/*
 * Describes the animation data and components to the registry by pairing names with member
 * pointers. Types are entered from the inside out: keyframes before curves, curves and events
 * before the states and clips that hold them, and those before Animator and ClipPlayer. The names
 * given here are the ones that data and by-name calls use, so renaming a member leaves them as
 * they are, while changing a string changes the data format.
 */
#include "engine/animation/AnimationClasses.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/TransformShake.h"
#include "engine/core/FieldCodec.h"

namespace eng {

void registerAnimationClasses(Registry& r) {
    // Names and numbers are paired by hand, so a new or renumbered enumerator must be entered here
    // as well.
    r.enumType<AnimatorParameterType>("AnimatorParameterType",
                                      {{"Bool", 0}, {"Trigger", 1}, {"Int", 2}, {"Float", 3}});
    // If and IfNot test the parameter against zero; the other four compare it with the
    // transition's threshold.
    r.enumType<AnimatorCondition>(
        "AnimatorCondition",
        {{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}});
    r.record<Keyframe>("Keyframe")
        .field("time", &Keyframe::time)
        .field("value", &Keyframe::value)
        .field("inTangent", &Keyframe::inTangent)
        .field("outTangent", &Keyframe::outTangent);
    r.record<AnimationCurve>("AnimationCurve").field("keys", &AnimationCurve::keys);
    // The property is stored as plain text and is checked only when it is applied, so a wrong name
    // shows up at run time.
    r.record<AnimatedProperty>("AnimatedProperty")
        .field("path", &AnimatedProperty::path)
        .field("property", &AnimatedProperty::property)
        .field("curve", &AnimatedProperty::curve);
    // The four argument fields have shorter names here than in the struct. The receiving method's
    // argument type decides which one is delivered.
    r.record<AnimationEvent>("AnimationEvent")
        .field("time", &AnimationEvent::time)
        .field("method", &AnimationEvent::method)
        .field("bool", &AnimationEvent::boolParameter)
        .field("int", &AnimationEvent::intParameter)
        .field("float", &AnimationEvent::floatParameter)
        .field("string", &AnimationEvent::stringParameter);
    // Only the default that matches the type is read; a trigger starts unset whatever the defaults
    // say.
    r.record<AnimatorParameter>("AnimatorParameter")
        .field("name", &AnimatorParameter::name)
        .field("type", &AnimatorParameter::type)
        .field("defaultBool", &AnimatorParameter::defaultBool)
        .field("defaultInt", &AnimatorParameter::defaultInt)
        .field("defaultFloat", &AnimatorParameter::defaultFloat);
    // The length is its own field and is not derived from the curves: playback stops or wraps at
    // it even if a curve has later keys.
    r.record<AnimatorState>("AnimatorState")
        .field("name", &AnimatorState::name)
        .field("clip", &AnimatorState::clip)
        .field("length", &AnimatorState::length)
        .field("loop", &AnimatorState::loop)
        .field("speed", &AnimatorState::speed)
        .field("events", &AnimatorState::events)
        .field("curves", &AnimatorState::curves);
    // A "*" in from matches any state. A negative exitTime means none was set, in which case a
    // transition without a parameter waits for one full pass of the state.
    r.record<AnimatorTransition>("AnimatorTransition")
        .field("from", &AnimatorTransition::from)
        .field("to", &AnimatorTransition::to)
        .field("parameter", &AnimatorTransition::parameter)
        .field("condition", &AnimatorTransition::condition)
        .field("threshold", &AnimatorTransition::threshold)
        .field("exitTime", &AnimatorTransition::exitTime);
    // The weight has no effect on the first layer, which starts at 1. An unknown defaultState
    // falls back to the layer's first state.
    r.record<AnimatorLayer>("AnimatorLayer")
        .field("name", &AnimatorLayer::name)
        .field("weight", &AnimatorLayer::weight)
        .field("defaultState", &AnimatorLayer::defaultState)
        .field("states", &AnimatorLayer::states)
        .field("transitions", &AnimatorLayer::transitions);
    r.record<AnimationClip>("AnimationClip")
        .field("name", &AnimationClip::name)
        .field("length", &AnimationClip::length)
        .field("loop", &AnimationClip::loop)
        .field("events", &AnimationClip::events)
        .field("curves", &AnimationClip::curves);

    // The cast picks the overload of play that takes just a state name, as a by-name call passes
    // at most one argument.
    r.add<Animator>("Animator")
        .field("parameters", &Animator::parameters)
        .field("layers", &Animator::layers)
        .field("speed", &Animator::speed)
        .field("unscaledTime", &Animator::unscaledTime)
        .method("setTrigger", &Animator::setTrigger)
        .method("resetTrigger", &Animator::resetTrigger)
        .method("play", static_cast<void (Animator::*)(const std::string&)>(&Animator::play));
    // The two overloads of play get separate names, so a call by name can tell the one without an
    // argument from the one that takes a clip.
    r.add<ClipPlayer>("ClipPlayer")
        .field("clips", &ClipPlayer::clips)
        .field("clip", &ClipPlayer::clip)
        .field("playAutomatically", &ClipPlayer::playAutomatically)
        .field("unscaledTime", &ClipPlayer::unscaledTime)
        .field("onEnd", &ClipPlayer::onEnd)
        .method("play", static_cast<bool (ClipPlayer::*)()>(&ClipPlayer::play))
        .method("playClip", static_cast<bool (ClipPlayer::*)(const std::string&)>(&ClipPlayer::play))
        .method("stop", &ClipPlayer::stop);
    r.add<TransformShake>("TransformShake");
}

}  // namespace eng
