#pragma once
// Registers the presentation classes: Animator, ClipPlayer, AudioSource, AudioClipLibrary, Camera,
// Light, Renderer (base), MeshRenderer, LineRenderer, ParticleEffect and MaterialLibrary; their records
// (animator parameters, layers, states, transitions, animation events, clips and property curves,
// Keyframe and AnimationCurve, audio clips, material data); and their enums (AnimatorParameterType,
// AnimatorCondition, LightType, Ease, RotateMode).
namespace eng {

class Registry;

void registerPresentationClasses(Registry& registry);

}  // namespace eng
