#pragma once
// An audio source: one clip played from the start (looping or not) plus any number of overlapping
// one-shots, each at the source's volume times its own scale. Clips are named (see AudioClip.h); an
// empty clip name plays nothing.
//
// - isPlaying() is the main clip: true from play() until the clip's end (never, when looping) or
//   stop(); false while paused. One-shots end with their clips and do not count.
// - stop() ends the main clip and every one-shot; pause()/unPause() hold and resume them all.
// - A source plays only while active and enabled (otherwise a warning). With playOnAwake it plays its
//   clip each time it becomes enabled and active; disabling or deactivating it stops everything.
// - Muted sources play silently: time runs and plays are logged with the muted flag.
// Time advances in the AudioSystem (unscaled unless useScaledTime, times the pitch).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Registry;
class AudioSystem;

struct AudioVoice {
    std::string clip;
    float volumeScale = 1.0f;
    int64_t timeUs = 0;
    int64_t lengthUs = 0;  // -1 until the clip library knows the clip
    bool oneShot = false;
};

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool useScaledTime = false;
    float pitch = 1.0f;  // playback rate; negative counts as 0

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to [0, 1]; NaN reads as 0

    void play();
    void stop();
    void pause();
    void unPause();
    void playOneShot(const std::string& clipName) { playOneShot(clipName, 1.0f); }
    void playOneShot(const std::string& clipName, float volumeScale);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const;  // seconds into the main clip
    void setTime(float seconds);
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // Everything sounding now: the main clip first (when playing), then the one-shots in start order.
    std::vector<AudioVoice> voices() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // Called by the AudioSystem with the frame's deltas.
    void advance(AudioSystem& audio, int64_t scaledUs, int64_t realUs);

private:
    bool canPlay(std::string_view what) const;

    friend void registerAudioClasses(Registry& registry);
    float volume_ = 1.0f;
    AudioVoice main_;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<AudioVoice> oneShots_;
};

}  // namespace eng
