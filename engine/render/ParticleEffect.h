#pragma once
// A particle effect, headless: whether it plays, and a log of what it was told (play, stop, emit).
// With playOnAwake it plays each time it becomes enabled and active; disabling or deactivating it
// stops it. A non-looping effect stops playing `duration` seconds of scaled time after play().
// emit(n) counts n particles whether or not the effect plays.
#include <cstdint>
#include <deque>

#include "engine/core/Component.h"

namespace eng {

enum class ParticleOp { Play, Stop, Emit };

struct ParticleEvent {
    ParticleOp op = ParticleOp::Play;
    int count = 0;  // particles, for Emit
    int64_t scaledUs = 0;
    uint64_t frame = 0;
};

class ParticleEffect : public Component {
public:
    bool playOnAwake = true;
    bool loop = true;
    float duration = 5.0f;

    void play();
    void stop();
    void emit(int count);
    bool isPlaying() const;
    int playCount() const { return plays_; }
    long long emitted() const { return emitted_; }  // particles emitted by emit(), ever
    // The most recent events, oldest first (at most eventLogLimit).
    const std::deque<ParticleEvent>& events() const { return events_; }
    std::size_t eventLogLimit = 4096;

    void onEnable() override;
    void onDisable() override;

private:
    void note(ParticleOp op, int count);

    bool playing_ = false;
    int64_t startUs_ = 0;
    int plays_ = 0;
    long long emitted_ = 0;
    std::deque<ParticleEvent> events_;
};

}  // namespace eng
