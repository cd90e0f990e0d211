/*
 * Tracks a burst as an end time on the chosen clock, which isPlaying() compares with the current
 * time.
 */
#include "engine/ui/UIParticleBurst.h"

#include "engine/core/World.h"

namespace eng {

int64_t UIParticleBurst::now() const {
    const Time& t = world().time();
    return useUnscaledTime ? t.realUs : t.scaledUs;
}

void UIParticleBurst::play() {
    if (!object().activeInHierarchy()) return;
    playing_ = true;
    // A zero, negative or NaN duration ends the burst at once, though it still counts.
    endUs_ = now() + toMicros(duration > 0.0f ? duration : 0.0f);
    ++bursts_;
}

void UIParticleBurst::stop() {
    playing_ = false;
}

bool UIParticleBurst::isPlaying() const {
    return playing_ && now() < endUs_;
}

void UIParticleBurst::onEnable() {
    if (playOnEnable) play();
}

void UIParticleBurst::onDisable() {
    stop();
}

}  // namespace eng
