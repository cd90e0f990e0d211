#pragma once
// A clip player for UI objects (an intro, a pop-up): plays one named clip at a time, with its length,
// looping flag, events (raised on this object, like an animator's) and property curves (sampled at
// the clip's time after each step; the end value at the end). It plays its default clip each
// time it is enabled when `playAutomatically` is set, and stops when disabled. When a non-looping clip
// reaches its end, isPlaying() turns false, then the `onEnd` bindings and the ended() event run.
// Advanced by the AnimatorSystem on scaled time (unscaled with `unscaledTime`).
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace eng {

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimatedProperty> curves;  // sampled at the clip's time each step
};

class ClipPlayer : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string clip;  // the default clip; empty: the first one
    bool playAutomatically = true;
    bool unscaledTime = false;
    std::vector<Binding> onEnd;

    // Plays the default clip, or the named one, from its start. False (and a warning) for an unknown
    // clip or while the object is inactive or the player disabled.
    bool play();
    bool play(const std::string& name);
    void stop();
    bool isPlaying() const { return playing_; }
    bool isPlaying(std::string_view name) const { return playing_ && current_ == name; }
    const std::string& currentClip() const { return current_; }  // the last clip played
    float time() const;                                          // seconds into the current clip
    float length() const;                                        // of the current clip; 0 when none
    int playCount() const { return plays_; }
    // Runs with the clip's name when a non-looping clip ends.
    Event<const std::string&>& ended() { return ended_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // Called by the AnimatorSystem with the frame's delta.
    void advance(int64_t dtUs);

private:
    const AnimationClip* find(std::string_view name) const;

    std::string current_;
    int64_t timeUs_ = 0;
    bool playing_ = false;
    bool entered_ = false;
    int plays_ = 0;
    uint64_t version_ = 0;
    bool curveWarned_ = false;
    Event<const std::string&> ended_;
};

}  // namespace eng
