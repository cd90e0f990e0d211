/*
 * Implements rotation, smoothing, curve, text and random helpers on top of glm. Angles are passed
 * in degrees, and Euler angles apply roll first, then pitch, then yaw; quatToEuler recovers angles
 * that eulerToQuat turns back into the same rotation. Those conversions work in double and narrow
 * at the end. Interpolation parameters are clamped to 0..1, and degenerate input such as a zero
 * direction or an empty curve gets a fixed fallback value. Random draws advance the generator's
 * state, so the order of calls decides the results.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

glm::dquat axisAngle(double degrees, glm::dvec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, axis);
}

float wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (d < 0.0) d += 360.0;
    float f = static_cast<float>(d);
    // A tiny negative angle such as -1e-9 lands just under 360 in double and rounds up to 360 as a
    // float, which would break the 0 <= f < 360 range.
    if (f >= 360.0f) f = 0.0f;
    return f + 0.0f;  // no negative zero
}

// Shortest turn taking +Z onto the unit vector `to`.
glm::quat fromForward(glm::vec3 to) {
    const glm::vec3 z(0.0f, 0.0f, 1.0f);
    float d = glm::dot(z, to);
    // Facing almost exactly backwards, both 1 + d and the cross product vanish and leave nothing
    // to normalize, so a half turn about Y is used.
    if (d < -0.999999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::vec3 c = glm::cross(z, to);
    // Normalizing (1 + cos, cross) halves the angle. For +X, d is 0 and c is (0, 1, 0), giving a
    // 90 degree turn about Y.
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

}  // namespace

glm::quat eulerToQuat(glm::vec3 degrees) {
    glm::dquat qx = axisAngle(degrees.x, {1, 0, 0});
    glm::dquat qy = axisAngle(degrees.y, {0, 1, 0});
    glm::dquat qz = axisAngle(degrees.z, {0, 0, 1});
    // The rightmost factor acts first: roll about Z, then pitch about X, then yaw about Y.
    return glm::quat(glm::normalize(qy * qx * qz));
}

glm::vec3 quatToEuler(glm::quat qf) {
    glm::dquat q = glm::normalize(glm::dquat(qf));
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    // Rows of R = Ry(yaw) * Rx(pitch) * Rz(roll) that carry the angles.
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m01 = 2.0 * (x * y - w * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);

    const double sinPitch = -m12;
    // This is the absolute cosine of pitch, so pitch stays within -90..90 before wrapping; a pitch
    // of -30 is returned as 330.
    const double cosPitch = std::hypot(m10, m11);
    const double pitch = std::atan2(sinPitch, cosPitch);
    double yaw;
    // m02 and m22 both carry a factor of cos(pitch), so within about 0.0006 degrees of straight up
    // or down they no longer determine yaw.
    if (cosPitch > 1e-5) {
        yaw = std::atan2(m02, m22);
    } else if (sinPitch > 0.0) {
        yaw = std::atan2(m01, m00);  // only yaw - roll is defined; roll reads 0
    } else {
        yaw = std::atan2(-m01, m00);  // only yaw + roll is defined; roll reads 0
    }
    // Roll from what is left once yaw and pitch are undone, so the three always rebuild q.
    glm::dquat rest =
        glm::conjugate(axisAngle(yaw * kRadToDeg, {0, 1, 0}) * axisAngle(pitch * kRadToDeg, {1, 0, 0})) * q;
    // What remains is a pure turn about Z, whose half angle sits in z and w.
    double roll = cosPitch > 1e-5 ? 2.0 * std::atan2(rest.z, rest.w) : 0.0;
    return {wrap360(pitch * kRadToDeg), wrap360(yaw * kRadToDeg), wrap360(roll * kRadToDeg)};
}

glm::vec3 forward(glm::quat q) {
    return q * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 right(glm::quat q) {
    return q * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 up(glm::quat q) {
    return q * glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::quat lookRotation(glm::vec3 fwd, glm::vec3 upHint) {
    glm::vec3 f = safeNormalize(fwd);
    // With no usable direction the result is the identity rotation.
    if (f == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Up cross forward gives right: +Y and +Z give +X, so r, u and f form a proper rotation
    // matrix.
    glm::vec3 r = glm::cross(upHint, f);
    float len = glm::length(r);
    // A forward vector parallel to the hint, or a zero hint, defines no right axis, so the hint is
    // dropped.
    if (len <= 1e-6f) return fromForward(f);
    r /= len;
    glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::vec3 safeNormalize(glm::vec3 v) {
    float len = glm::length(v);
    // Lengths up to 1e-5 give exactly zero, which lookRotation relies on when it compares with the
    // zero vector.
    return len <= 1e-5f ? glm::vec3(0.0f) : v / len;
}

glm::vec2 safeNormalize(glm::vec2 v) {
    float len = glm::length(v);
    return len <= 1e-5f ? glm::vec2(0.0f) : v / len;
}

glm::quat quatLerp(glm::quat a, glm::quat b, float t) {
    t = clamp01(t);
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter way
    // round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    glm::quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    return glm::normalize(q);
}

glm::quat slerp(glm::quat a, glm::quat b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    float angle = angleBetween(from, to);
    // Returning `to` itself ends the motion exactly on target, and the zero test prevents a
    // division by zero when maxDegrees is negative.
    if (angle <= maxDegrees || angle == 0.0f) return to;
    // Rotations 90 degrees apart with a limit of 30 give t = 1/3.
    return slerp(from, to, maxDegrees / angle);
}

float angleBetween(glm::quat a, glm::quat b) {
    glm::dquat d = glm::conjugate(glm::normalize(glm::dquat(a))) * glm::normalize(glm::dquat(b));
    double v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // atan2 stays accurate for tiny angles where acos would not. The absolute w treats q and -q as
    // equal, so the result lies in 0..180.
    return static_cast<float>(2.0 * std::atan2(v, std::abs(d.w)) * kRadToDeg);
}

float moveTowards(float current, float target, float maxDelta) {
    // Landing on the target avoids overshoot: from 2 towards 5, a step of 4 gives 5 and a step of
    // 1 gives 3. A negative step moves away.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    glm::vec3 d = target - current;
    float dist = glm::length(d);
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float deltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 repeats to 20; from 10 to 350 it is 340, which becomes
    // -20.
    float d = repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

// Both smoothDamp forms integrate the spring with the cubic approximation of exp(-omega * dt).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    if (dt <= 0.0f) return current;
    // The floor keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by limiting the gap the spring sees: a maxSpeed of 10 over 0.5 seconds allows a
    // gap of 5, and the target is moved closer to match.
    const float change = clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Compares with the original goal, not the shortened target. Moving from 0 to 10, an output of
    // 10.2 snaps to 10 and drops the velocity, so the value does not swing past.
    if ((goal - current > 0.0f) == (out > goal)) {
        out = goal;
        velocity = 0.0f;
    }
    return out;
}

glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt,
                     float maxSpeed) {
    if (dt <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 goal = target;
    const float maxChange = maxSpeed * smoothTime;
    glm::vec3 change = current - target;
    const float len = glm::length(change);
    // Scaling by length limits the speed without changing the direction, which a limit per axis
    // would bend.
    if (len > maxChange) change *= maxChange / len;
    target = current - change;
    const glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 out = target + (change + temp) * decay;
    // A positive dot product means the result lies beyond the goal along the direction of travel.
    if (glm::dot(goal - current, out - goal) > 0.0f) {
        out = goal;
        velocity = glm::vec3(0.0f);
    }
    return out;
}

float repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor makes negative input wrap upward, so repeat(-1, 5) is 4. The clamp holds rounding
    // errors inside the range.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    t = repeat(t, length * 2.0f);
    // Folds the second half back down: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(t - length);
}

float clamp(float v, float lo, float hi) {
    // Both comparisons are false for NaN, so NaN passes through unchanged.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

int clamp(int v, int lo, int hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

float clamp01(float v) {
    return clamp(v, 0.0f, 1.0f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}

float inverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero and read 0 instead. Reversed ends work: inverseLerp(10, 0,
    // 5) is 0.5.
    return a == b ? 0.0f : clamp01((v - a) / (b - a));
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return {{{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}}};
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return {{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    // Flat tangents at both ends make evaluate start and stop gently, passing halfway between the
    // values at mid-time.
    return {{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}}};
}

void AnimationCurve::addKey(Keyframe key) {
    // Needs keys already in time order. A key at an existing time goes after the ones there.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys.insert(at, key);
}

void AnimationCurve::sortKeys() {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (!(t > keys.front().time)) return keys.front().value;  // NaN reads the first key too
    if (t >= keys.back().time) return keys.back().value;
    // The two tests above leave t strictly between the first and last key, so `next` has a
    // neighbour on each side and the span cannot be zero. This holds only for sorted keys.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    // A non-finite tangent makes the segment a step that holds its first value until the next key.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float span = k1.time - k0.time;
    const float s = (t - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite weights. Tangents are slopes per unit of time, so they are scaled by the span
    // to suit s, which runs from 0 to 1.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * m0 + h01 * k1.value + h11 * span * m1;
}

std::string formatFloat(double value) {
    // Narrowing first gives the shortest text that reads back as the same float, so 0.1 prints as
    // "0.1".
    const float f = static_cast<float>(value);
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f < 0.0f ? "-inf" : "inf";
    // Also turns negative zero into plain "0".
    if (f == 0.0f) return "0";
    const float magnitude = std::abs(f);
    const auto format =
        magnitude >= 1e-5f && magnitude < 1e15f ? std::chars_format::fixed : std::chars_format::scientific;
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, f, format);
    return std::string(buf, result.ptr);
}

std::string formatInt(long long value) {
    char buf[32];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

std::optional<Color> Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha stays 1 when the text has six digits. In "#ff8000" the green pair 80 is 128, giving
    // 128 / 255 or about 0.502.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = hex(text[1 + i * 2]);
        int lo = hex(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

float Random::value() {
    // 24 random bits over 2^24 - 1: every float in the grid, 0 and 1 included
    const uint32_t bits = static_cast<uint32_t>(engine_() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::range(float lo, float hi) {
    const float t = value();
    // The top draw returns `hi` itself, since the formula below can round to something slightly
    // different.
    if (t >= 1.0f) return hi;
    const float r = lo + (hi - lo) * t;
    return clamp(r, std::min(lo, hi), std::max(lo, hi));
}

int Random::range(int lo, int hi) {
    // The upper end is exclusive: range(0, 3) yields 0, 1 or 2. An empty or reversed range returns
    // `lo` without drawing.
    if (hi <= lo) return lo;
    // Widened first, because hi - lo can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - static_cast<int64_t>(lo));
    // reject the top partial block so every value is equally likely
    const uint64_t limit = std::numeric_limits<uint64_t>::max() / span * span;
    uint64_t x;
    do {
        x = engine_();
    } while (x >= limit);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(x % span));
}

// One draw a statement: the order of a call's arguments is the compiler's choice. The last axis is
// drawn first, as the runs recorded so far have it.
glm::vec3 Random::insideUnitSphere() {
    // Points of the cube outside the ball are thrown away, which keeps the rest evenly spread.
    // About 52% are kept, so the number of draws varies between calls.
    for (;;) {
        glm::vec3 v;
        v.z = value() * 2.0f - 1.0f;
        v.y = value() * 2.0f - 1.0f;
        v.x = value() * 2.0f - 1.0f;
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

glm::vec2 Random::insideUnitCircle() {
    // The same rejection in two dimensions, where about 79% of the points are kept.
    for (;;) {
        glm::vec2 v;
        v.y = value() * 2.0f - 1.0f;
        v.x = value() * 2.0f - 1.0f;
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

}  // namespace eng
