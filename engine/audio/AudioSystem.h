#pragma once
// Headless audio: the clip library, the global pause, the play log, and the time of every source's
// voices (step 5 of the frame, order 30, after tweens and animators). Nothing reaches a device.
//
// - The global pause (like pausing the listener) holds every voice where it is; sources keep their
//   playing state, and plays started meanwhile are logged and start when the pause is lifted.
// - A voice advances on unscaled time, so sounds go on at time scale 0, unless its source has
//   `useScaledTime`.
// - Every play and one-shot is logged in order (clip, source path, kind, volume, time); the log keeps
//   the most recent playLogLimit entries and counts the dropped ones.
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace eng {

class AudioSource;

struct AudioPlay {
    std::string clip;
    std::string source;    // path of the source's object
    bool oneShot = false;  // playOneShot, else play
    float volume = 1.0f;   // the source's volume times the one-shot's scale
    bool muted = false;
    int64_t realUs = 0;    // real time of the call
    int64_t scaledUs = 0;  // scaled game time of the call
    uint64_t frame = 0;

    // "play \"Music\" /Audio/Music volume 1" or "one-shot \"Gun\" /Rig volume 0.5 muted".
    std::string text() const;
};

class AudioSystem : public System {
public:
    explicit AudioSystem(World& world) : world_(world) {}

    int order() const override { return 30; }
    void presentation(float dt, float unscaledDt) override;

    // ---- clip library
    // Adds or replaces a clip; a negative or NaN length counts as 0.
    void defineClip(std::string name, float length);
    const AudioClip* findClip(std::string_view name) const;
    // The clip's length; an unknown name logs a warning (once per name) and reads 0.
    float clipLength(std::string_view name);
    const std::map<std::string, AudioClip, std::less<>>& clips() const { return clips_; }

    // ---- global pause and volume
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    void setVolume(float volume);  // clamped to [0, 1]
    float volume() const { return volume_; }

    // ---- play log
    const std::deque<AudioPlay>& plays() const { return plays_; }
    std::size_t playsDropped() const { return dropped_; }
    // Plays ever logged (dropped ones included): absolute index i is plays()[i - playsDropped()].
    std::size_t playTotal() const { return dropped_ + plays_.size(); }
    std::size_t playLogLimit = 10000;
    void record(AudioPlay play);

    // Sources join when they wake.
    void add(AudioSource& source);

private:
    World& world_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::set<std::string, std::less<>> warned_;
    std::vector<Handle<AudioSource>> sources_;
    std::deque<AudioPlay> plays_;
    std::size_t dropped_ = 0;
    bool paused_ = false;
    float volume_ = 1.0f;
};

}  // namespace eng
