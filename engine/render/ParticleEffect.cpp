/*
 * Tracks play state against scaled world time and logs each play, stop and effective emit. Expiry
 * is worked out only when isPlaying() is asked, so no Stop event is logged when the duration runs
 * out.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

void ParticleEffect::onEnable() {
    if (playOnAwake) play();
}

void ParticleEffect::onDisable() {
    // playing_ stays set after a non-looping effect expires, so disabling it then still logs a
    // Stop.
    if (playing_) stop();
}

void ParticleEffect::note(ParticleOp op, int count) {
    events_.push_back({op, count, world().time().scaledUs, world().time().frame});
    // The limit counts as at least 1, so the newest event survives even when eventLogLimit is 0.
    while (events_.size() > std::max<std::size_t>(eventLogLimit, 1))
        events_.pop_front();
}

void ParticleEffect::play() {
    playing_ = true;
    startUs_ = world().time().scaledUs;
    ++plays_;
    note(ParticleOp::Play, 0);
}

void ParticleEffect::stop() {
    playing_ = false;
    note(ParticleOp::Stop, 0);
}

void ParticleEffect::emit(int count) {
    if (count <= 0) return;
    emitted_ += count;
    note(ParticleOp::Emit, count);
}

bool ParticleEffect::isPlaying() const {
    if (!playing_ || !object().activeInHierarchy()) return false;
    if (loop) return true;
    return world().time().scaledUs - startUs_ < toMicros(std::max(duration, 0.0f));
}

}  // namespace eng
