#pragma once
// Sounds for the window, made from the audio state: the clips are names without files, so each play
// or one-shot becomes a short tone whose pitch comes from the clip's name (the same clip always sounds
// the same), at the play's volume; a muted play is silent. Mono float samples in [-1, 1].
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

class ToneSynth {
public:
    explicit ToneSynth(int sampleRate) : rate_(sampleRate) {}

    // Starts a tone for a clip of that length (seconds); the tone lasts at most maxSeconds.
    void start(std::string_view clip, float volume, float clipSeconds);
    // Writes the next `count` samples (the sum of the sounding tones, clamped) and advances them.
    void mix(float* out, int count);
    bool silent() const { return voices_.empty(); }

    static float pitchOf(std::string_view clip);  // Hz
    static constexpr float maxSeconds = 0.25f;

private:
    struct Voice {
        double phase = 0.0;
        double step = 0.0;  // phase per sample (radians)
        int64_t left = 0;   // samples to go
        int64_t total = 0;
        float volume = 1.0f;
    };
    int rate_;
    std::vector<Voice> voices_;
};

}  // namespace eng
