/*
 * Models playback as time counters, with one main voice that can loop and a list of one-shots that
 * cannot. play() and playOneShot() start a voice and record it with the AudioSystem; advance()
 * then moves the voices by the pitched delta and retires those that reach their end. One paused_
 * flag holds the main voice and the one-shots together, and stop() ends both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// -1 until the clip library knows the clip (a library later in the scene may declare it).
int64_t lengthOf(const AudioSystem& audio, std::string_view clip) {
    const AudioClip* c = audio.findClip(clip);
    return c ? toMicros(c->length) : -1;
}

// Moves a voice on; false once a non-looping voice has reached its end.
bool step(AudioSystem& audio, AudioVoice& v, int64_t us, bool loop) {
    // Looked up again for a voice started before its clip was declared.
    if (v.lengthUs < 0) v.lengthUs = toMicros(audio.clipLength(v.clip));
    v.timeUs += us;
    if (v.timeUs < v.lengthUs) return true;
    if (!loop) return false;
    // A 2 s clip at 1.9 s moved by 0.3 s wraps to 0.2 s; a length of 0 stays at 0 instead of
    // dividing by zero.
    v.timeUs = v.lengthUs > 0 ? v.timeUs % v.lengthUs : 0;
    return true;
}

}  // namespace

void AudioSource::awake() {
    // Scene data can set volume_ directly, so it gets the same clamping here as in setVolume().
    volume_ = std::isnan(volume_) ? 0.0f : clamp01(volume_);
    world().system<AudioSystem>().add(*this);
}

void AudioSource::onEnable() {
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::setVolume(float v) {
    volume_ = std::isnan(v) ? 0.0f : clamp01(v);
}

bool AudioSource::canPlay(std::string_view what) const {
    if (isActiveAndEnabled()) return true;
    world().log().warning("AudioSource on " + object().path() + ": cannot play \"" + std::string(what) +
                          "\" while inactive or disabled");
    return false;
}

void AudioSource::play() {
    if (clip.empty() || !canPlay(clip)) return;
    AudioSystem& audio = world().system<AudioSystem>();
    main_ = AudioVoice{clip, 1.0f, 0, lengthOf(audio, clip), false};
    playing_ = true;
    paused_ = false;
    const Time& t = world().time();
    audio.record(AudioPlay{clip, object().path(), false, volume_, mute, t.realUs, t.scaledUs, t.frame});
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    if (clipName.empty() || !canPlay(clipName)) return;
    AudioSystem& audio = world().system<AudioSystem>();
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    const std::string& name = clipName;
    oneShots_.push_back(AudioVoice{name, scale, 0, lengthOf(audio, name), true});
    const Time& t = world().time();
    // The voice keeps its unclamped scale while the record holds the clamped product: volume 0.5
    // at scale 3 is recorded as 1.
    audio.record(AudioPlay{name, object().path(), true, clamp01(volume_ * scale), mute, t.realUs, t.scaledUs,
                           t.frame});
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    main_.timeUs = 0;
    oneShots_.clear();
}

void AudioSource::pause() {
    // Ignored when nothing plays, because playOneShot() leaves paused_ alone and a later one-shot
    // would be stuck until unPause().
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

float AudioSource::time() const {
    return playing_ ? toSeconds(main_.timeUs) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    if (!playing_ || std::isnan(seconds)) return;
    main_.timeUs = std::clamp<int64_t>(toMicros(seconds), 0, std::max<int64_t>(main_.lengthUs, 0));
}

std::vector<AudioVoice> AudioSource::voices() const {
    std::vector<AudioVoice> out;
    if (playing_) out.push_back(main_);
    out.insert(out.end(), oneShots_.begin(), oneShots_.end());
    return out;
}

void AudioSource::advance(AudioSystem& audio, int64_t scaledUs, int64_t realUs) {
    if (paused_ || !isActiveAndEnabled()) return;
    // A negative pitch counts as 0, so the voices stand still. The product is rounded to whole
    // microseconds: 16667 at pitch 1.5 gives 25001.
    const double rate = std::max(0.0f, pitch);
    const int64_t us =
        static_cast<int64_t>(std::llround(static_cast<double>(useScaledTime ? scaledUs : realUs) * rate));
    if (playing_ && !step(audio, main_, us, loop)) {
        playing_ = false;
        main_.timeUs = 0;
    }
    std::erase_if(oneShots_, [&](AudioVoice& v) { return !step(audio, v, us, false); });
}

}  // namespace eng
