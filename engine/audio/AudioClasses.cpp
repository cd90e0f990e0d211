/*
 * Describes the audio types to the registry, tying string names to members so that fields and
 * methods can be reached by name.
 */
#include "engine/audio/AudioClasses.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"

namespace eng {

void registerAudioClasses(Registry& r) {
    r.record<AudioClip>("AudioClip").field("name", &AudioClip::name).field("length", &AudioClip::length);
    r.add<AudioClipLibrary>("AudioClipLibrary").field("clips", &AudioClipLibrary::clips);
    // The volume field is bound to volume_ itself and so bypasses setVolume();
    // AudioSource::awake() clamps what was set before waking. The cast picks the playOneShot()
    // overload without a volume scale.
    r.add<AudioSource>("AudioSource")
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
}

}  // namespace eng
