#pragma once
// Maths and text helpers on glm.
//
// Conventions: left-handed, Y up, +Z forward, +X right. A positive yaw turns +Z toward +X, a positive
// pitch turns +Z toward -Y (looks down), a positive roll turns +X toward +Y. These are glm's own
// angleAxis rotations about the unit axes, read in a left-handed frame.
// Euler angles are in degrees and apply Z first, then X, then Y: q = qY * qX * qZ.
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

// Euler angles (degrees, x = pitch, y = yaw, z = roll) to a rotation, applied Z, X, then Y.
glm::quat eulerToQuat(glm::vec3 degrees);
// The inverse of eulerToQuat, each angle in [0, 360). At the gimbal edges (pitch of +-90) the roll
// reads 0 and the yaw carries the whole turn about Y.
glm::vec3 quatToEuler(glm::quat q);

glm::vec3 forward(glm::quat q);  // q * +Z
glm::vec3 right(glm::quat q);    // q * +X
glm::vec3 up(glm::quat q);       // q * +Y

// The rotation whose forward is `fwd` and whose up lies as close to `up` as possible. A zero forward
// gives identity; a forward parallel to `up` gives the shortest turn from +Z.
glm::quat lookRotation(glm::vec3 fwd, glm::vec3 up = {0.0f, 1.0f, 0.0f});

// The unit vector along v, or zero when |v| <= 1e-5.
glm::vec3 safeNormalize(glm::vec3 v);
glm::vec2 safeNormalize(glm::vec2 v);

// Interpolations between rotations take the shortest way; t is clamped to [0, 1].
glm::quat quatLerp(glm::quat a, glm::quat b, float t);  // normalised
glm::quat slerp(glm::quat a, glm::quat b, float t);
// Turns `from` toward `to` by at most maxDegrees (>= 0) and lands exactly on `to`.
glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegrees);
// The angle of the turn from a to b in degrees, in [0, 180].
float angleBetween(glm::quat a, glm::quat b);

// Moves current toward target by at most maxDelta and lands exactly on target.
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

// The shortest signed difference target - current in degrees, in (-180, 180].
float deltaAngle(float current, float target);

// A critically damped spring toward target that takes about smoothTime seconds, never overshoots and
// moves at most maxSpeed. `velocity` is the caller's state between calls. dt <= 0 changes nothing.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt,
                     float maxSpeed = std::numeric_limits<float>::infinity());

// t wrapped into [0, length]; 0 when length <= 0.
float repeat(float t, float length);
// t bouncing between 0 and length; 0 when length <= 0.
float pingPong(float t, float length);

// v below lo gives lo, else v above hi gives hi (no requirement that lo <= hi).
float clamp(float v, float lo, float hi);
int clamp(int v, int lo, int hi);
float clamp01(float v);
// t is clamped to [0, 1].
float lerp(float a, float b, float t);
glm::vec3 lerp(glm::vec3 a, glm::vec3 b, float t);
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float v);

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
    bool operator==(const Keyframe&) const = default;
};

// Cubic Hermite segments between keys sorted by time. Before the first key it reads the first value,
// after the last key the last value. A non-finite tangent makes its segment a step holding the left value.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    static AnimationCurve constant(float t0, float t1, float value);
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

    // Inserts in time order (after keys of the same time).
    void addKey(Keyframe key);
    // Orders keys read from data; evaluate expects them in order.
    void sortKeys();
    float evaluate(float t) const;
};

// The shortest text that reads back as the same float: "49", "0.5", "-2.25", "1e+20". Fixed notation
// for magnitudes in [1e-5, 1e15), scientific otherwise; negative zero prints "0"; "nan", "inf", "-inf".
std::string formatFloat(double value);
// Invariant decimal, no grouping.
std::string formatInt(long long value);

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // "#RRGGBB" or "#RRGGBBAA", hex digits in either case; nullopt for anything else.
    static std::optional<Color> parse(std::string_view text);
    bool operator==(const Color&) const = default;
};

// Seeded random numbers; the same seed gives the same sequence on every run and platform.
class Random {
public:
    explicit Random(uint64_t seed = 0) { engine_.seed(seed); }

    void seed(uint64_t seed) { engine_.seed(seed); }
    // In [0, 1], both ends included.
    float value();
    // In [lo, hi], both ends included.
    float range(float lo, float hi);
    // In [lo, hi), uniform; lo when hi <= lo.
    int range(int lo, int hi);
    glm::vec3 insideUnitSphere();
    glm::vec2 insideUnitCircle();

private:
    std::mt19937_64 engine_;
};

}  // namespace eng
