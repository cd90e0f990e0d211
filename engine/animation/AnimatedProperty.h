#pragma once
// A transform property driven by an animation curve over clip time (see AnimationCurve in Math.h).
// Properties: "localPosition.x|y|z", "localScale.x|y|z" and "localEulerAngles.x|y|z" of the animated
// object or of a child below it (a relative path "Panel/Icon").
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Object;

struct AnimatedProperty {
    std::string path;      // "" for the animated object itself
    std::string property;  // e.g. "localScale.x"
    AnimationCurve curve;  // keys need not be in order
};

bool isAnimatableProperty(std::string_view property);

// Sets every property to its curve's value at `time` seconds. Properties with an unknown name or a
// missing child are skipped and reported through `problem` (the first one) with a false result.
bool applyAnimatedProperties(Object& root, const std::vector<AnimatedProperty>& properties, float time,
                             std::string* problem = nullptr);

}  // namespace eng
