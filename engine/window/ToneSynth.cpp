/*
 * Sums short sine tones into a sample buffer. start appends a voice whose length and phase step
 * are fixed in samples, and mix advances the voices by one block and then removes the finished
 * ones. The phase is carried between calls, so a tone runs on smoothly from block to block.
 */
#include "engine/window/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/window/NameHash.h"

namespace eng {

float ToneSynth::pitchOf(std::string_view clip) {
    const uint32_t h = nameHash(clip);
    // two octaves of semitones from 220 Hz
    return 220.0f * std::pow(2.0f, static_cast<float>(h % 24u) / 12.0f);
}

void ToneSynth::start(std::string_view clip, float volume, float clipSeconds) {
    // The negated test also turns away a NaN volume.
    if (!(volume > 0.0f) || rate_ <= 0) return;
    const float secs = std::clamp(std::isfinite(clipSeconds) ? clipSeconds : 0.0f, 0.05f, maxSeconds);
    Voice v;
    v.step = 2.0 * std::numbers::pi * pitchOf(clip) / rate_;
    v.total = v.left = static_cast<int64_t>(secs * static_cast<float>(rate_));
    // A quarter each lets four full-volume tones sum to 1 before mix has to clamp.
    v.volume = std::min(volume, 1.0f) * 0.25f;
    voices_.push_back(v);
}

void ToneSynth::mix(float* out, int count) {
    std::fill(out, out + std::max(count, 0), 0.0f);
    for (Voice& v : voices_) {
        for (int i = 0; i < count && v.left > 0; ++i, --v.left) {
            // a short fade at both ends, so tones do not click
            const int64_t done = v.total - v.left;
            // At 48000 Hz the fade is 480 samples; half the length caps it, so the two ramps of a
            // very short tone do not overlap.
            const int64_t edge = std::min<int64_t>(rate_ / 100, v.total / 2);
            float env = 1.0f;
            if (edge > 0)
                env = std::min({1.0f, static_cast<float>(done) / static_cast<float>(edge),
                                static_cast<float>(v.left) / static_cast<float>(edge)});
            out[i] += static_cast<float>(std::sin(v.phase)) * v.volume * env;
            v.phase += v.step;
        }
        v.phase = std::fmod(v.phase, 2.0 * std::numbers::pi);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.left <= 0; });
    for (int i = 0; i < count; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace eng
