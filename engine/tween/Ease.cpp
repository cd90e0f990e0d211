/*
 * Maps tween progress to an eased fraction and translates between easing values and their names.
 * Each curve is evaluated by Tweeny over the range 0 to 1, except Flash, which is computed here.
 * The name functions share one table indexed by the enum's numeric value, so table and enum must
 * keep the same order.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {

// A new easing needs its name here at the same position as in the enum, and a case in applyEase.
constexpr std::array<const char*, 32> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce", "Flash",
};

// Catches a missing or extra name, but not two names in swapped order.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::Flash) + 1);

template <class E>
float run(const E& e, float t) {
    // With start 0 and end 1 Tweeny's result is itself the eased fraction, which callers can use
    // to mix values of whatever type.
    return e.run(t, 0.0f, 1.0f);
}

// Three strokes of equal length: up, down, up.
float flash(float t) {
    constexpr int kStrokes = 3;
    const float s = t * kStrokes;
    // For t just below 1 the product can round up to 3; the clamp keeps that in the last stroke,
    // where u is then 1. In the middle, t = 0.5 gives s = 1.5, k = 1 and a falling value of 0.5.
    const int k = std::min(static_cast<int>(s), kStrokes - 1);
    const float u = s - static_cast<float>(k);
    return k % 2 == 0 ? u : 1.0f - u;
}

}  // namespace

float applyEase(Ease ease, float t) {
    // Written as a negation so that NaN also gives 0. The two early returns make the ends exact
    // whatever rounding a curve has there.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return run(E::linear, t);
        case Ease::InSine:
            return run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return run(E::sinusoidalInOut, t);
        case Ease::InQuad:
            return run(E::quadraticIn, t);
        case Ease::OutQuad:
            return run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return run(E::quadraticInOut, t);
        case Ease::InCubic:
            return run(E::cubicIn, t);
        case Ease::OutCubic:
            return run(E::cubicOut, t);
        case Ease::InOutCubic:
            return run(E::cubicInOut, t);
        case Ease::InQuart:
            return run(E::quarticIn, t);
        case Ease::OutQuart:
            return run(E::quarticOut, t);
        case Ease::InOutQuart:
            return run(E::quarticInOut, t);
        case Ease::InQuint:
            return run(E::quinticIn, t);
        case Ease::OutQuint:
            return run(E::quinticOut, t);
        case Ease::InOutQuint:
            return run(E::quinticInOut, t);
        case Ease::InExpo:
            return run(E::exponentialIn, t);
        case Ease::OutExpo:
            return run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return run(E::exponentialInOut, t);
        case Ease::InCirc:
            return run(E::circularIn, t);
        case Ease::OutCirc:
            return run(E::circularOut, t);
        case Ease::InOutCirc:
            return run(E::circularInOut, t);
        case Ease::InElastic:
            return run(E::elasticIn, t);
        case Ease::OutElastic:
            return run(E::elasticOut, t);
        case Ease::InOutElastic:
            return run(E::elasticInOut, t);
        case Ease::InBack:
            return run(E::backIn, t);
        case Ease::OutBack:
            return run(E::backOut, t);
        case Ease::InOutBack:
            return run(E::backInOut, t);
        case Ease::InBounce:
            return run(E::bounceIn, t);
        case Ease::OutBounce:
            return run(E::bounceOut, t);
        case Ease::InOutBounce:
            return run(E::bounceInOut, t);
        case Ease::Flash:
            return flash(t);
    }
    // Reached just for a value outside the enum, which then behaves as Linear.
    return t;
}

// The match is exact and case-sensitive, and the index found is the enum value.
std::optional<Ease> easeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* easeName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    // A negative value turns into a huge index in the cast, so this one test covers both sides of
    // the range.
    return i < kNames.size() ? kNames[i] : "Linear";
}

std::vector<std::pair<std::string, int>> easeNames() {
    std::vector<std::pair<std::string, int>> out;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        out.emplace_back(kNames[i], static_cast<int>(i));
    return out;
}

}  // namespace eng
