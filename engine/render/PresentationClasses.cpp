/*
 * Describes the animation, audio, render and tween types to the class registry, so that data can
 * refer to them by text. Enums get a table of names and numbers, records get data keys tied to
 * struct members, and component classes get fields and named methods.
 * registerPresentationClasses() is the way in: it registers the two tween enums, then animation,
 * audio and render in turn. Within each group, records come before the component classes that are
 * built from them.
 */
#include "engine/render/PresentationClasses.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {

namespace {

// Works from the inside out: keyframe and curve first, then the states, transitions, layers and
// clips, and the two components last. A new struct member stays unknown to the registry until it
// gets a field() line here.
void registerAnimation(Registry& r) {
    // The numbers are written out, so the list can be reordered without changing the number a name
    // gets.
    r.enumType<AnimatorParameterType>("AnimatorParameterType",
                                      {{"Bool", 0}, {"Trigger", 1}, {"Int", 2}, {"Float", 3}});
    r.enumType<AnimatorCondition>(
        "AnimatorCondition",
        {{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}});
    r.record<Keyframe>("Keyframe")
        .field("time", &Keyframe::time)
        .field("value", &Keyframe::value)
        .field("inTangent", &Keyframe::inTangent)
        .field("outTangent", &Keyframe::outTangent);
    r.record<AnimationCurve>("AnimationCurve").field("keys", &AnimationCurve::keys);
    r.record<AnimatedProperty>("AnimatedProperty")
        .field("path", &AnimatedProperty::path)
        .field("property", &AnimatedProperty::property)
        .field("curve", &AnimatedProperty::curve);
    // The keys for the four arguments are the short "bool", "int", "float" and "string", while the
    // members end in Parameter, so a search for the key text does not lead to the member.
    r.record<AnimationEvent>("AnimationEvent")
        .field("time", &AnimationEvent::time)
        .field("method", &AnimationEvent::method)
        .field("bool", &AnimationEvent::boolParameter)
        .field("int", &AnimationEvent::intParameter)
        .field("float", &AnimationEvent::floatParameter)
        .field("string", &AnimationEvent::stringParameter);
    r.record<AnimatorParameter>("AnimatorParameter")
        .field("name", &AnimatorParameter::name)
        .field("type", &AnimatorParameter::type)
        .field("defaultBool", &AnimatorParameter::defaultBool)
        .field("defaultInt", &AnimatorParameter::defaultInt)
        .field("defaultFloat", &AnimatorParameter::defaultFloat);
    // A state has its own length, loop, events and curves next to its clip key. AnimationClip
    // below registers the same four keys.
    r.record<AnimatorState>("AnimatorState")
        .field("name", &AnimatorState::name)
        .field("clip", &AnimatorState::clip)
        .field("length", &AnimatorState::length)
        .field("loop", &AnimatorState::loop)
        .field("speed", &AnimatorState::speed)
        .field("events", &AnimatorState::events)
        .field("curves", &AnimatorState::curves);
    r.record<AnimatorTransition>("AnimatorTransition")
        .field("from", &AnimatorTransition::from)
        .field("to", &AnimatorTransition::to)
        .field("parameter", &AnimatorTransition::parameter)
        .field("condition", &AnimatorTransition::condition)
        .field("threshold", &AnimatorTransition::threshold)
        .field("exitTime", &AnimatorTransition::exitTime);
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

    // The strings are the keys a scene file may use. SceneBuilder refuses a file with a component
    // key that has no entry, so renaming a string breaks scenes that use it, while renaming only
    // the member does not. The cast picks the play() overload that takes just a string.
    r.add<Animator>("Animator")
        .field("parameters", &Animator::parameters)
        .field("layers", &Animator::layers)
        .field("speed", &Animator::speed)
        .field("unscaledTime", &Animator::unscaledTime)
        .method("setTrigger", &Animator::setTrigger)
        .method("resetTrigger", &Animator::resetTrigger)
        .method("play", static_cast<void (Animator::*)(const std::string&)>(&Animator::play));
    // The two play() overloads are registered under different names: the one without arguments as
    // "play", the one that takes a string as "playClip". The casts select them.
    r.add<ClipPlayer>("ClipPlayer")
        .field("clips", &ClipPlayer::clips)
        .field("clip", &ClipPlayer::clip)
        .field("playAutomatically", &ClipPlayer::playAutomatically)
        .field("unscaledTime", &ClipPlayer::unscaledTime)
        .field("onEnd", &ClipPlayer::onEnd)
        .method("play", static_cast<bool (ClipPlayer::*)()>(&ClipPlayer::play))
        .method("playClip", static_cast<bool (ClipPlayer::*)(const std::string&)>(&ClipPlayer::play))
        .method("stop", &ClipPlayer::stop);
}

// AudioSource is not registered here but in registerPresentationClasses(), which can name its
// private volume member.
void registerAudio(Registry& r) {
    r.record<AudioClip>("AudioClip").field("name", &AudioClip::name).field("length", &AudioClip::length);
    r.add<AudioClipLibrary>("AudioClipLibrary").field("clips", &AudioClipLibrary::clips);
}

// Lists the same types, keys and methods as registerRenderClasses(). A change here needs the same
// change there if both are to describe the classes alike.
void registerRender(Registry& r) {
    r.enumType<LightType>("LightType", {{"Directional", 0}, {"Point", 1}, {"Spot", 2}});
    // In this record and the next three, "name" is the shader property, not the material.
    r.record<MaterialFloat>("MaterialFloat")
        .field("name", &MaterialFloat::name)
        .field("value", &MaterialFloat::value);
    r.record<MaterialColor>("MaterialColor")
        .field("name", &MaterialColor::name)
        .field("value", &MaterialColor::value);
    r.record<MaterialVector>("MaterialVector")
        .field("name", &MaterialVector::name)
        .field("value", &MaterialVector::value);
    r.record<MaterialTexture>("MaterialTexture")
        .field("name", &MaterialTexture::name)
        .field("texture", &MaterialTexture::texture)
        .field("offset", &MaterialTexture::offset)
        .field("scale", &MaterialTexture::scale);
    r.record<MaterialData>("MaterialData")
        .field("name", &MaterialData::name)
        .field("color", &MaterialData::color)
        .field("floats", &MaterialData::floats)
        .field("colors", &MaterialData::colors)
        .field("vectors", &MaterialData::vectors)
        .field("textures", &MaterialData::textures);
    r.add<MaterialLibrary>("MaterialLibrary")
        .field("materials", &MaterialLibrary::materials)
        .field("skybox", &MaterialLibrary::skybox);

    r.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth);
    r.add<Light>("Light")
        .field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle);
    // The key is "material" although the member is materialName; it holds the name that
    // sharedMaterial() looks up.
    r.add<Renderer>("Renderer").field("material", &Renderer::materialName);
    // base() refers to the Renderer entry above, so the material key is listed once and not again
    // in each renderer class.
    r.add<MeshRenderer>("MeshRenderer").base("Renderer").field("mesh", &MeshRenderer::mesh);
    r.add<LineRenderer>("LineRenderer")
        .base("Renderer")
        .field("positions", &LineRenderer::positions)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop);
    // eventLogLimit is public too but has no key, so scene data cannot set it.
    r.add<ParticleEffect>("ParticleEffect")
        .field("playOnAwake", &ParticleEffect::playOnAwake)
        .field("loop", &ParticleEffect::loop)
        .field("duration", &ParticleEffect::duration)
        .method("play", &ParticleEffect::play)
        .method("stop", &ParticleEffect::stop)
        .method("emit", &ParticleEffect::emit);
}

}  // namespace

void registerPresentationClasses(Registry& registry) {
    // The names come from easeNames() and not from a list here, so a name added there needs no
    // change in this function.
    registry.enumType<Ease>("Ease", easeNames());
    registry.enumType<RotateMode>("RotateMode", {{"Fast", 0}, {"FastBeyond360", 1}});
    registerAnimation(registry);
    registerAudio(registry);
    // here, for the private volume (clamped when the source wakes)
    registry.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("volume", &AudioSource::volume_)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("useScaledTime", &AudioSource::useScaledTime)
        .field("pitch", &AudioSource::pitch)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop)
        .method("pause", &AudioSource::pause)
        .method("unPause", &AudioSource::unPause)
        .method("playOneShot",
                static_cast<void (AudioSource::*)(const std::string&)>(&AudioSource::playOneShot));
    registerRender(registry);
}

}  // namespace eng
