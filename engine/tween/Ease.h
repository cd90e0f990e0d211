#pragma once
// Easing curves for tweens, by name. All but Flash are Tweeny's (tweeny::easing); Tweeny has no Flash,
// so it is ours: three equal strokes 0 -> 1 -> 0 -> 1, a blink that lands on the end value.
// The default easing of every tween is OutQuad.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for progress t. t <= 0 gives exactly 0 and t >= 1 exactly 1; in between Back and
// Elastic curves may leave [0, 1].
float applyEase(Ease ease, float t);

// "OutQuad" -> Ease::OutQuad; nullopt for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);
const char* easeName(Ease ease);
// Every name with its value, in enum order (for the class registry's enum types).
std::vector<std::pair<std::string, int>> easeNames();

}  // namespace eng
