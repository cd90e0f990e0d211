#pragma once
// Registers Animator and ClipPlayer with their records (parameters, layers, states, transitions,
// animation events, clips and property curves, Keyframe, AnimationCurve) and enums
// (AnimatorParameterType, AnimatorCondition).
namespace eng {

class Registry;

void registerAnimationClasses(Registry& registry);

}  // namespace eng
