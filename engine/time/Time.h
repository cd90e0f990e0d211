#pragma once
// Frame time in integer microseconds, a time scale, and the injected wall clocks.
#include <cmath>
#include <cstdint>
#include <string>

namespace eng {

constexpr int64_t kMicros = 1'000'000;
inline int64_t toMicros(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * 1e6));
}
inline float toSeconds(int64_t us) {
    return static_cast<float>(static_cast<double>(us) / 1e6);
}

struct Time {
    uint64_t frame = 0;    // frames started since the run began
    int64_t realUs = 0;    // real time since start (the frame clock)
    int64_t scaledUs = 0;  // scaled game time; constant within a frame, not reset by loads
    int64_t realDeltaUs = 0;
    int64_t scaledDeltaUs = 0;
    int64_t fixedUs = 0;  // scaled time of the last physics step
    int64_t fixedStepUs = 20'000;
    float timeScale = 1.0f;

    float deltaTime() const { return toSeconds(scaledDeltaUs); }
    float unscaledDeltaTime() const { return toSeconds(realDeltaUs); }
    float time() const { return toSeconds(scaledUs); }
    float unscaledTime() const { return toSeconds(realUs); }
    float realtimeSinceStartup() const { return toSeconds(realUs); }
    float fixedDeltaTime() const { return toSeconds(fixedStepUs); }
};

// UTC and local wall clocks: a settable base plus the frame clock, so tests never sleep.
class WallClock {
public:
    // Microseconds since the Unix epoch, UTC.
    int64_t utcNowUs(int64_t realUs) const { return baseUtcUs_ + realUs + advancedUs_ - baseRealUs_; }
    int64_t localNowUs(int64_t realUs) const { return utcNowUs(realUs) + localOffsetSeconds_ * kMicros; }
    void setUtc(int64_t utcUs, int64_t realUs) {
        baseUtcUs_ = utcUs;
        baseRealUs_ = realUs;
        advancedUs_ = 0;
    }
    void advance(int64_t us) { advancedUs_ += us; }
    void setLocalOffsetSeconds(int64_t s) { localOffsetSeconds_ = s; }
    int64_t localOffsetSeconds() const { return localOffsetSeconds_; }

private:
    int64_t baseUtcUs_ = 1'798'761'600LL * kMicros;  // 2027-01-01T00:00:00Z
    int64_t baseRealUs_ = 0;
    int64_t advancedUs_ = 0;
    int64_t localOffsetSeconds_ = 0;
};

// ISO-8601 "YYYY-MM-DDTHH:MM:SS[.fff][Z|+hh:mm]" to microseconds since the epoch (UTC); false on bad text.
bool parseIso8601(const std::string& text, int64_t& utcUs);
std::string formatIso8601(int64_t utcUs);

}  // namespace eng
