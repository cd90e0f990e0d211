#pragma once
// A burst of UI particles (a coin shower). play() starts a burst that plays for `duration` seconds
// (scaled time, or real time with useUnscaledTime); playing again restarts it and counts another
// burst. Deactivating the object stops it; play() on an inactive object does nothing.
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {

class UIParticleBurst : public Component {
public:
    float duration = 1.0f;
    int particlesPerBurst = 10;
    bool playOnEnable = false;
    bool useUnscaledTime = false;

    void play();
    void stop();
    bool isPlaying() const;
    // Bursts started since the component was created.
    int burstCount() const { return bursts_; }

    void onEnable() override;
    void onDisable() override;

private:
    int64_t now() const;
    int64_t endUs_ = 0;
    bool playing_ = false;
    int bursts_ = 0;
};

}  // namespace eng
