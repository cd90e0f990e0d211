/*
 * Writes curve values into single axes of object transforms. A property name is parsed into a
 * channel and an axis, its path is resolved to a transform, and the curve's value at the given
 * time replaces that one component. isAnimatableProperty uses the same parser, so a name it
 * accepts is one that applyAnimatedProperties can write.
 */
#include "engine/animation/AnimatedProperty.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace eng {

namespace {

enum class Channel { None, Position, Scale, Euler };

// Splits at the last dot and wants exactly one letter after it: in "localScale.y" the dot is at 10
// and the size is 12, which gives Scale and axis 1. On failure axis may already be written, so use
// the outputs only after true.
bool parse(std::string_view property, Channel& channel, int& axis) {
    const auto dot = property.rfind('.');
    if (dot == std::string_view::npos || dot + 2 != property.size()) return false;
    const std::string_view base = property.substr(0, dot);
    const char a = property[dot + 1];
    if (a < 'x' || a > 'z') return false;
    axis = a - 'x';
    if (base == "localPosition")
        channel = Channel::Position;
    else if (base == "localScale")
        channel = Channel::Scale;
    else if (base == "localEulerAngles")
        channel = Channel::Euler;
    else
        return false;
    return true;
}

// Unsorted keys are sorted in a copy, which leaves the caller's curve as it was but costs a copy
// at each evaluation.
float evaluate(const AnimationCurve& curve, float time) {
    auto byTime = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    if (std::is_sorted(curve.keys.begin(), curve.keys.end(), byTime)) return curve.evaluate(time);
    AnimationCurve sorted = curve;
    sorted.sortKeys();
    return sorted.evaluate(time);
}

}  // namespace

bool isAnimatableProperty(std::string_view property) {
    Channel c = Channel::None;
    int axis = 0;
    return parse(property, c, axis);
}

bool applyAnimatedProperties(Object& root, const std::vector<AnimatedProperty>& properties, float time,
                             std::string* problem) {
    bool ok = true;
    // Keeps the first message only; later failures find ok already false. A null problem still
    // gives the false result.
    auto report = [&](std::string text) {
        if (ok && problem) *problem = std::move(text);
        ok = false;
    };
    for (const AnimatedProperty& p : properties) {
        Channel channel = Channel::None;
        int axis = 0;
        if (!parse(p.property, channel, axis)) {
            report("unknown property " + p.property);
            continue;
        }
        Transform* t = p.path.empty() ? &root.transform() : root.transform().find(p.path);
        if (!t) {
            report("no child " + p.path);
            continue;
        }
        const float v = evaluate(p.curve, time);
        switch (channel) {
            case Channel::Position: {
                // Reads all three axes and replaces one, so separate entries can drive x, y and z:
                // (1, 2, 3) with 5 on y becomes (1, 5, 3).
                glm::vec3 x = t->localPosition();
                x[axis] = v;
                t->setLocalPosition(x);
                break;
            }
            case Channel::Scale: {
                glm::vec3 x = t->localScale();
                x[axis] = v;
                t->setLocalScale(x);
                break;
            }
            case Channel::Euler: {
                glm::vec3 x = t->localEulerAngles();
                x[axis] = v;
                t->setLocalEulerAngles(x);
                break;
            }
            case Channel::None:
                break;
        }
    }
    return ok;
}

}  // namespace eng
